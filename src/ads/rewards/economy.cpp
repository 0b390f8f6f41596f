#include "ads/rewards/economy.h"

#include "ads/rewards/login/login_bonus_manager.h"
#include "ads/rewards/presents/claim_ledger.h"
#include "shell/save_data.h"

Preferences::KeyNames Economy::keys() {
    using Bonus = LoginBonusManager;
    return {
        .names = {SaveData::Diamond.key(), SaveData::Sakin.key(), SaveData::PresentLedger.key(),
                  SaveData::PresentOwed.key(), SaveData::KifuExtention.key(), SaveData::DivinePrizeOwed.key(),
                  SaveData::DivineTime.key(), SaveData::DivineWatchLimit.key(), Bonus::LoginBonusGetDate.key(),
                  Bonus::ContinuousLogin.key(), Bonus::ContinuousLoginSub.key(), Bonus::TotalLogin.key(),
                  Bonus::FirstLoginAction.key()},
        // The families of `SaveData::AnswerStageRecord` and of `SaveData::PresentStateRecord`, which a store from
        // before the ledger holds until it is upgraded.
        .prefixes = {"PresentStateSave", "AnswerStageSave"},
    };
}

Preferences::Unit Economy::unit() {
    // The digest keeps the name under which it was first written, when the economy was the only unit.
    return {.keys = keys(),
            .essential = {SaveData::Diamond.key(), SaveData::PresentLedger.key()},
            .digestKey = "#crc32-unit",
            .told = true,
            .unvouched = ClaimLedger::distrust};
}
