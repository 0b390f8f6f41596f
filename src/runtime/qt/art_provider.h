#pragma once

#include <QQuickImageProvider>

/// Draws `image://art/NAME` from `assets/art/NAME.svg` at the size asked for.
/// In `image://art/NAME@RRGGBB`, that colour stands for the drawing's `currentColor`.
class ArtProvider : public QQuickImageProvider {
public:
    ArtProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
