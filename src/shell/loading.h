#pragma once

#include "runtime/component.h"
#include "runtime/ui/dialog.h"

/// The cover that says the app is busy and swallows taps. It stays through scene changes until it is closed.
class Loading : public Component {
public:
    static void Open();
    static void Close();
    static bool isOpen() { return instance && instance->loadingObject.visible(); }

private:
    static inline Weak<Loading> instance;

    Overlay loadingObject{*this, "loadingObject", "shell/Loading.qml", Layer::Loading};
};
