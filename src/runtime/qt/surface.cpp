/*
 * Paints a rounded rectangle directly with the QPainter of Qt Quick's software renderer, which it
 * depends on. Changes of colour, radius, border or size request an update; that copies the item's
 * state into a render node, and painting reads only the copy.
 */
#include "runtime/qt/surface.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace {

struct SurfaceNode : QSGRenderNode {
    void render(const RenderState* state) override {
        if (state->clipRegion()->isEmpty()) return;
        auto& painter = *static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        // The region is in the window's coordinates, so it goes in before the transform.
        painter.setClipRegion(*state->clipRegion());
        painter.setTransform(matrix()->toTransform());
        painter.setOpacity(inheritedOpacity());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(fill);
        painter.setPen(outline);

        // A pen is centred on its path, so half its width goes inside. For a 100x40 box with
        // radius 30 and outline 4, the inset is 2 and the corner min(30, 50, 20) - 2 = 18.
        const qreal inset = outline.style() == Qt::NoPen ? 0 : outline.widthF() / 2;
        const qreal corner = std::min({radius, bounds.width() / 2, bounds.height() / 2}) - inset;
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), corner, corner);
    }

    // Promises the renderer that nothing is painted outside `rect()`, which the inset above
    // upholds.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    QQuickWindow* window = nullptr;
    QRectF bounds;
    QColor fill;
    QPen outline;
    qreal radius = 0;
};

}  // namespace

Surface::Surface() {
    setFlag(ItemHasContents);
    connect(this, &Surface::colorChanged, this, &Surface::update);
    connect(this, &Surface::radiusChanged, this, &Surface::update);
    connect(&border_, &SurfaceBorder::changed, this, &Surface::update);
}

QSGNode* Surface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The scene graph owns the node and passes it back on the next update, hence the release.
    auto* node = static_cast<SurfaceNode*>(old ? old : std::make_unique<SurfaceNode>().release());
    // A width of zero must become no pen at all, because QPen would draw it as a hairline.
    const bool outlined = border_.width > 0 && border_.color.alpha() > 0;
    node->window = window();
    node->bounds = boundingRect();
    node->fill = color_;
    node->outline = outlined ? QPen(border_.color, border_.width) : QPen(Qt::NoPen);
    node->radius = radius_;
    // The scene graph cannot see these fields change, so it has to be told to draw again.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

void Surface::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}
