#include "util/assets/texture.h"

#include <QImage>
#include <algorithm>

namespace Quill {

std::shared_ptr<Texture2D> TextureCustom::BytesToTexture2D(std::string_view bytes, TextureFormat textureFormat,
                                                           FilterMode filterMode) {
    constexpr int bytesPerPixel = 4;
    if (bytes.empty()) return nullptr;
    auto texture = std::make_shared<Texture2D>(Texture2D{.format = textureFormat, .filterMode = filterMode});
    const QImage image = QImage::fromData(QByteArrayView(bytes)).convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) return texture;

    texture->width = image.width();
    texture->height = image.height();
    texture->pixels.assign(image.constBits(), image.constBits() + image.sizeInBytes());
    if (textureFormat == TextureFormat::ARGB32) {
        for (auto pixel = texture->pixels.begin(); pixel != texture->pixels.end(); pixel += bytesPerPixel) {
            std::rotate(pixel, pixel + bytesPerPixel - 1, pixel + bytesPerPixel);
        }
    }
    return texture;
}

std::shared_ptr<Texture2D> TextureCustom::ToTexture2D(const TextAsset* textAsset, TextureFormat textureFormat,
                                                      FilterMode filterMode) {
    return textAsset ? BytesToTexture2D(textAsset->bytes, textureFormat, filterMode) : nullptr;
}

std::shared_ptr<Texture2D> TextureCustom::BytesToTexture2D(std::string_view bytes, FilterMode filterMode) {
    return BytesToTexture2D(bytes, TextureFormat::RGBA32, filterMode);
}

std::shared_ptr<Texture2D> TextureCustom::ToTexture2D(const TextAsset* textAsset, FilterMode filterMode) {
    return ToTexture2D(textAsset, TextureFormat::RGBA32, filterMode);
}

std::shared_ptr<Texture2D> ByteCustom::ToTexture2D(std::string_view bytes, TextureFormat, FilterMode filterMode) {
    return TextureCustom::BytesToTexture2D(bytes, TextureFormat::ARGB32, filterMode);
}

}  // namespace Quill
