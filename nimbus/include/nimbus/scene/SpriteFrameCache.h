#pragma once

#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace nimbus {

// The named frames of every atlas loaded so far. Game code names pictures by
// frame name ("main_player_up_1.png"), never by file.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Adds the frames of a sprite-sheet property list found through FileUtils;
    // its image (the metadata's textureFileName, or the sheet's name with
    // ".png", relative to the sheet's folder) goes through the TextureCache.
    // A sheet is read once: asking again does nothing. A malformed sheet adds
    // nothing and gives false, with a logged error. An image that cannot be
    // loaded is logged too, but the frames are added with their sizes, so
    // logic that only measures them still works.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // A later frame of the same name replaces the earlier one.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr for a name no loaded sheet has, with a warning once per name:
    // a missing frame leaves a hole on screen, but callers may go on.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Forgets every frame and every sheet read.
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_set<std::string> loadedSheets_;
    mutable std::unordered_set<std::string> reportedMisses_;
};

} // namespace nimbus
