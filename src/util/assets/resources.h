#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "util/assets/texture.h"

class Entity;

/// Gives a new scene object its components.
using EntityTemplate = std::function<void(Entity&)>;

struct Asset {
    std::string name;
    std::variant<EntityTemplate, std::shared_ptr<Texture2D>, TextAsset> content;
};

/// Assets that code asks for by path.
namespace Resources {

/// In place of any at that path.
void define(const std::string& path, Asset asset);
/// Null when there is none.
const Asset* load(const std::string& path);

}  // namespace Resources

namespace Quill::ScriptableObject {

struct ObjectPool {
    std::vector<Asset> asset;

    /// The first texture of that name, or null.
    std::shared_ptr<Texture2D> GetTexture2D(const std::string& name) const;
};

struct TextAsset {
    std::vector<::TextAsset> asset;

    /// Decodes the first entry of that name; null when there is none.
    std::shared_ptr<Texture2D> GetTexture2D(const std::string& name) const;
};

}  // namespace Quill::ScriptableObject
