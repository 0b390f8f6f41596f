#include "util/behaviours/animations.h"

#include "runtime/random.h"
#include "util/scene/parts.h"

namespace {
void reactivate(Entity& entity) {
    entity.setActive(false);
    entity.setActive(true);
}
}  // namespace

void AnimationActiveFalseToObject::onUpdate() {
    if (!anim || !anim->clip() || anim->played() < 1) return;
    anim->setEnabled(true);
    entity().setActive(false);
}

void ImageChange::onEnable() {
    if (!image) image = widgetOf<Picture>(entity());
    if (randomStart) changeTimer = Random::unit();
}

void ImageChange::onUpdate() {
    changeTimer -= Time::deltaTime;
    if (changeTimer >= 0 || !image || motionList.empty()) return;
    count %= motionList.size();
    image->source = motionList[count++];
    changeTimer = coolTime;
}

void AnimationMotionObject::Tap() {
    using enum ActionType;
    const bool onlyOnce = actionType == TapSecond || actionType == TapSecondLoop;
    if (actionType == None || !firstAnime || (onlyOnce && tapCount > 0)) return;
    ++tapCount;
    firstAnime->setClip(secondAnime);
    reactivate(entity());
    if (actionType == TapSecond || actionType == TapSecondMany) loopType = LoopType::None;
}

void AnimationMotionObject::onUpdate() {
    if (!firstAnime) return;
    firstAnime->speed = animationSpeed;
    if (loopType == LoopType::Loop && firstAnime->played() >= LoopPositon) reactivate(entity());
}

void ButtonTapAnimation::onEnable() {
    if (!anim) anim = entity().get<ClipPlayer>();
    if (anim) anim->setClip(std::nullopt);
}

void ButtonTapAnimation::Tap() {
    if (anim) anim->setClip(anim2 ? tapAnim2 : tapAnim);
}

void AnimationChangeButton::OnClick() {
    constexpr float nearlyDone = 0.99f;
    if (!animator || (animator->clip() && animator->played() <= nearlyDone)) return;
    animator->setClip(count == 0 ? anim1 : anim2);
    reactivate(animator->entity());
    count = 1 - count;
}
