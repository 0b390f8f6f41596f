#include "util/ui/dismiss_button.h"

#include <vector>

namespace {
/// Those of the open dialogs, in the order of opening.
std::vector<DismissButton*> onScreen;
}  // namespace

DismissButton::DismissButton(Dialog& dialog, std::string name, Action action)
    : Button(
          dialog, std::move(name), action ? std::move(action) : [&dialog] { dialog.hide(); }) {
    dialog.onShown += guarded([this] { onScreen.push_back(this); });
    dialog.onHidden += guarded([this] { std::erase(onScreen, this); });
}

DismissButton::~DismissButton() {
    std::erase(onScreen, this);
}

bool DismissButton::takeBackKey() {
    if (onScreen.empty()) return false;
    if (onScreen.back()->usable()) onScreen.back()->onClick();
    return true;
}
