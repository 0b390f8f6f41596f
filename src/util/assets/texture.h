#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TextureFormat { RGBA32, ARGB32 };
enum class FilterMode { Point, Bilinear, Trilinear };

struct Texture2D {
    int width = 1, height = 1;
    TextureFormat format = TextureFormat::RGBA32;
    FilterMode filterMode = FilterMode::Bilinear;
    /// Row by row from the top, four bytes a pixel in the order that the format names.
    std::vector<std::uint8_t> pixels = {0, 0, 0, 0};
};

/// A block of bytes among the assets.
struct TextAsset {
    std::string name;
    std::string bytes;
};

/// Decodes PNG and JPEG. No bytes, or no asset, give null; bytes that are no image give one clear pixel.
namespace Quill::TextureCustom {

std::shared_ptr<Texture2D> BytesToTexture2D(std::string_view bytes, TextureFormat textureFormat, FilterMode filterMode);
std::shared_ptr<Texture2D> ToTexture2D(const TextAsset* textAsset, TextureFormat textureFormat, FilterMode filterMode);

// These four give RGBA.
std::shared_ptr<Texture2D> BytesToTexture2D(std::string_view bytes, FilterMode filterMode);
std::shared_ptr<Texture2D> ToTexture2D(const TextAsset* textAsset, FilterMode filterMode);
inline constexpr std::shared_ptr<Texture2D> (&TextAssetToTexture2D)(const TextAsset*, FilterMode) = ToTexture2D;
inline std::shared_ptr<Texture2D> BytesToTexture2D(const TextAsset* textAsset, FilterMode filterMode) {
    return ToTexture2D(textAsset, filterMode);
}

}  // namespace Quill::TextureCustom

namespace Quill::ByteCustom {

/// Always gives ARGB, whatever format is asked for.
std::shared_ptr<Texture2D> ToTexture2D(std::string_view bytes, TextureFormat textureFormat = TextureFormat::ARGB32,
                                       FilterMode filterMode = FilterMode::Trilinear);

}  // namespace Quill::ByteCustom
