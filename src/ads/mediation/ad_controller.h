#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/mediation/ad_android_java_object.h"
#include "ads/mediation/ad_table.h"
#include "platform/android/android_button.h"
#include "util/scene/parts.h"

namespace Quill::Android::Ad {

/// What a scene sets on a slot.
struct AdSlotSettings {
    AdSetting adSetting = AdSetting::None;
    AdKinds::AdType adType = AdKinds::AdType::Icon;
    /// A placed ad covers `target` as `camera` shows it.
    Weak<Entity> target{};
    Weak<Camera> camera{};

    /// Whether the slot loads or shows when it is enabled, closes when it is disabled, and plays on `OnClick`.
    bool actsOnEnable = true, closesOnDisable = true, onClick = true;

    /// Passed on to the phone with an interstitial; the slot times nothing itself.
    bool loadProgress = true;
    float loadLimit = 0.5, loadTimeOut = 5;
    bool showProgress = true;
    float showLimit = 0.5, showTimeOut = 5;

    bool load = false;
    bool show = false;           ///< Once loaded.
    bool showLaterLoad = false;  ///< Loads again after the ad has closed.

    bool applicationQuit = false;  ///< `Positive` quits the game.
    bool openUrl = false;          ///< `Neutral` opens the link of the placement's row.
    std::optional<AlertDialog::Paramater> alertDialogJapanese{}, alertDialogEnglish{};
};

/// One slot of the game's own mediation: it has the manager draw a network, makes that network's bridge, and follows
/// the phone's reports. Every load makes a new bridge, and only the current one's reports arrive.
class AdController : public AndroidButton, public AdKinds, public AdSlotSettings {
public:
    using Result = std::function<void(bool)>;
    using AlertDialog = Android::AlertDialog::Paramater;

    explicit AdController(AdSlotSettings settings = {}, KeyCode key = KeyCode::None);

    /// `finally` runs once: with false when no ad is chosen or loaded, else with the first show or close result.
    void Play(Result finally = {});
    void Play(Result judgeResult, Result loadResult, Result showResult, Result closeResult);
    virtual void Play(bool loadNow, bool showOnceLoaded, Result judgeResult, Result loadResult, Result showResult,
                      Result closeResult, Result finally = {});
    void OnClick();

    /// Closes the current ad, and waits for the ad table if need be.
    void Load();
    void Load(Result result);
    void Load(Result result, bool progress, float timeOut);
    void Load(Result result, bool progress, float timeOut, std::optional<AlertDialog> alertDialog);

    /// `result` replaces `ShowEvent`, also when it is empty.
    void Show(Result result = {});
    void Show(Result result, bool progress, float limit, float timeOut);
    void Show(AlertDialog alertDialog);
    /// The row's captions are written into `alertDialog`.
    void Show(Result result, bool progress, float limit, float timeOut, std::optional<AlertDialog>& alertDialog);
    /// Shows or loads, whichever is due, at the end of the frame.
    void BannerShowUpdate();

    void Close();
    void Close(Result result);
    /// Closes every slot of a placement; the second also destroys them.
    static void CloseAd(AdSetting placement);
    static void RemoveAd(AdSetting placement);

    /// The id of the current bridge; empty without one.
    std::string Id() const;
    Company SelectedCompany() const;
    /// The placement's row, or null.
    const AdTable::Status* Status() const;

    // The phone's reports

    void OnLoadStart() { log("OnLoadStart"); }
    void OnLoadSuccess();
    void OnLoadFailure();
    void OnShowStart() { log("OnShowStart"); }
    void OnShowSuccess();
    void OnShowFailure();
    void OnCloseStart() { log("OnCloseStart"); }
    void OnCloseSuccess();
    void OnCloseFailure();
    void OnClickAd() { log("OnClickAd"); }
    void OnLeaveApplication() { log("OnLeaveApplication"); }
    void OnReturnFromAd() { log("OnReturnFromAd"); }

    // The messages of a dialog's buttons

    void Positive(const std::string& value = {}) const;
    void Neutral(const std::string& value = {}) const;

    Result JudgeEvent, LoadEvent, ShowEvent, CloseEvent;
    bool IsLoaded = false;

protected:
    void Execute() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    void OnCloseFinally();

private:
    void takeChoice(int choice, const AdTable::Status* row);
    void sendLoad();
    void showInterstitial();
    void showDialog(std::optional<AlertDialog>& alertDialog);
    std::optional<AlertDialog>& currentDialog();

    void Finally(bool result);
    void log(std::string_view report) const;

    /// The last choice minus 1.
    int adCompany = 0;
    /// Shared, so that a bridge outlives a callback of its own that drops it.
    std::shared_ptr<AdAndroidJavaObject> adAndroidJavaObject;
    Action lateUpdate;
    Result finally_;
};

/// A slot that stays idle while the ad table has no row for its placement.
class AdControllerCustom : public AdController {
public:
    using AdController::AdController;
    using AdController::Play;

    bool JudgeStage() const { return Status() != nullptr; }

    void Play(bool loadNow, bool showOnceLoaded, Result judgeResult, Result loadResult, Result showResult,
              Result closeResult, Result finally = {}) override;

protected:
    void onEnable() override;
};

}  // namespace Quill::Android::Ad
