/*
 * Takes one ad slot from the choice of a network through loading, showing and closing. `Play`
 * wires up the callbacks, `Load` has `AdManager` choose, `takeChoice` makes the bridge, and the
 * phone's reports come back through the `On...` methods, which start the next step. The steps
 * share the current bridge and `IsLoaded`; without a bridge there is nothing to show or close.
 * Callbacks may start a new load or play from within, so state is updated and callbacks are copied
 * or taken out before they run.
 */
#include "ads/mediation/ad_controller.h"

#include "ads/mediation/ad_manager.h"
#include "ads/mediation/ad_square.h"
#include "runtime/host.h"
#include "shell/localize_data.h"
#include "shell/quit_guard.h"

namespace Quill::Android::Ad {
namespace {

using Result = AdController::Result;

/// Takes a copy, because the callback may replace itself.
void tell(const Result callback, bool result) {
    if (callback) callback(result);
}

// The caller's callback comes first, so it has seen the result before the play is ended by the
// second.
Result inTurn(Result first, Result second) {
    return [first = std::move(first), second = std::move(second)](bool result) {
        tell(first, result);
        tell(second, result);
    };
}

// A missing or empty caption keeps the text that the button already has.
void replaceCaption(std::optional<AdController::AlertDialog::Button>& button, const AndroidBridge::Text& caption) {
    if (button && caption && !caption->empty()) button->text = *caption;
}

}  // namespace

AdController::AdController(AdSlotSettings settings, KeyCode key)
    : AndroidButton(key), AdSlotSettings(std::move(settings)) {
    onMessage("Positive", [this](const std::string& value) { Positive(value); });
    onMessage("Neutral", [this](const std::string& value) { Neutral(value); });
}

// Playing

void AdController::Play(Result finally) {
    Play(load, show, {}, {}, {}, {}, std::move(finally));
}

void AdController::Play(Result judgeResult, Result loadResult, Result showResult, Result closeResult) {
    Play(load, show, std::move(judgeResult), std::move(loadResult), std::move(showResult), std::move(closeResult));
}

void AdController::Play(bool loadNow, bool showOnceLoaded, Result judgeResult, Result loadResult, Result showResult,
                        Result closeResult, Result finally) {
    AdManager::RegisterAdController(this);
    // Both values overwrite the scene's settings and stay in force for later loads and reports.
    load = loadNow;
    show = showOnceLoaded;
    // A callback still waiting from an earlier `Play` is replaced here without being called.
    finally_ = std::move(finally);
    IsLoaded = false;
    entity().setActive(true);

    const auto end = [this](bool result) { Finally(result); };
    // A successful choice or load must not end the play, or `finally_` would be used up before the
    // ad has been shown. On success it waits for the show or close event.
    const auto endIfFailed = [this](bool result) {
        if (!result) Finally(false);
    };
    JudgeEvent = inTurn(std::move(judgeResult), endIfFailed);
    LoadEvent = inTurn(std::move(loadResult), endIfFailed);
    ShowEvent = inTurn(std::move(showResult), end);
    CloseEvent = inTurn(std::move(closeResult), end);
    if (load) Load();
}

void AdController::OnClick() {
    if (onClick) Play();
}

void AdController::Finally(bool result) {
    // Emptied before the call: a second result finds nothing to run, and a callback that calls
    // `Play` can set a new one without losing it.
    tell(std::exchange(finally_, {}), result);
}

// Loading

void AdController::Load() {
    if (!adAndroidJavaObject && IsLoaded) return;
    Close();
    if (AdManager::IsLoaded()) {
        // Handing over the slot's own event keeps the callback that is already set, since the
        // overload assigns `LoadEvent` from its argument.
        Load(LoadEvent);
    } else {
        AdManager::awaitTable(*this);
    }
}

void AdController::Load(Result result) {
    Load(std::move(result), loadProgress, loadTimeOut);
}

void AdController::Load(Result result, bool progress, float timeOut) {
    Load(std::move(result), progress, timeOut, currentDialog());
}

void AdController::Load(Result result, bool progress, float timeOut, std::optional<AlertDialog> alertDialog) {
    // The arguments become the slot's settings, so a later `Load()` uses them again. The dialog
    // replaces the one for the current language only.
    LoadEvent = std::move(result);
    loadProgress = progress;
    loadTimeOut = timeOut;
    currentDialog() = std::move(alertDialog);
    AdManager::RegisterAdController(this);
    IsLoaded = false;
    AdManager::Judge(adSetting, [this](int choice, const AdTable::Status* row) { takeChoice(choice, row); });
}

void AdController::takeChoice(int choice, const AdTable::Status* row) {
    // Choices count from 1, and a lower one means that none was made: choice 3 is kept as 2, and
    // `log` adds the 1 back.
    adCompany = choice - 1;
    tell(JudgeEvent, choice >= 1);
    if (choice < 1) tell(LoadEvent, false);
    // No network serves rectangles.
    if (adType == AdType::Rectangle) return;

    Company company = networkOf(adType, choice);
    // A dialog falls back on the house network, so it can still appear when no network was found
    // or `IsConnect` is false.
    if (adType == AdType::Dialog && (company == Company::None || !AdManager::IsConnect)) company = Company::Quillbrook;
    if (company == Company::None) return OnLoadFailure();

    // A call that fails on the bridge ends the play directly, without passing through `LoadEvent`
    // or `ShowEvent`. The row's `string01` becomes the bridge's `Url`, which a house interstitial
    // loads.
    adAndroidJavaObject = std::make_shared<AdAndroidJavaObject>(
        company, adType, [this](bool result) { Finally(result); }, row ? row->string01 : std::nullopt);
    if (company != Company::AppliPromotion) return sendLoad();

    // This network is sent no load, so the slot makes the reports itself.
    OnLoadStart();
    OnLoadSuccess();
    // `OnLoadSuccess` leaves interstitials to the phone, which has no part in this load, so the
    // show starts here.
    if (show) Show();
}

void AdController::sendLoad() {
    // This copy keeps the bridge alive if a failing call leads to a callback that drops the slot's
    // own.
    const auto bridge = adAndroidJavaObject;
    const Entity* receiver = AdManager::Entity();
    if (adType == AdType::Interstitial) {
        bridge->LoadInterstitial(receiver, show && showProgress, loadProgress, loadLimit, loadTimeOut);
    } else if (adType == AdType::Dialog) {
        bridge->LoadDialog(receiver);
    } else {
        // The square is worked out at load; `ShowPlaced` sends no position.
        bridge->LoadPlaced(receiver, squareOnScreen(target, camera));
    }
}

// Showing

void AdController::Show(Result result) {
    Show(std::move(result), showProgress, showLimit, showTimeOut);
}

void AdController::Show(Result result, bool progress, float limit, float timeOut) {
    Show(std::move(result), progress, limit, timeOut, currentDialog());
}

void AdController::Show(AlertDialog alertDialog) {
    std::optional dialog(std::move(alertDialog));
    // The captions go into this local copy, so the slot's stored dialogs stay as they are.
    Show({}, showProgress, showLimit, showTimeOut, dialog);
}

void AdController::Show(Result result, bool progress, float limit, float timeOut,
                        std::optional<AlertDialog>& alertDialog) {
    // Stored before the bridge is checked, so a show without a bridge still tells the caller
    // false.
    ShowEvent = std::move(result);
    const auto bridge = adAndroidJavaObject;
    if (!bridge) return tell(ShowEvent, false);

    // Kept for `showInterstitial` below and as the defaults of later shows.
    showProgress = progress;
    showLimit = limit;
    showTimeOut = timeOut;
    AdManager::RegisterAdController(this);
    if (adType == AdType::Interstitial) {
        showInterstitial();
    } else if (adType == AdType::Dialog) {
        showDialog(alertDialog);
    } else {
        bridge->ShowPlaced();
    }
}

void AdController::showInterstitial() {
    if (SelectedCompany() != Company::AppliPromotion) {
        return adAndroidJavaObject->ShowInterstitial(showProgress, showLimit, showTimeOut);
    }
    adAndroidJavaObject->ShowInterstitial();
    // No report comes from the phone here, so the slot runs through show and close within this one
    // call.
    OnShowSuccess();
    OnCloseStart();
    OnCloseSuccess();
}

void AdController::showDialog(std::optional<AlertDialog>& alertDialog) {
    // The row's captions are applied only to a dialog that has a neutral button. That button's
    // text becomes empty when the row has none, while the other two keep theirs.
    if (const AdTable::Status* row = Status(); row && alertDialog && alertDialog->neutralButton) {
        alertDialog->neutralButton->text = row->string02.value_or("");
        replaceCaption(alertDialog->positiveButton, row->string03);
        replaceCaption(alertDialog->negativeButton, row->string04);
    }
    adAndroidJavaObject->ShowDialog(alertDialog);
}

std::optional<AdController::AlertDialog>& AdController::currentDialog() {
    // Any language other than Japanese uses the English dialog.
    return LocalizeData::LanguageType == LocalizeData::japanese ? alertDialogJapanese : alertDialogEnglish;
}

void AdController::BannerShowUpdate() {
    // The two conditions exclude each other, so one call queues at most one action. A slot that is
    // neither loaded nor set to load queues nothing.
    if (IsLoaded && show) lateUpdate = [this] { Show(); };
    if (!IsLoaded && load) lateUpdate = [this] { Load(); };
}

// Closing

void AdController::Close() {
    // The bridge leaves the slot before the phone is told, so a callback from a failing close
    // finds no current ad and cannot close it twice.
    const auto bridge = std::exchange(adAndroidJavaObject, {});
    if (!bridge) return;
    IsLoaded = false;
    bridge->Close();
}

void AdController::Close(Result result) {
    CloseEvent = std::move(result);
    Close();
}

void AdController::CloseAd(AdSetting placement) {
    for (const auto& slot : AdManager::slots()) {
        if (slot && slot->adSetting == placement) slot->Close();
    }
}

void AdController::RemoveAd(AdSetting placement) {
    CloseAd(placement);
    for (const auto& slot : AdManager::slots()) {
        if (slot && slot->adSetting == placement) slot->destroy();
    }
}

// State

std::string AdController::Id() const {
    return adAndroidJavaObject ? adAndroidJavaObject->Id : "";
}

AdKinds::Company AdController::SelectedCompany() const {
    return adAndroidJavaObject ? adAndroidJavaObject->company : Company::None;
}

const AdTable::Status* AdController::Status() const {
    return AdManager::GetAdStatus(adSetting);
}

// Reports and messages

void AdController::OnLoadSuccess() {
    log("OnLoadSuccess");
    // Set before the callback, which may look at it.
    IsLoaded = true;
    tell(LoadEvent, true);
    // The phone shows an interstitial by itself when its load said so.
    if (show && adType != AdType::Interstitial) Show();
}

void AdController::OnLoadFailure() {
    log("OnLoadFailure");
    // Dropped before the callback: if that starts a new load, a later reset would throw away the
    // new bridge.
    adAndroidJavaObject.reset();
    tell(LoadEvent, false);
}

void AdController::OnShowSuccess() {
    log("OnShowSuccess");
    tell(ShowEvent, true);
}

void AdController::OnShowFailure() {
    log("OnShowFailure");
    tell(ShowEvent, false);
}

void AdController::OnCloseSuccess() {
    log("OnCloseSuccess");
    tell(CloseEvent, true);
    OnCloseFinally();
}

void AdController::OnCloseFailure() {
    log("OnCloseFailure");
    tell(CloseEvent, false);
    OnCloseFinally();
}

void AdController::OnCloseFinally() {
    if (!showLaterLoad) return;
    if (SelectedCompany() == Company::AppliPromotion) {
        // This ad closes within its own load, so loading here would never return.
        callAfter(0, [this] { Load(); });
    } else {
        // `Load` closes the old bridge first and has a network chosen afresh, so the next ad may
        // come from another one.
        Load();
    }
}

void AdController::Positive(const std::string& /*value*/) const {
    if (applicationQuit) QuitGuard::quit();
}

void AdController::Neutral(const std::string& /*value*/) const {
    const AdTable::Status* row = Status();
    if (openUrl && row && row->string01 && !row->string01->empty()) Host::current().openAddress(*row->string01);
}

void AdController::log(std::string_view report) const {
    const bool houseDialog = adType == AdType::Dialog && !AdManager::IsConnect;
    const Company company = houseDialog ? Company::Quillbrook : networkOf(adType, adCompany + 1);
    std::string line(nameOf(adType));
    // With no network known, the line holds just the type and the report.
    if (company != Company::None) line.append(" : ").append(nameOf(company));
    Debug::Log(line.append(" : ").append(report));
}

// The frame loop

void AdController::Execute() {
    // Other types do not react. A dialog without a bridge has nothing to show, and `Show` returns
    // early.
    if (adType == AdType::Dialog) Show();
}

void AdController::onEnable() {
    if (actsOnEnable) BannerShowUpdate();
}

void AdController::onDisable() {
    if (closesOnDisable) Close();
}

void AdController::onLateUpdate() {
    AndroidButton::onLateUpdate();
    // Taken out before it runs, so an action queued meanwhile survives until the next late update.
    if (const Action pending = std::exchange(lateUpdate, {})) pending();
}

void AdControllerCustom::Play(bool loadNow, bool showOnceLoaded, Result judgeResult, Result loadResult,
                              Result showResult, Result closeResult, Result finally) {
    // The shorter `Play` overloads and `OnClick` end in this one, so the check covers them too.
    // Without a row no callback is told, not even `finally`.
    if (!JudgeStage()) return;
    AdController::Play(loadNow, showOnceLoaded, std::move(judgeResult), std::move(loadResult), std::move(showResult),
                       std::move(closeResult), std::move(finally));
}

void AdControllerCustom::onEnable() {
    if (JudgeStage()) AdController::onEnable();
}

}  // namespace Quill::Android::Ad
