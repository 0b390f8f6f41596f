/*
 * Renders an SVG drawing into an image, recoloured if the id asks for it; a missing or invalid
 * drawing gives a null image.
 */
#include "runtime/qt/art_provider.h"

#include <QPainter>
#include <QSvgRenderer>

#include "runtime/files.h"

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const std::string name = id.section('@', 0, 0).toStdString();
    const auto source = Files::read(Files::asset("art/" + name + ".svg"));
    if (!source) return {};

    QByteArray svg = QByteArray::fromStdString(*source);
    if (id.contains('@')) svg.replace("currentColor", '#' + id.section('@', 1).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};

    *size = renderer.defaultSize();
    // `size` reports the drawing's own size, not the image's. A 100x50 drawing asked for at
    // 300x300 comes out 300x150.
    QImage image(requestedSize.isEmpty() ? *size : size->scaled(requestedSize, Qt::KeepAspectRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}
