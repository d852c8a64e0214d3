// A template that carries its own tileset hands it to the map once, however
// many objects are made from it, and every one of those objects counts its gid
// in that one copy.
#include "TmxFixtureTest.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nimbus::test {
namespace {

using TmxTemplateTilesetTest = TmxFixtureTest;

constexpr int OBJECTS_PER_TEMPLATE = 1000;

// A template holding tile `tileId` of a two-tile tileset named `tilesetName`,
// written into the tileset itself rather than a .tsx file.
void writeTemplate(const std::string& path, const std::string& tilesetName, int tileId) {
    std::ofstream(path) << R"(<?xml version="1.0" encoding="UTF-8"?>
<template>
 <tileset firstgid="1" name=")"
                        << tilesetName
                        << R"(" tilewidth="40" tileheight="40" tilecount="2" columns="2">
  <image source="coins.png" width="80" height="40"/>
 </tileset>
 <object type="coin" gid=")"
                        << (1 + tileId) << R"(" width="40" height="40"/>
</template>)";
}

// A map with one tileset of its own (gids 1..3) and OBJECTS_PER_TEMPLATE
// objects from each template.
std::string mapUsing(const std::vector<std::string>& templates) {
    std::ostringstream xml;
    xml << R"(<map orientation="orthogonal" width="2" height="2" tilewidth="40" tileheight="40">
  <tileset firstgid="1" name="own" tilewidth="40" tileheight="40" tilecount="3" columns="3">
    <image source="own.png" width="120" height="40"/></tileset>
  <objectgroup name="coins">)";
    int id = 1;
    for (const std::string& name : templates) {
        for (int i = 0; i < OBJECTS_PER_TEMPLATE; ++i, ++id) {
            xml << "<object id=\"" << id << "\" template=\"" << name << "\" x=\"" << i
                << "\" y=\"0\"/>";
        }
    }
    xml << "</objectgroup></map>";
    return xml.str();
}

TEST_F(TmxTemplateTilesetTest, EachTemplatesTilesetJoinsTheMapOnce) {
    const TempDirectory stage("nimbus-tmx-template-tileset");
    const std::string folder = stage.withSlash();
    FileUtils::getInstance().setResourceRoot(folder);
    std::ofstream(folder + "coins.png") << "not read";
    std::ofstream(folder + "own.png") << "not read";
    // Two templates whose tilesets look alike: each is still its own.
    writeTemplate(folder + "coin.tx", "coins", 1);
    writeTemplate(folder + "gem.tx", "coins", 0);

    // One parser for two maps: the second map, though its templates are
    // already read, gets the tilesets too.
    const TmxParser parser;
    for (const char* file : {"a.tmx", "b.tmx"}) {
        SCOPED_TRACE(file);
        const std::optional<TmxMap> map =
            parser.parseString(mapUsing({"coin.tx", "gem.tx"}), folder + file);
        ASSERT_TRUE(map) << log_.joined();
        EXPECT_TRUE(log_.lines().empty()) << log_.joined();

        // The map's own set, then one copy for each template, in the order met.
        ASSERT_EQ(map->tilesets.size(), 3u);
        EXPECT_EQ(map->tilesets[1].name, "coins");
        EXPECT_EQ(map->tilesets[1].firstGid, 4u);
        EXPECT_EQ(map->tilesets[2].name, "coins");
        EXPECT_EQ(map->tilesets[2].firstGid, 6u);

        const std::vector<TmxObject>& objects = map->findObjectGroup("coins")->objects;
        ASSERT_EQ(objects.size(), 2u * OBJECTS_PER_TEMPLATE);
        const auto expectTile = [&](const TmxObject& object, std::uint32_t gid,
                                    const TmxTileset& tileset, std::uint32_t tileId) {
            SCOPED_TRACE(object.id);
            EXPECT_EQ(object.gid, gid);
            EXPECT_EQ(map->findTileset(object.gid), &tileset);
            EXPECT_EQ(object.gid - tileset.firstGid, tileId);
        };
        for (int i = 0; i < OBJECTS_PER_TEMPLATE; ++i) {
            expectTile(objects[i], 5u, map->tilesets[1], 1u);
            expectTile(objects[OBJECTS_PER_TEMPLATE + i], 6u, map->tilesets[2], 0u);
        }
    }
}

} // namespace
} // namespace nimbus::test
