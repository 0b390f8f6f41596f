/*
 * Asks the server for its time once the screen starts, and from that date decides whether a daily
 * gift is due. A due gift moves the streak, the cycle day and the total on together with the
 * balance, then fills the dialog's texts and queues it. The icons are reset to the new cycle day,
 * and only when the dialog really appears does a delayed routine stamp today's icon. The saved
 * counters are the shared state, so they must advance before the texts and icons read them.
 */
#include "ads/rewards/login/login_bonus_manager.h"

#include "ads/rewards/currency/currency.h"
#include "runtime/log.h"
#include "server/services/history.h"
#include "server/services/service.h"
#include "shell/save_then_confirm.h"

namespace {

constexpr LoginBonusManager::DLB oneSakin{LoginBonusManager::Hint, 1};
/// The gifts of a player's first cycle, and those of all later ones.
constexpr LoginBonusManager::Table LoginBonus1List{oneSakin, oneSakin, oneSakin, oneSakin,
                                                   oneSakin, oneSakin, oneSakin};
constexpr LoginBonusManager::Table LoginBonus2List = LoginBonus1List;

constexpr double stampDelaySeconds = 40.0 / Time::framesPerSecond;

struct Announcement {
    std::string total, continuous, gift;
};

Announcement announcement(int totalDays, int daysInARow, int amount) {
    const std::string total = std::to_string(totalDays), row = std::to_string(daysInARow);
    const std::string count = std::to_string(amount), name = sakin.name.str();
    switch (Language::NowLanguage) {
        case Language::Chinese:
            return {"登录日" + total + "！", "连续登录奖金！ 登录日" + row, "你有" + count + name};
        case Language::English:
            return {"Login Day " + total + " !", "Consecutive Login Bonus!  Login Day " + row + " !",
                    "You got " + count + " " + name + " !"};
        default:
            return {"通算ログイン\n" + total + "日目", "連続ログイン日数 " + row + "日目",
                    name + "を" + count + "個ゲットしました！"};
    }
}

}  // namespace

LoginBonusManager::LoginBonusManager() {
    // The dialog may have to wait for others, and the player is meant to see the stamp fall.
    LoginBonusDialog.onShown += [this] { stamping = startRoutine(stampToday()); };
}

void LoginBonusManager::onStart() {
    // Chosen before today's gift is counted: a saved total of 6 still takes the seventh gift from
    // the first table, and a total of 7 moves on to the second.
    LoginBonusList = TotalLogin < cycleDays ? LoginBonus1List : LoginBonus2List;
    for (const DLB& gift : LoginBonusList) {
        LoginBonusIcon& icon = bonusCoin.add();
        icon.numText.text = quantityText(gift.giftNum);
        icon.giftImage.source = sakin.art;
    }
    LoginFlg = true;
    startRoutine(LoginBonusCheck(0));
}

Routine LoginBonusManager::LoginBonusCheck(float wait) {
    co_await seconds(wait);
    Quill::WebService::Service::LoadServerTime({}, {}, guarded([this](DateTime serverTime) {
                                                   // A default DateTime means that no server time came;
                                                   // nothing is granted or saved then.
                                                   if (serverTime == DateTime())
                                                       return Debug::Log("時間とれないよ：LoginBonus");
                                                   Login(serverTime);
                                                   Debug::Log("ログインボーナス判定 " + serverTime.format());
                                               }));
}

void LoginBonusManager::Login(DateTime today) {
    // A stamp still waiting from an earlier call would otherwise land on icons that are reset
    // below.
    stamping.stop();
    LoginBonusDialog.hide();

    if (FirstLoginAction == 0) LoginBonusGetDate = DateTime().format();
    // A stored date that can't be parsed falls back to the default one, so it counts as long past
    // and the gift is due.
    const DateTime last = DateTime::parse(LoginBonusGetDate.get()).value_or(DateTime()).date();
    const DateTime now = today.date();
    Debug::Log("ログインボーナス今日" + now.format());
    Debug::Log("ログインボーナス昨日" + last.format());

    // A server date equal to or before the stored one grants nothing, so a second visit on the
    // same day is harmless.
    if (now > last) {
        // The day's gift and the mark that it was given reach the disk in one write before it is announced; when the
        // disk refuses it, neither is kept, and the next visit gives it.
        const DLB* gift = nullptr;
        changeThenConfirm(
            [&] {
                // The pointer leads into the member table, so it is still valid when the second
                // lambda announces the gift.
                gift = &advanceDay(now, now == last.addDays(1));
                if (gift->giftType == Hint) sakin.credit(1);
            },
            [&] {
                announce(*gift);
                History::send(History::Type::LoginBonus, {0, gift->giftType, gift->giftNum, 1}, sakin.name.str());
            });
    }
    resetIcons();
    Preferences::save();
}

void LoginBonusManager::LoginBonusDebug() {
    // Makes the stored date start over, so the streak returns to 1, while the cycle day and the
    // total still move on.
    FirstLoginAction = 0;
    Login(Clock::now());
}

const LoginBonusManager::DLB& LoginBonusManager::advanceDay(DateTime today, bool consecutive) const {
    FirstLoginAction = 1;
    ContinuousLogin = consecutive ? saturatingAdd(ContinuousLogin, 1) : 1;
    // Keeps the day within 1 to 7: 0 becomes 1, 6 becomes 7, and 7 wraps round to 1.
    ContinuousLoginSub = ContinuousLoginSub % cycleDays + 1;
    LoginBonusGetDate = today.format();
    TotalLogin += 1;
    return LoginBonusList.at(ContinuousLoginSub - 1);
}

void LoginBonusManager::announce(const DLB& gift) {
    const Announcement texts = announcement(TotalLogin, ContinuousLogin, gift.giftNum);
    totalText.text = texts.total;
    continuousText.text = texts.continuous;
    coinGetText.text = texts.gift;
    LoginBonusDialog.showInTurn();
}

void LoginBonusManager::resetIcons() {
    using enum LoginBonusIcon::State;
    // With cycle day 3, days 1 and 2 become `egg3` and days 3 to 7 `egg1`; the stamp later turns
    // day 3 into `egg2`.
    for (int day = 1; day <= bonusCoin.size(); ++day)
        bonusCoin[day - 1].setState(day < ContinuousLoginSub ? egg3 : egg1);
}

Routine LoginBonusManager::stampToday() {
    // Read before the wait, so the stamp stays on the day for which the dialog opened.
    const int today = ContinuousLoginSub - 1;
    co_await seconds(stampDelaySeconds);
    bonusCoin[today].setState(LoginBonusIcon::State::egg2);
}
