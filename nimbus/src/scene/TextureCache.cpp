#include "nimbus/scene/TextureCache.h"

#include "nimbus/base/Log.h"
#include "nimbus/io/FileUtils.h"

namespace nimbus {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(filename);
    if (fullPath.empty()) {
        NIMBUS_LOG_ERROR("nimbus", "image '%s' not found", filename.c_str());
        return nullptr;
    }
    if (const auto found = textures_.find(fullPath); found != textures_.end()) {
        return found->second.get();
    }
    // Decoded when first drawn: only the atlases a run shows take memory.
    Texture2D* texture = Texture2D::createWithFile(fullPath, Texture2D::Decode::WHEN_NEEDED);
    if (texture) {
        textures_[fullPath] = texture;
    }
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(filename);
    const auto found = textures_.find(fullPath);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

} // namespace nimbus
