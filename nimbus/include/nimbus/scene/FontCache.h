#pragma once

#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/BMFontConfiguration.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace nimbus {

class TrueTypeFace;
class TrueTypeFont;

// The fonts labels draw with, each read once: bitmap fonts by file, TrueType
// fonts by file and pixel size, all sizes of a file sharing one opened face. Files are named as
// FileUtils resolves them. The director empties it when it goes.
class FontCache {
public:
    static FontCache& getInstance();

    // nullptr, with a logged error, when the font cannot be had.
    BMFontConfiguration* getBMFont(const std::string& fntFile);
    std::shared_ptr<TrueTypeFont> getTrueTypeFont(const std::string& fontFile, int pixelSize);
    // Reads and opens a TrueType file ahead of its first label, which would
    // otherwise read the whole file in the frame that shows it. False (logged)
    // when the font cannot be had.
    bool preloadTrueTypeFace(const std::string& fontFile);

    void removeAllFonts();

private:
    FontCache() = default;

    // The opened file at `fullPath`, opened now if it was not; nullptr when it cannot be.
    std::shared_ptr<TrueTypeFace> faceAt(const std::string& fullPath);

    std::unordered_map<std::string, RefPtr<BMFontConfiguration>> bmFonts_;
    std::map<std::pair<std::string, int>, std::shared_ptr<TrueTypeFont>> trueTypeFonts_;
    std::unordered_map<std::string, std::shared_ptr<TrueTypeFace>> trueTypeFaces_;
};

} // namespace nimbus
