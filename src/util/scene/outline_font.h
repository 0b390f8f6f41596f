#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "util/scene/parts.h"

namespace Quill {

/// Outlines a text mesh with eight shifted copies behind it. It does nothing until it is initialised.
class OutlineFont : public Component {
public:
    /// One copy.
    class Outline {
    public:
        explicit Outline(TextMesh* mesh, Vec3 base = {}, Vec3 offset = {});

        Vec3 Center() const { return center; }
        void setCenter(Vec3 base);
        Vec3 Gap() const { return gap; }
        /// Places the copy that far from its centre; `Gap` stays as it is.
        void setGap(Vec3 offset) const;
        void Destroy() const;

        Weak<TextMesh> textMesh;

    private:
        Vec3 center, gap;
    };

    static constexpr std::array<Vec3, 8> Gap{{{-1, 0, 0},
                                              {1, 0, 0},
                                              {0, 1, 0},
                                              {0, -1, 0},
                                              {-0.75f, -0.75f, 0},
                                              {0.75f, -0.75f, 0},
                                              {0.75f, 0.75f, 0},
                                              {-0.75f, 0.75f, 0}}};

    void Initialize();
    /// Makes the copies that are missing, and brings all up to date with the main text.
    virtual void Refresh();

    float Size() const { return size; }
    void setSize(float offsetScale);
    ::Color Color() const { return color; }
    void setColor(::Color outlineColor);

    Weak<TextMesh> textMesh;
    /// Shared by the copies; it carries the outline's colour.
    std::shared_ptr<Material> material;
    /// Entry i is shifted by `Gap[i]`.
    std::vector<std::optional<Outline>> outline;

private:
    void follow(TextMesh& copy) const;

    float size = 0.1f;
    ::Color color;
};

}  // namespace Quill
