#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

class AdmobVideoMediationManager;

/// The board screens that carry advertisements.
enum class AdScreen { Game, Problem, Editor, EditTest, UserProblem, UserPost };

/// The advertisements of a board screen: one undo for a video, and an interstitial on leaving the result.
class BoardAdHooks : public Component {
public:
    /// The second network sends its events to the object of this name.
    static constexpr const char* listenerName = "GameController";

    /// Adds the hooks and their video to the object of the screen's controller, and gives it `listenerName`.
    /// `matta` takes the last moves back.
    static BoardAdHooks& attach(Entity& controllerObject, AdScreen screen, Action matta);

    BoardAdHooks(AdScreen screen, AdmobVideoMediationManager& video, Action matta);

    /// From the end of a video until a screen of that kind has granted its undo.
    static bool& VideoFlg(AdScreen screen);

    // The result

    /// At set-up: loads the interstitials while the player plays.
    static void AdSet();
    /// Runs `act` once the interstitial has closed, or at once when none is due or loaded.
    void ButtonInterstitial(Action act);
    void InterstitialShowReslt(bool result);
    /// Once per screen: draws a network to stand in for an interstitial that was not shown.
    void ResultVideoJudge();

    // An undo for a video

    void VideoShow();
    void ShowVideoRiward();
    void VideoIncentive() const { VideoFlg(screen_) = true; }

    /// The same through the second network. The last two also need a share in the server's settings.
    void AppLovinShow();
    void AdColonyShow();
    void ChartBoostShow() { AdColonyShow(); }
    void onAppLovinEventReceived(const std::string& ev) const;

    /// The reward: one undo, counted against the day's allowance.
    void GetItem() const;

    /// Where a screen sets it: while it answers false, `GetItem` does nothing and costs nothing.
    std::function<bool()> undoPossible;

    /// Offers the video. The screen only has to show it.
    Dialog hintAdMobDialog{*this, "hintAdMobDialog", "dialogs/UndoVideoDialog.qml"};

protected:
    void onUpdate() override;
    void onResume() override;

private:
    void refreshOffer();
    void setAdPlaying(bool playing) const;

    AdScreen screen_;
    Action matta_;
    Weak<AdmobVideoMediationManager> admobVideoManager;
    Action resultInterstitialAct;
    bool resultVideoShown = false;

    Property<int> videosLeft{hintAdMobDialog, "videosLeft"};
    Panel noVideoNotice{hintAdMobDialog, "noVideoNotice"};
    Button videoButton{hintAdMobDialog, "VideoShow", [this] { VideoShow(); }};
    /// Takes the other's place when only the second network has a video.
    Button otherVideoButton{hintAdMobDialog, "AppLovinShow", [this] { AppLovinShow(); }};
    DismissButton closeButton{hintAdMobDialog};
};
