#include "util/ui/back_key_claim.h"

#include <algorithm>
#include <vector>

namespace {
/// Those of the open dialogs, in the order of opening.
std::vector<BackKeyClaim*> claims;
}  // namespace

BackKeyClaim::BackKeyClaim(Dialog& dialog, Action action) : dialog_(dialog), action_(std::move(action)) {
    dialog.onShown += guarded([this] { claims.push_back(this); });
    dialog.onHidden += guarded([this] { std::erase(claims, this); });
}

BackKeyClaim::~BackKeyClaim() {
    std::erase(claims, this);
}

bool BackKeyClaim::takeBackKey() {
    const auto topmost = std::find_if(claims.rbegin(), claims.rend(), [](const BackKeyClaim* claim) {
        return claim->enabled && claim->dialog_.onScreen();
    });
    if (topmost == claims.rend()) return false;

    const BackKeyClaim& claim = **topmost;
    claim.action_ ? claim.action_() : claim.dialog_.hide();
    return true;
}
