#pragma once

#include <string>
#include <vector>

#include "util/behaviours/clip_player.h"

/// Hides its object once an animation has played through.
class AnimationActiveFalseToObject : public Component {
public:
    Weak<ClipPlayer> anim;

protected:
    void onUpdate() override;
};

/// Shows a row of drawings in turn.
class ImageChange : public Component {
public:
    /// The picture of its own object when not set.
    Weak<Picture> image;
    std::vector<std::string> motionList;
    float coolTime = 0.1f;
    /// Holds the first change back by up to a second.
    bool randomStart = false;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    float changeTimer = 0;
    std::size_t count = 0;
};

/// An animation that may loop, and that a tap may replace by a second one.
class AnimationMotionObject : public Component {
public:
    enum class LoopType { None, Loop };
    /// `Many` answers every tap, not only the first; `Loop` lets the second animation loop as the first did.
    enum class ActionType { None, TapSecond, TapSecondLoop, TapSecondMany, TapSecondManyLoop };

    void Tap();

    Weak<ClipPlayer> firstAnime;
    AnimationClip secondAnime;
    float animationSpeed = 1;
    /// The played fraction at which a loop starts over.
    float LoopPositon = 1;
    LoopType loopType = LoopType::None;
    ActionType actionType = ActionType::None;
    int tapCount = 0;

protected:
    void onUpdate() override;
};

/// Passes the end of an animation on: hand `AnimationEnd` to `Animator::play`.
class AnimationEventCaller : public Component {
public:
    void AnimationEnd() const { end_Event(); }

    Event<> end_Event;
};

/// Plays an animation on its own object at every tap.
class ButtonTapAnimation : public Component {
public:
    void Tap();

    /// The player of its own object when not set.
    Weak<ClipPlayer> anim;
    AnimationClip tapAnim{"Animation/ButtonTapAnimation", 0.25f};
    /// Plays `tapAnim2` instead.
    bool anim2 = false;
    AnimationClip tapAnim2;

protected:
    void onEnable() override;
};

/// Plays two animations by turns, one for each click. A click is ignored until the last has played through.
class AnimationChangeButton : public Component {
public:
    void OnClick();

    Weak<ClipPlayer> animator;
    AnimationClip anim1, anim2;

private:
    /// 0 when `anim1` is next.
    int count = 0;
};
