#pragma once

#include <QColor>
#include <QQuickItem>

/// The outline of a `Surface`.
class SurfaceBorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(qreal width MEMBER width NOTIFY changed)

public:
    QColor color = Qt::transparent;
    qreal width = 1;

Q_SIGNALS:
    void changed();
};

/// A rounded rectangle that is sharp at any scale. The software renderer pieces Qt's own together from corner
/// images made at the design size, which blur and leave seams once the window is resized.
class Surface : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(SurfaceBorder* border READ border CONSTANT)

public:
    Surface();

    SurfaceBorder* border() { return &border_; }

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QColor color_ = Qt::transparent;
    qreal radius_ = 0;
    SurfaceBorder border_;
};
