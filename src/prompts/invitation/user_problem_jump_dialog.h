#pragma once

#include <string>

#include "runtime/ui/dialog.h"
#include "server/settings/steered_values.h"
#include "util/ui/dismiss_button.h"

/// Invites a solver of the built-in problems to compose some. The server's settings may replace its Japanese and
/// English texts; what accepting does is up to the screen that shows it.
class UserProblemJumpDialog : public Dialog, public UserProblemJumpSettings {
public:
    static constexpr const char* userProblemJumpMeesageStringCN = "你喜欢将棋吗";
    static constexpr const char* userProblemJumpButtonYStringCN = "是的";
    static constexpr const char* userProblemJumpButtonNoStringCN = "没有";

    UserProblemJumpDialog(Bindable& owner, std::string name, Action accept);

    Label text{*this, "message"};
    Button yes;
    DismissButton no{*this};

private:
    void writeTexts();
};
