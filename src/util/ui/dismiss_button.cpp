#include "util/ui/dismiss_button.h"

#include <vector>

namespace {
/// Those of the open dialogs, in the order of opening.
std::vector<DismissButton*> dismissible;
}  // namespace

DismissButton::DismissButton(Dialog& dialog, std::string name, Action action)
    : Button(
          dialog, std::move(name), action ? std::move(action) : [&dialog] { dialog.hide(); }) {
    dialog.onShown += guarded([this] { dismissible.push_back(this); });
    dialog.onHidden += guarded([this] { std::erase(dismissible, this); });
}

DismissButton::~DismissButton() {
    std::erase(dismissible, this);
}

bool DismissButton::takeBackKey() {
    if (dismissible.empty()) return false;
    if (dismissible.back()->usable()) dismissible.back()->onClick();
    return true;
}
