/*
 * Offers an update from the store when the installed version lies in the range the server names.
 * The server's time and its settings arrive separately, and each arrival calls offerIfDue(), which
 * acts only once all its conditions hold.
 */
#include "prompts/title/market_induction.h"

#include "runtime/host.h"
#include "runtime/log.h"
#include "server/services/service.h"
#include "server/settings/server_key_get.h"
#include "shell/save_data.h"

void MarketInduction::YesButton() {
    Host::current().openAddress(SaveData::MarketURL());
    SaveData::MarketUpdateFlg = false;
}

void MarketInduction::NoButton() {
    animation.End();
    SaveData::MarketUpdateFlg = false;
}

void MarketInduction::onStart() {
    dialogObject.onShown += [this] { prepare(); };
    // The time and the settings are two requests, and either may be answered last.
    if (ServerKeyGet::instance) ServerKeyGet::instance->onApplied += guarded([this] { offerIfDue(); });
    DialogCheck(0);
}

void MarketInduction::DialogCheck(double wait) {
    callAfter(wait, [this] {
        Quill::WebService::Service::LoadServerTime({}, {}, guarded([this](DateTime time) { takeServerTime(time); }));
    });
}

void MarketInduction::takeServerTime(DateTime time) {
    // An empty time means no answer: serverAnswered_ stays false and the offer is held back.
    if (time == DateTime()) return Debug::Log("時間とれないよ：LoginBonus");
    Debug::Log("アプリ更新判定 " + time.format());
    serverAnswered_ = true;
    offerIfDue();
}

void MarketInduction::offerIfDue() {
    if (!serverAnswered_ || ShowFlg || ServerKeyGet::ServerAppShow != 1) return;
    const int version = Utility::VersionCode();
    // The lower bound is included and the upper is not: with 10 and 15, versions 10 to 14 get the
    // offer.
    if (version >= ServerKeyGet::ServerAppVerLower && version < ServerKeyGet::ServerAppVer) dialogObject.showInTurn();
}

void MarketInduction::prepare() {
    // Set on showing, this keeps later settings updates from offering again.
    ShowFlg = true;
    SaveData::MarketUpdateFlg = true;
    titleSubText.text = ServerKeyGet::ServerAppMessage;
    closeButton.setVisible(ServerKeyGet::ServerAppForce == 0);
    // The back key must follow the close button, or a forced update could be dismissed with it.
    backKey.enabled = closeButton.visible();
}
