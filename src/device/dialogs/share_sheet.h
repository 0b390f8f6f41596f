#pragma once

#include <string>

#include "runtime/ui/dialog.h"

namespace Device {

/// Shows what is being shared. There are no other apps to hand it to, so the player may copy the text.
class ShareSheet : public Dialog {
public:
    explicit ShareSheet(Bindable& owner);

    /// A picture that does not exist, or that cannot be drawn whole, is left out.
    void open(const std::string& text, const std::string& link, const std::string& imagePath);

private:
    void copy();

    Label sharedText{*this, "sharedText"};
    Picture sharedPicture{*this, "sharedPicture"};
    Property<bool> copied{*this, "copied"};
    Button copyButton{*this, "copySharedText", [this] { copy(); }};
    Button closeButton{*this, "closeShareSheet", [this] { hide(); }};
};

}  // namespace Device
