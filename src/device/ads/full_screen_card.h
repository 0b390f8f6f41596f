#pragma once

#include "runtime/component.h"
#include "runtime/ui/dialog.h"

namespace Device {

/// The sample that stands for every full-screen ad. The game is paused while it is up; the back key closes it.
class FullScreenCard : public Component {
public:
    static constexpr int videoSeconds = 5;

    /// What the owner of an ad hears of it. Messages that these post arrive before the game is resumed.
    struct Listener {
        Action opened{};
        /// Makes the ad a video: called before `closed` if the countdown ran to its end.
        Action rewarded{};
        Action closed{};
    };

    static FullScreenCard& instance();

    /// False, and nothing is heard, while another ad is up.
    bool open(Listener listener);
    void close();

protected:
    void onUpdate() override;

private:
    Routine countDown();
    void setSecondsLeft(int count);

    Listener listener_;
    RoutineHandle countdown_;
    /// From `open` until the game has been resumed.
    bool busy_ = false;

    Overlay sampleAd{*this, "sampleAd", "phone/SampleAd.qml", Layer::Phone};
    Property<bool> video{sampleAd, "video"};
    Property<int> duration{sampleAd, "duration", videoSeconds};
    Property<int> secondsLeft{sampleAd, "secondsLeft"};
    Button skipAd{sampleAd, "skipAd", [this] { close(); }};
    Button closeAd{sampleAd, "closeAd", [this] { close(); }};
};

}  // namespace Device
