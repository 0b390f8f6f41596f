#pragma once

#include "runtime/singleton.h"
#include "runtime/ui/dialog.h"

/// An unseen cover that blocks all input while it is on. Both calls do nothing in a scene that has none.
class Filter : public Quill::Singleton<Filter> {
public:
    static void On() { set(true); }
    static void Off() { set(false); }

private:
    static void set(bool on) {
        if (instance) instance->root.setVisible(on);
    }

    Overlay root{*this, "filterRoot", "shell/Filter.qml", Layer::Loading};
};
