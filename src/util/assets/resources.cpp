#include "util/assets/resources.h"

#include <algorithm>
#include <map>

namespace {
std::map<std::string, Asset> assets;
}  // namespace

void Resources::define(const std::string& path, Asset asset) {
    assets.insert_or_assign(path, std::move(asset));
}

const Asset* Resources::load(const std::string& path) {
    const auto found = assets.find(path);
    return found == assets.end() ? nullptr : &found->second;
}

namespace Quill::ScriptableObject {

std::shared_ptr<Texture2D> ObjectPool::GetTexture2D(const std::string& name) const {
    for (const Asset& entry : asset) {
        const auto* texture = std::get_if<std::shared_ptr<Texture2D>>(&entry.content);
        if (texture && entry.name == name) return *texture;
    }
    return nullptr;
}

std::shared_ptr<Texture2D> TextAsset::GetTexture2D(const std::string& name) const {
    const auto found = std::ranges::find(asset, name, &::TextAsset::name);
    return found == asset.end() ? nullptr : TextureCustom::ToTexture2D(&*found, FilterMode::Trilinear);
}

}  // namespace Quill::ScriptableObject
