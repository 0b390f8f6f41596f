#pragma once

#include "runtime/component.h"
#include "runtime/preferences.h"

/// Reports the install to the install-reward server whenever it starts, until one report has succeeded.
class RewardFirstThrow : public Component {
public:
    static inline const Saved<int> UserInsertInstallInfo{"RewardFirstThrow.UserInsertInstallInfoKey"};

protected:
    void onStart() override;
};
