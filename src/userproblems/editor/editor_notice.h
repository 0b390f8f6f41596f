#pragma once

#include <string>

#include "server/wire/own_storage.h"
#include "util/ui/dismiss_button.h"

/// A heading and a few words with a button to close them. Their captions are "editor_<name>" and "editor_<name>Text".
class EditorNotice : public Dialog {
public:
    /// `action` takes the place of simply closing.
    EditorNotice(Bindable& owner, std::string name, Action action = {})
        : Dialog(owner, std::move(name), "editor/Notice.qml"), close(*this, "Close", std::move(action)) {}

    /// Takes the texts that tell `failure`: the notice's own, unless the game's own server could not write for the
    /// device's storage.
    void describeFailure(const Wire::Failure& failure) {
        captionKey = Wire::failureKey(failure, "editor_" + name(), true);
    }

private:
    Property<std::string> captionKey{*this, "captionKey", "editor_" + name()};
    DismissButton close;
};
