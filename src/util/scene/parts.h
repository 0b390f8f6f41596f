#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/entity.h"
#include "runtime/ui/widget.h"
#include "util/assets/texture.h"

/// A component that a copy of its object gets as well. Components without it stay behind.
class Cloneable {
public:
    virtual ~Cloneable() = default;
    virtual void cloneOnto(Entity& copy) const = 0;
};

/// A component that is nothing but its values.
template <class Values>
class Part : public Component, public Cloneable, public Values {
public:
    explicit Part(Values values = {}) : Values(std::move(values)) {}
    void cloneOnto(Entity& copy) const override { copy.add<Part>(static_cast<const Values&>(*this)); }
};

struct CameraValues {
    /// The viewport, in fractions of the screen from its bottom left.
    Rect rect{0, 0, 1, 1};
    bool orthographic = false;
    /// Half the visible height, in world units.
    float orthographicSize = 1;
    float nearClipPlane = 0, farClipPlane = 1;
};
using Camera = Part<CameraValues>;

struct Material {
    Color color;
    std::shared_ptr<Texture2D> mainTexture;
};

struct RendererValues {
    std::shared_ptr<Material> material;
    std::string sortingLayerName = "Default";
    /// Within a layer, the higher is drawn in front.
    int sortingOrder = 0;
};
using Renderer = Part<RendererValues>;

/// A text that stands in the world, not in a view's layout.
struct TextMeshValues {
    std::string text, font;
    float offsetZ = 0, characterSize = 1, lineSpacing = 1, tabSize = 4;
    int anchor = 0, alignment = 0, fontSize = 0, fontStyle = 0;
    Color color{1, 1, 1, 1};

    bool operator==(const TextMeshValues&) const = default;
};
using TextMesh = Part<TextMeshValues>;

struct LineValues {
    std::vector<Vec3> positions;
    float startWidth = 1, endWidth = 1;
};
using LineRenderer = Part<LineValues>;

struct ColliderValues {
    Rect bounds;
};
using Collider = Part<ColliderValues>;

struct ScrollValues {
    Weak<Entity> verticalScrollbar;
};
using ScrollRect = Part<ScrollValues>;

/// The first widget of that type that a component of `entity` owns, or null.
template <class T>
T* widgetOf(const Entity& entity) {
    for (const Component* component : entity.components()) {
        for (Widget* widget : component->widgets()) {
            if (auto* match = dynamic_cast<T*>(widget)) return match;
        }
    }
    return nullptr;
}
