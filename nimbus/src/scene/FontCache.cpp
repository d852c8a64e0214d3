#include "nimbus/scene/FontCache.h"

#include "TrueTypeFont.h"
#include "nimbus/base/Log.h"
#include "nimbus/io/FileUtils.h"

namespace nimbus {

namespace {
constexpr const char* LOG_TAG = "nimbus";

// The font's full path, or empty (logged) when the resources hold no such file.
std::string findTrueTypeFile(const std::string& fontFile) {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(fontFile);
    if (fullPath.empty()) {
        NIMBUS_LOG_ERROR(LOG_TAG, "font '%s' not found", fontFile.c_str());
    }
    return fullPath;
}

} // namespace

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

BMFontConfiguration* FontCache::getBMFont(const std::string& fntFile) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(fntFile);
    if (fullPath.empty()) {
        NIMBUS_LOG_ERROR(LOG_TAG, "BMFont '%s' not found", fntFile.c_str());
        return nullptr;
    }
    if (const auto found = bmFonts_.find(fullPath); found != bmFonts_.end()) {
        return found->second.get();
    }
    BMFontConfiguration* font = BMFontConfiguration::createWithFile(fullPath);
    if (font) {
        bmFonts_[fullPath] = font;
    }
    return font;
}

std::shared_ptr<TrueTypeFont> FontCache::getTrueTypeFont(const std::string& fontFile,
                                                         int pixelSize) {
    const std::string fullPath = findTrueTypeFile(fontFile);
    if (fullPath.empty()) {
        return nullptr;
    }
    const auto key = std::make_pair(fullPath, pixelSize);
    if (const auto found = trueTypeFonts_.find(key); found != trueTypeFonts_.end()) {
        return found->second;
    }
    std::shared_ptr<TrueTypeFont> font = TrueTypeFont::withFace(faceAt(fullPath), pixelSize);
    if (font) {
        trueTypeFonts_[key] = font;
    }
    return font;
}

bool FontCache::preloadTrueTypeFace(const std::string& fontFile) {
    const std::string fullPath = findTrueTypeFile(fontFile);
    return !fullPath.empty() && faceAt(fullPath) != nullptr;
}

std::shared_ptr<TrueTypeFace> FontCache::faceAt(const std::string& fullPath) {
    std::shared_ptr<TrueTypeFace>& face = trueTypeFaces_[fullPath];
    if (!face) {
        face = TrueTypeFace::open(fullPath);
    }
    return face;
}

void FontCache::removeAllFonts() {
    bmFonts_.clear();
    trueTypeFonts_.clear();
    trueTypeFaces_.clear();
}

} // namespace nimbus
