#pragma once

#include <optional>
#include <string>

#include "runtime/component.h"
#include "runtime/ui/widgets.h"

struct AnimationClip {
    /// The name by which the view knows the animation.
    std::string name;
    float duration = 1;
};

/// Plays a clip on an `Animator` and follows how far it has got. The clip starts over whenever this is enabled.
class ClipPlayer : public Component {
public:
    explicit ClipPlayer(Animator& animator) : animator_(&animator) {}

    const std::optional<AnimationClip>& clip() const { return clip_; }
    /// Starts that clip from its beginning; with none, stops.
    void setClip(std::optional<AnimationClip> clip) {
        clip_ = std::move(clip);
        restart();
    }

    /// 1 at the end of the clip, and growing further.
    float played() const { return played_; }

    /// The view takes a new speed up at the next start.
    float speed = 1;

protected:
    void onEnable() override { restart(); }
    void onUpdate() override {
        if (clip_) played_ += Time::deltaTime * speed / clip_->duration;
    }

private:
    void restart() {
        played_ = 0;
        if (!animator_) return;
        animator_->stop();
        if (clip_ && speed > 0) animator_->play(clip_->name, clip_->duration / speed);
    }

    Weak<Animator> animator_;
    std::optional<AnimationClip> clip_;
    float played_ = 0;
};
