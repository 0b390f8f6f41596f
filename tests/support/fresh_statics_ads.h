/*
 * Puts the statics of the ad and reward code back before each test, and brings in the layers
 * beneath through the prompts header.
 */
#pragma once

#include "ads/mediation/ad_manager.h"
#include "ads/mobile/admob_manager.h"
#include "ads/mobile/main_ads.h"
#include "ads/rewards/currency/diamond_exchange_manager.h"
#include "ads/rewards/currency/item_manager.h"
#include "ads/rewards/fortune/divine_manager.h"
#include "ads/rewards/login/login_bonus_manager.h"
#include "ads/rewards/offers/incentive_manager.h"
#include "tests/support/fresh_statics_prompts.h"

inline const FreshStatics::Layer freshAds{[] {
    /* Unlike reset, which merely notes values on its first pass, this call takes effect before the
       first test too. */
    Quill::Android::Ad::AdManager::Forget();
    FreshStatics::reset(ItemManager::DebugCoin, ItemManager::CoinPlus, DiamondExchangeManager::Price,
                        IncentiveManager::Data, IncentiveManager::ItemGetFlg, IncentiveManager::IncentiveShownFlg,
                        DivineManager::VideoFlg, DivineManager::IsAdPlayinDevine, LoginBonusManager::LoginFlg,
                        AdMobManager::Init, MainAds::AdmobInitialized, MainAds::appOpenAdManager);
}};
