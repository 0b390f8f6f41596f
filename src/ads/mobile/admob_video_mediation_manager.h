#pragma once

#include <string>

#include "ads/mobile/held_ad.h"

/// Keeps one rewarded video loaded for its screen.
class AdmobVideoMediationManager : public Component {
public:
    /// Seconds between a failed load and the next.
    static constexpr double retryPause = 10;

    AdmobVideoMediationManager();

    /// Requests a new video. Does nothing before the ads package has started.
    void Load();

    /// `action` runs when the player has earned the reward, while the video is still up: it should only raise a flag.
    void SetAction(Action action) { rewardedAction = std::move(action); }

    /// Whether a video is held and can be shown. Test it before `Show`.
    bool ready() const { return rewardBasedVideo.canShow(); }
    void Show() const { rewardBasedVideo.show(); }

    std::string adUnitId;

protected:
    void onEnable() override { Load(); }

private:
    void retryLater();
    void reward() const;

    HeldAd rewardBasedVideo;
    Action rewardedAction;
    RoutineHandle retry_;
};
