#pragma once

#include <array>

#include "ads/rewards/login/login_bonus_icon.h"
#include "runtime/component.h"
#include "runtime/date_time.h"
#include "runtime/preferences.h"
#include "runtime/ui/list.h"
#include "shell/bounded_saves.h"
#include "util/ui/dismiss_button.h"

/// Grants one gift of a seven-day cycle on each day of the server's calendar. It asks once, when its screen starts.
class LoginBonusManager : public Component {
public:
    /// A `Hint` gift is one sakin.
    enum GiftType : int { Hint };

    struct DLB {
        GiftType giftType;
        int giftNum;
    };

    static constexpr int cycleDays = 7;
    using Table = std::array<DLB, cycleDays>;

    static inline const Saved<std::string> LoginBonusGetDate{"LoginBonusGetDateSave"};
    /// Days in a row; a missed day starts it over.
    static inline const SavedNumber ContinuousLogin{"ContinuousLoginSave"};
    /// The day of the cycle, from 1. A missed day leaves it alone.
    static inline const SavedNumber ContinuousLoginSub{"ContinuousLoginSubSave", 0, 0, cycleDays};
    static inline const SavedNumber TotalLogin{"TotalLoginSave"};
    static inline const Saved<int> FirstLoginAction{"FirstLoginActionSave"};

    /// A screen with the bonus has started in this run.
    static inline bool LoginFlg = false;

    LoginBonusManager();

    void Login(DateTime today);
    /// Grants a bonus as if there had never been one, by the device's clock.
    void LoginBonusDebug();

protected:
    void onStart() override;

private:
    Routine LoginBonusCheck(float wait);
    const DLB& advanceDay(DateTime today, bool consecutive) const;
    void announce(const DLB& gift);
    void resetIcons();
    Routine stampToday();

    Table LoginBonusList{};
    RoutineHandle stamping;

    Dialog LoginBonusDialog{*this, "LoginBonusDialog", "dialogs/LoginBonus.qml"};
    Label totalText{LoginBonusDialog, "totalText"};
    Label continuousText{LoginBonusDialog, "continuousText"};
    Label coinGetText{LoginBonusDialog, "coinGetText"};
    List<LoginBonusIcon> bonusCoin{LoginBonusDialog, "bonusCoin"};
    DismissButton close{LoginBonusDialog};
};
