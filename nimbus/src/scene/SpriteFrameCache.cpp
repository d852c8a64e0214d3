#include "nimbus/scene/SpriteFrameCache.h"

#include "nimbus/base/Log.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/io/PlistReader.h"
#include "nimbus/scene/TextureCache.h"
#include "scene/SpriteSheetReader.h"

#include <vector>

namespace nimbus {

namespace {

constexpr const char* TAG = "SpriteFrameCache";

Texture2D* loadPage(const std::string& sheetPath, const std::string& sheetName,
                    const std::string& textureFileName) {
    // FileUtils and the TextureCache say why; this says what it costs.
    const std::string texturePath =
        FileUtils::getInstance().fullPathFromRelativeFile(textureFileName, sheetPath);
    Texture2D* texture =
        texturePath.empty() ? nullptr : TextureCache::getInstance().addImage(texturePath);
    if (!texture) {
        NIMBUS_LOG_ERROR(TAG,
                         "sprite sheet '%s': image '%s' cannot be loaded; its frames keep their "
                         "sizes but show nothing",
                         sheetName.c_str(), textureFileName.c_str());
    }
    return texture;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    FileUtils& files = FileUtils::getInstance();
    const std::string sheetPath = files.fullPathForFilename(plist);
    if (sheetPath.empty()) {
        NIMBUS_LOG_ERROR(TAG, "sprite sheet '%s' not found", plist.c_str());
        return false;
    }
    if (loadedSheets_.contains(sheetPath)) {
        return true;
    }
    const std::optional<ValueMap> root = PlistReader::readFile(sheetPath);
    if (!root) {
        NIMBUS_LOG_ERROR(TAG, "sprite sheet '%s' is not a property list", plist.c_str());
        return false;
    }
    const SpriteSheetReader reader(plist);
    const std::optional<SpriteSheetReader::Sheet> sheet = reader.read(*root);
    if (!sheet) {
        return false;
    }
    Texture2D* texture = loadPage(sheetPath, plist, sheet->textureFileName);
    // The image itself is the last word on the page's size.
    if (texture && !reader.fitsPage(*sheet, Size(static_cast<float>(texture->getPixelsWide()),
                                                 static_cast<float>(texture->getPixelsHigh())))) {
        return false;
    }
    std::vector<std::pair<std::string, RefPtr<SpriteFrame>>> made;
    for (const SpriteSheetReader::Frame& entry : sheet->frames) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, entry.rect, entry.rotated,
                                                            entry.offset, entry.originalSize);
        if (!frame) {
            NIMBUS_LOG_ERROR(TAG, "sprite sheet '%s': frame '%s' has unusable geometry",
                             plist.c_str(), entry.name.c_str());
            return false;
        }
        made.emplace_back(entry.name, frame);
        for (const std::string& alias : entry.aliases) {
            made.emplace_back(alias, frame);
        }
    }
    for (auto& [name, frame] : made) {
        addSpriteFrame(frame.get(), name);
    }
    loadedSheets_.insert(sheetPath);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    const std::string sheetPath = FileUtils::getInstance().fullPathForFilename(plist);
    return !sheetPath.empty() && loadedSheets_.contains(sheetPath);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        return;
    }
    frames_[name] = frame;
    reportedMisses_.erase(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    if (found != frames_.end()) {
        return found->second.get();
    }
    if (reportedMisses_.insert(name).second) {
        NIMBUS_LOG_WARN(TAG, "no sprite frame named '%s'", name.c_str());
    }
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedSheets_.clear();
    reportedMisses_.clear();
}

} // namespace nimbus
