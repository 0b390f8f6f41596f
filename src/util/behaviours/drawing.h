#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/ui/widgets.h"
#include "util/scene/parts.h"

/// Draws a chain of points as one line object for each step.
class GenerateLR : public Component {
public:
    /// Replaces the lines of the call before.
    void Print(std::span<const Vec2> my2DPoint);
    /// The line from point `startPos` to the next, which must exist.
    LineRenderer& DrawLine(std::span<const Vec2> my2DVec, std::size_t startPos) const;
    void Refresh();

    std::vector<Weak<Entity>> objes;
    /// At the start and at the end of each line.
    Vec2 width{1, 1};
    /// The parent of the lines.
    Weak<Entity> content;
};

/// Puts a particle system's renderer on a drawing layer.
class ParticleSortingLayer : public Component {
public:
    Weak<Renderer> particleSystem;
    std::string _sortingLayerName = "Default";

protected:
    void onStart() override;
};

/// Logs, every frame, how far its object is from another.
class DebugTwoDistance : public Component {
public:
    Weak<Entity> targetObject;

protected:
    void onUpdate() override;
};

class TintedPicture : public Picture {
public:
    using Picture::Picture;

    Property<Color> color{*this, "color", {1, 1, 1, 1}};
};

/// An aid for laying a scene out: collects the colours that are tried on a picture.
class ImageColorListSet : public Component {
public:
    /// Cuts towards zero.
    static float ToRoundDown(float fValue, int iDigits);

    /// One step while the scene is being laid out: if `set` is ticked, clears it and adds the picture's colour.
    void edit();
    const std::vector<Color>& ColorList() const { return colorList; }

    /// The picture of its own object when not set.
    Weak<TintedPicture> image;
    bool set = false;

protected:
    void onStart() override;

private:
    std::vector<Color> colorList;
};
