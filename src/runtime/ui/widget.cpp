/*
 * Maintains the widget tree, in which each widget points to its owner and stands in the owner's
 * list, and both links are made and cut together. Being attached or on screen is worked out by
 * walking up the owners at each call.
 */
#include "runtime/ui/widget.h"

#include <algorithm>
#include <array>
#include <cstdio>

void to_json(nlohmann::json& json, Color color) {
    const auto byte = [](float channel) {
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    // Alpha comes first: opaque red is `#ffff0000`. A channel of 0.5 gives 127.5, which rounds to
    // 128, or `80`.
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x%02x", byte(color.a), byte(color.r), byte(color.g),
                  byte(color.b));
    json = text.data();
}

Widget::Widget(Bindable& owner, std::string name, Visibility visibility)
    : owner_(&owner), name_(std::move(name)), visible_(*this, "visible", visibility == Visibility::Shown) {
    owner.widgets_.push_back(this);
    owner.touch();
    touch();
}

Widget::~Widget() {
    // Children may outlive this widget, so they must not keep a pointer to it. Emptying the list
    // then keeps `detach` from reaching them.
    for (Widget* child : widgets_) child->owner_ = nullptr;
    widgets_.clear();
    detach();
}

Widget* Widget::parent() const {
    return dynamic_cast<Widget*>(owner_);
}

bool Widget::attached() const {
    return owner_ && owner_->alive() && (!parent() || parent()->attached());
}

bool Widget::onScreen() const {
    return visible() && owner_ && owner_->alive() && (!parent() || parent()->onScreen());
}

void Widget::setVisible(bool visible) {
    if (visible == visible_) return;
    // Set before the event, so that handlers already see the new state.
    visible_ = visible;
    (visible ? onShown : onHidden)();
}

void Widget::detach() {
    // Walks a copy, because each child erases itself from `widgets_` as it detaches.
    for (Widget* child : std::vector(widgets_)) child->detach();
    expire();
    // A widget detached earlier, such as a retired list row, comes here again from its destructor.
    if (!owner_) return;
    std::erase(owner_->widgets_, this);
    std::exchange(owner_, nullptr)->touch();
}
