#pragma once

#include <string>

#include "util/ui/dismiss_button.h"

/// A heading and a few words with a button to close them. Their captions are "editor_<name>" and "editor_<name>Text".
class EditorNotice : public Dialog {
public:
    /// `action` takes the place of simply closing.
    EditorNotice(Bindable& owner, std::string name, Action action = {})
        : Dialog(owner, std::move(name), "editor/Notice.qml"), close(*this, "Close", std::move(action)) {}

private:
    Property<std::string> captionKey{*this, "captionKey", "editor_" + name()};
    DismissButton close;
};
