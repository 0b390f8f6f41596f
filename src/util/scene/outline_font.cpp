/*
 * Keeps shifted copies of a text mesh behind it as an outline. Initialize makes the slots; Refresh
 * fills the empty ones, brings the main text's values into each copy and finally spreads them by
 * size. Colour and size can also be changed alone, without a Refresh.
 */
#include "util/scene/outline_font.h"

#include "runtime/world.h"
#include "util/scene/entity_custom.h"

namespace Quill {

OutlineFont::Outline::Outline(TextMesh* mesh, Vec3 base, Vec3 offset) : textMesh(mesh), center(base), gap(offset) {
    // Starts on the centre; the full offset stays in gap for setSize to scale.
    setGap({});
}

void OutlineFont::Outline::setCenter(Vec3 base) {
    center = base;
    setGap(gap);
}

void OutlineFont::Outline::setGap(Vec3 offset) const {
    if (textMesh) textMesh->entity().transform.position = center + offset;
}

void OutlineFont::Outline::Destroy() const {
    if (textMesh) EntityCustom::Destroy(&textMesh->entity());
}

void OutlineFont::Initialize() {
    if (!textMesh) return;
    if (outline.empty()) outline.resize(Gap.size());
    Refresh();
}

void OutlineFont::Refresh() {
    if (!textMesh) return;
    setColor(color);
    for (std::size_t i = 0; i < std::min(outline.size(), Gap.size()); ++i) {
        // Also true when a copy's mesh has been destroyed elsewhere, since the handle is weak.
        if (!outline[i] || !outline[i]->textMesh) {
            outline[i].emplace(&World::addNamed<TextMesh>("Outline " + std::to_string(i)), Vec3(), Gap[i]);
        }
        follow(*outline[i]->textMesh);
    }
    // Has to come last, because follow resets each copy's transform. With size 0.1, an offset of
    // -0.75 becomes -0.075.
    setSize(size);
}

void OutlineFont::follow(TextMesh& copy) const {
    Entity& object = copy.entity();
    object.setParent(&textMesh->entity());
    object.transform = {};

    const auto* front = textMesh->entity().get<Renderer>();
    Renderer& renderer = object.get<Renderer>() ? *object.get<Renderer>() : object.add<Renderer>();
    renderer.material = material;
    renderer.sortingOrder = (front ? front->sortingOrder : 0) - 1;
    // Assigns the text values alone; the rest of the copy's component is untouched.
    static_cast<TextMeshValues&>(copy) = *textMesh;
}

void OutlineFont::setSize(float offsetScale) {
    size = offsetScale;
    if (!textMesh) return;
    for (const auto& copy : outline) {
        if (copy) copy->setGap(copy->Gap() * size);
    }
}

void OutlineFont::setColor(::Color outlineColor) {
    color = outlineColor;
    // Without any slots, as before Initialize, the material keeps its colour and only the value is
    // remembered.
    if (material && !outline.empty()) material->color = color;
    for (const auto& copy : outline) {
        if (copy && copy->textMesh) copy->textMesh->color = color;
    }
}

}  // namespace Quill
