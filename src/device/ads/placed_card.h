#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/ui/dialog.h"

namespace Device {

/// The sample that stands for a banner or an icon ad. It takes no input and lies under the game's dialogs.
class PlacedCard : public Component {
public:
    /// A card on an object of its own, which stays over scene changes until that object is destroyed.
    /// With an `onlyScene`, it is out of sight on every other.
    static PlacedCard& place(const std::string& name, Rect area, std::string onlyScene = {});

    PlacedCard(const std::string& name, Rect area, std::string onlyScene);

protected:
    void onWake() override { onSceneLoaded(); }
    void onSceneLoaded() override;

private:
    std::string onlyScene_;
    Overlay card;
    Property<Vec2> position, size;
};

}  // namespace Device
