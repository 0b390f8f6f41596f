/*
 * Checks image decoding, lookup by name in resource lists and the creation of files. The texture
 * tests share one tiny PNG held in memory, whose pixel bytes all differ within a pixel, so a
 * swapped channel shows. The file test works in a folder of its own under the temporary directory
 * and removes it at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "runtime/files.h"
#include "util/assets/file_custom.h"
#include "util/assets/resources.h"

namespace {

using namespace Quill;
using testing::ElementsAre;

/// Two pixels side by side, (1, 2, 3, 255) and (4, 5, 6, 128).
const std::string png = [] {
    constexpr char bytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08"
        "\x06\x00\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x60\x64\x62\xfe\xcf\xc2"
        "\xca\xd6\x00\x00\x05\xd7\x01\x95\xfa\x76\x67\x75\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The explicit length keeps the zero bytes inside the image, at which a plain conversion would
    // stop, and drops the one that ends the literal.
    return std::string(bytes, sizeof bytes - 1);
}();

TEST(Textures, AreDecodedInTheChannelOrderOfTheirFormat) {
    const auto rgba = TextureCustom::BytesToTexture2D(png, FilterMode::Point);
    EXPECT_EQ(rgba->width, 2);
    EXPECT_THAT(rgba->pixels, ElementsAre(1, 2, 3, 255, 4, 5, 6, 128));
    EXPECT_THAT(ByteCustom::ToTexture2D(png, TextureFormat::RGBA32)->pixels, ElementsAre(255, 1, 2, 3, 128, 4, 5, 6));
    EXPECT_EQ(ByteCustom::ToTexture2D(""), nullptr);
    // Only empty input gives null; bytes that are no image still give a texture, one pixel wide.
    EXPECT_EQ(ByteCustom::ToTexture2D("no image")->width, 1);
}

TEST(Textures, ListsGiveTheFirstOfThatName) {
    const auto texture = std::make_shared<Texture2D>();
    // The first "a" is a text, so the lookup has to pass over it and go on to the texture.
    const ScriptableObject::ObjectPool pool{{{"a", TextAsset{}}, {"a", texture}}};
    EXPECT_EQ(pool.GetTexture2D("a"), texture);
    EXPECT_EQ(pool.GetTexture2D("b"), nullptr);

    const ScriptableObject::TextAsset encoded{{{"a", png}, {"a", "no image"}}};
    // Width 2 proves that the first entry was decoded, as the second would give 1.
    EXPECT_EQ(encoded.GetTexture2D("a")->width, 2);
}

TEST(FileCreation, MakesFoldersAndEmptiesOnlyWhenForced) {
    // The process number keeps test runs side by side out of each other's folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("marrowgate-files-" + std::to_string(getpid()));
    const auto file = folder / "a/b/notes.txt";
    *FileCustom::Create(file, false) << "kept";
    FileCustom::Create(file, false);
    EXPECT_EQ(Files::read(file), "kept");
    FileCustom::Create(file);
    EXPECT_EQ(Files::read(file), "");

    EXPECT_FALSE(FileCustom::Create(""));
    EXPECT_THROW(FileCustom::Create(folder), std::filesystem::filesystem_error);
    std::filesystem::remove_all(folder);
}

}  // namespace
