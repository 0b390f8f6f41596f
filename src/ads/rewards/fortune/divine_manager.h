#pragma once

#include "ads/rewards/fortune/divine_cool_time.h"
#include "ads/rewards/fortune/prize_dialog.h"
#include "runtime/component.h"
#include "util/ui/dismiss_button.h"

class AdmobVideoMediationManager;

/// The fortune draw: the box is shaken, a slip unfolds, its prize is paid, and a rewarded video pays it once more.
class DivineManager : public Component {
public:
    /// A video has earned its reward, and the next frame pays it.
    static inline bool VideoFlg = false;
    /// From showing a video until its bonus is paid.
    static inline bool IsAdPlayinDevine = false;

    explicit DivineManager(AdmobVideoMediationManager& video);

    /// Opens the screen, and pays the prize of a draw whose slip the player did not see opened.
    void OpenDivine();
    /// Draws; or, while a prize that could not be paid is still owed, pays that one first.
    void DirectDivineButton();
    /// Shows the box at rest.
    void AnimationIOSStart() { showOnly(&divineAnimation1); }

    void VideoShow();
    void SetVideoRiwardEndAction(Action action) const;
    void ShowVideoRiward();
    static void VideoIncentive() { VideoFlg = true; }
    static void GetItem() { VideoFlg = true; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void showOnly(const Animator* animation);
    void Animation1Start();
    void Animation2Start();
    void Animation3Start();
    void showSlip(int drawn);
    void ItemDialogOpen();
    /// Pays the prize that the store owes, and the same write marks it paid; then it shows.
    void payOwedPrize();
    static bool prizeOwed();
    static void Gift(const Divine& prize);

    bool videoReady() const;
    void VideoResult();
    void RouletVideoTimerCheck();

    Weak<AdmobVideoMediationManager> admobVideoManager;
    DivineCoolTime coolTime;
    int divNum = 0;
    /// The prize that a video repeats; null before a draw, and once it has been repeated.
    const Divine* lastDivine = nullptr;

    Button openButton{*this, "OpenDivine", [this] { OpenDivine(); }};
    Panel readyMark{*this, "divineReadyMark", hidden};

    Dialog screen{*this, "divineScreen", "rewards/FortuneScreen.qml", Layer::Sheet};
    DismissButton closeButton{screen, "CloseDivine"};
    Button drawButton{screen, "DirectDivineButton", [this] { DirectDivineButton(); }};
    Panel videoButtonGuarud{screen, "videoButtonGuarud"};
    Label videoRestNumUILabel{screen, "videoRestNumUILabel"};
    Label videoShowMessageUILabel{screen, "videoShowMessageUILabel"};
    /// Swallows taps while a draw runs.
    Panel backFilter{screen, "backFilter", hidden};

    /// The box at rest, the box being shaken, and the slip unfolding.
    Animator divineAnimation1{screen, "divineAnimation1"};
    Animator divineAnimation2{screen, "divineAnimation2", hidden};
    Animator divineAnimation3{screen, "divineAnimation3", hidden};
    Property<nlohmann::json> prizes{screen, "prizes"};
    Group paperImage{screen, "paperImage"};
    Property<std::string> luck{paperImage, "luck"};
    Property<std::string> saying{paperImage, "saying"};

    PrizeDialog itemDialog{screen, "itemDialog"};
    Button videoButton{itemDialog, "OfferVideo", [this] { videoConfirmDialog.show(); }};

    Dialog videoConfirmDialog{screen, "videoConfirmDialog"};
    Panel noVideoNotice{videoConfirmDialog, "noVideoNotice"};
    Button acceptVideo{videoConfirmDialog, "VideoShow", [this] { VideoShow(); }};
    DismissButton declineVideo{videoConfirmDialog};

    PrizeDialog videoResultDialog{screen, "videoResultDialog", "Video"};
};
