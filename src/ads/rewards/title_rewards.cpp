/*
 * Adds the reward components to the world, with one balance text for diamonds and another for the
 * sakin currency.
 */
#include "ads/rewards/title_rewards.h"

#include "ads/mobile/admob_video_mediation_manager.h"
#include "ads/rewards/currency/diamond_text_set.h"
#include "ads/rewards/currency/sakin_exchange_manager.h"
#include "ads/rewards/fortune/divine_manager.h"
#include "ads/rewards/login/login_bonus_manager.h"
#include "ads/rewards/offers/incentive_manager.h"
#include "ads/rewards/presents/gift_winodw.h"
#include "runtime/world.h"

void addTitleRewards() {
    World::add<DiamondTextSet>(DiamondTextSet::ItemType::Diamond);
    World::add<DiamondTextSet>(DiamondTextSet::ItemType::Sakin);
    World::add<SakinExchangeManager>();
    World::add<LoginBonusManager>();
    // The inner call runs first: the fortune draw is constructed with the video manager that it
    // returns.
    World::add<DivineManager>(World::add<AdmobVideoMediationManager>());
    World::add<GiftWinodw>();
    World::add<IncentiveManager>();
}
