#pragma once

#include <string>

#include "runtime/ui/widgets.h"
#include "server/settings/steered_values.h"

/// Shares an invitation to solve the problem on screen, with the picture that `vGUIScreenshot` took last.
class ShareButton : public Button, public ShareSettings {
public:
    explicit ShareButton(Bindable& owner, std::string name = "sharebutton")
        : Button(owner, std::move(name), [this] { OnShare(); }) {}

    void OnShare() const;

    /// The length of the problem's mate.
    int te = 0;
};
