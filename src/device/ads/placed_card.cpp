/*
 * Puts a sample card on an object that is kept across scenes, and sets its visibility anew at each
 * scene load.
 */
#include "device/ads/placed_card.h"

#include "runtime/world.h"

namespace Device {

PlacedCard& PlacedCard::place(const std::string& name, Rect area, std::string onlyScene) {
    auto& placed = World::add<PlacedCard>(name, area, std::move(onlyScene));
    placed.entity().keepAcrossScenes();
    return placed;
}

PlacedCard::PlacedCard(const std::string& name, Rect area, std::string onlyScene)
    : onlyScene_(std::move(onlyScene)),
      card(*this, name, "phone/SampleBanner.qml", Layer::Scene),
      position(card, "position", {area.x, area.y}),
      size(card, "size", {area.width, area.height}) {}

// Also runs on waking, so a card placed in the middle of a scene is right at once.
void PlacedCard::onSceneLoaded() {
    card.setVisible(onlyScene_.empty() || onlyScene_ == World::sceneName());
}

}  // namespace Device
