#include "TmxFixtureTest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include <zstd.h>

namespace nimbus::test {
namespace {

struct BadFile {
    const char* file;
    const char* error;
    // The file the error names, when not the map itself.
    const char* named = nullptr;
};

std::ostream& operator<<(std::ostream& out, const BadFile& bad) {
    return out << bad.file;
}

class TmxBadFileTest : public TmxFixtureTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(TmxBadFileTest, GivesNoMapAndSaysWhy) {
    EXPECT_FALSE(load(GetParam().file));
    EXPECT_TRUE(log_.hasError(GetParam().error)) << log_.joined();
    const char* named = GetParam().named ? GetParam().named : GetParam().file;
    EXPECT_TRUE(log_.hasError(named)) << "the error names " << named << "\n" << log_.joined();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, TmxBadFileTest,
    ::testing::Values(
        BadFile{"bad/malformed.tmx", "malformed XML at line 13: Start-end tags mismatch"},
        BadFile{"bad/unknown_encoding.tmx", "layer \"block\": unknown encoding \"base32\""},
        BadFile{"bad/unknown_compression.tmx", "unknown compression \"lzma\""},
        BadFile{"bad/wrong_length.tmx", "data holds 14 tiles, expected 5 x 3 = 15"},
        BadFile{"bad/wrong_length_base64.tmx", "data holds 16 tiles, expected 5 x 3 = 15"},
        BadFile{"bad/wrong_length_gzip.tmx", "data holds 14 tiles, expected 5 x 3 = 15"},
        BadFile{"bad/corrupt_zlib.tmx", "zlib data is corrupt"},
        BadFile{"bad/zlib_bomb.tmx", "zlib data unpacks to more than the 60 bytes"},
        BadFile{"bad/zstd_bomb.tmx", "zstd data unpacks to more than the 60 bytes"},
        BadFile{"bad/gid_beyond_tilesets.tmx", "tile (4, 2) has gid 9, beyond every tileset"},
        BadFile{"bad/tileset_escapes_root.tmx",
                "source \"../../outside.tsx\" lies outside the resources root"},
        BadFile{"bad/image_escapes_root.tmx",
                "image \"../../outside.png\" lies outside the resources root"},
        BadFile{"bad/tileset_image_escapes_root.tmx",
                "image \"../../outside.png\" lies outside the resources root",
                "bad/escaping_image.tsx"},
        BadFile{"bad/missing_image.tmx", "image file \"no_such_image.png\" not found"},
        BadFile{"bad/missing_tileset.tmx", "source file \"no_such_tileset.tsx\" not found"},
        BadFile{"bad/isometric.tmx", "orientation \"isometric\" is not supported"},
        BadFile{"no_such_map.tmx", "map \"no_such_map.tmx\" not found"}),
    [](const auto& info) {
        std::string name = info.param.file;
        name = name.substr(name.find('/') + 1);
        name = name.substr(0, name.find('.'));
        return name;
    });

// The rest of what can be wrong, each a small map held in a string.
struct BadXml {
    const char* name;
    std::string xml;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const BadXml& bad) {
    return out << bad.name;
}

const std::string SIZE = R"(width="5" height="3" tilewidth="80" tileheight="80")";
const std::string TILESET =
    R"(<tileset firstgid="1" name="tiles" tilewidth="80" tileheight="80" tilecount="8"
                columns="4"><image source="tiles.png" width="320" height="160"/></tileset>)";

std::string mapXml(const std::string& attributes, const std::string& body) {
    return R"(<?xml version="1.0"?><map orientation="orthogonal" )" + attributes + ">" + body +
           "</map>";
}
std::string layerXml(const std::string& data, const std::string& attributes = "") {
    return R"(<layer name="block" width="5" height="3" )" + attributes + ">" + data + "</layer>";
}
std::string csvXml(const std::string& values) {
    return R"(<data encoding="csv">)" + values + "</data>";
}
const std::string CSV = "1,2,0,5,8,0,3,4,6,0,7,1,1,0,2";
std::string objectXml(const std::string& attributes, const std::string& properties = "") {
    return R"(<objectgroup name="enemy"><object id="1" )" + attributes + "><properties>" +
           properties + "</properties></object></objectgroup>";
}
std::string propertyXml(const std::string& type, const std::string& value) {
    return R"(<property name="p" type=")" + type + R"(" value=")" + value + R"("/>)";
}
std::string nestedClassXml(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) {
        xml += R"(<property name="c" type="class"><properties>)";
    }
    for (int i = 0; i < depth; ++i) {
        xml += "</properties></property>";
    }
    return xml;
}

using TmxInlineMapTest = TmxFixtureTest;

class TmxBadXmlTest : public TmxFixtureTest, public ::testing::WithParamInterface<BadXml> {};

TEST_P(TmxBadXmlTest, GivesNoMapAndSaysWhy) {
    EXPECT_FALSE(loadString(GetParam().xml));
    EXPECT_TRUE(log_.hasError(GetParam().error)) << log_.joined();
}

TEST_F(TmxInlineMapTest, TheMapTheBadCasesStartFromLoads) {
    const std::optional<TmxMap> map =
        loadString(mapXml(SIZE, TILESET + layerXml(csvXml(CSV)) + objectXml(R"(gid="8")")));
    ASSERT_TRUE(map) << log_.joined();
    EXPECT_EQ(map->tileLayers[0].tileIdAt(4, 0), 8u);
}

// Whole numbers take a shorter road than other numbers: both must read a
// text as the general float reading does, and refuse what it refuses.
TEST_F(TmxInlineMapTest, ObjectNumbersReadAsWritten) {
    struct Case {
        const char* text;
        float value;
    };
    for (const Case c :
         {Case{"720", 720.0f}, Case{"-0", -0.0f}, Case{"007", 7.0f}, Case{"-240", -240.0f},
          Case{"1234567", 1234567.0f}, Case{"-123456", -123456.0f}, Case{"16777217", 16777216.0f},
          Case{"12.5", 12.5f}, Case{"1e3", 1000.0f}}) {
        const std::optional<TmxMap> map = loadString(
            mapXml(SIZE, TILESET + objectXml(std::string(R"(gid="8" x=")") + c.text + R"(")")));
        ASSERT_TRUE(map) << c.text << "\n" << log_.joined();
        const float x = map->objectGroups[0].objects[0].x;
        EXPECT_EQ(x, c.value) << c.text;
        EXPECT_EQ(std::signbit(x), std::signbit(c.value)) << c.text;
    }
    for (const char* bad : {"+5", "-", "5x", "", "--1", "1-"}) {
        const LogCapture log;
        EXPECT_FALSE(
            loadString(mapXml(SIZE, TILESET + objectXml(std::string(R"(x=")") + bad + R"(")"))))
            << bad;
        EXPECT_TRUE(log.hasError("is not a number")) << bad << "\n" << log.joined();
    }
}

std::string base64Of(const std::vector<std::uint8_t>& bytes) {
    constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group = (group << 8) | (k < count ? bytes[i + k] : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            text += k <= count ? digits[(group >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return text;
}

// A layer of empty cells as Tiled writes it with zstd: a few bytes whatever its size.
std::string emptyZstdLayer(int width, int height) {
    const std::vector<std::uint8_t> cells(std::size_t(width) * std::size_t(height) * 4, 0);
    std::vector<std::uint8_t> packed(ZSTD_compressBound(cells.size()));
    packed.resize(ZSTD_compress(packed.data(), packed.size(), cells.data(), cells.size(), 3));
    return R"(<layer name="l" width=")" + std::to_string(width) + R"(" height=")" +
           std::to_string(height) + R"("><data encoding="base64" compression="zstd">)" +
           base64Of(packed) + "</data></layer>";
}

// Each layer keeps to the layer limit; together they may not pass the map's.
TEST_F(TmxInlineMapTest, AllLayersTogetherKeepToOneBudget) {
    const std::string size = R"(width="4096" height="4096" tilewidth="80" tileheight="80")";
    const std::string wholeBudget = emptyZstdLayer(4096, 4095) + emptyZstdLayer(4096, 1);
    const std::optional<TmxMap> full = loadString(mapXml(size, TILESET + wholeBudget));
    ASSERT_TRUE(full) << log_.joined();
    EXPECT_EQ(full->tileLayers.size(), 2u);

    EXPECT_FALSE(loadString(mapXml(size, TILESET + wholeBudget + emptyZstdLayer(1, 1))));
    EXPECT_TRUE(log_.hasError("layer \"l\": 1 x 1 tiles take the map's layers past the 16777216 "
                              "tiles (64 MB of tile data) a map may hold"))
        << log_.joined();
}

INSTANTIATE_TEST_SUITE_P(
    Strings, TmxBadXmlTest,
    ::testing::Values(
        BadXml{"Empty", "", "malformed XML at line 1: No document element found"},
        BadXml{"NotAMap", TILESET, "the root element is <tileset>, not <map>"},
        BadXml{"Infinite", mapXml(SIZE + R"( infinite="1")", TILESET),
               "infinite maps are not supported"},
        BadXml{"NoSize", mapXml(R"(tilewidth="80" tileheight="80")", TILESET),
               "width, height, tilewidth and tileheight are required"},
        BadXml{"SizeNotANumber", mapXml(R"(width="5x" height="3" tilewidth="80")", ""),
               "map: width=\"5x\" is not an integer"},
        BadXml{"HugeLayer",
               mapXml(SIZE, TILESET + R"(<layer name="l" width="100000" height="100000">)" +
                                csvXml("1") + "</layer>"),
               "100000 x 100000 tiles is more than the 16777216 a layer may hold"},
        BadXml{"NoData", mapXml(SIZE, TILESET + layerXml("")), "layer \"block\": no <data>"},
        BadXml{"CsvBadValue", mapXml(SIZE, TILESET + layerXml(csvXml("1,2,x" + CSV.substr(5)))),
               "CSV data has a bad value \"x\" at tile 2"},
        BadXml{"CsvTooLong", mapXml(SIZE, TILESET + layerXml(csvXml(CSV + ",1"))),
               "CSV data holds more than the 15 tiles of the layer"},
        BadXml{"CsvGidTooLarge",
               mapXml(SIZE, TILESET + layerXml(csvXml("4294967296," + CSV.substr(2)))),
               "bad value \"4294967296\" at tile 0"},
        BadXml{"CompressedCsv",
               mapXml(SIZE, TILESET + layerXml(R"(<data encoding="csv" compression="zlib">)" + CSV +
                                               "</data>")),
               "compression \"zlib\" needs base64 encoding"},
        BadXml{"NotBase64",
               mapXml(SIZE, TILESET + layerXml(R"(<data encoding="base64">AAAA*AAA</data>)")),
               "data is not valid base64"},
        BadXml{"TooManyTileElements",
               mapXml(R"(width="1" height="1" tilewidth="80" tileheight="80")",
                      TILESET + R"(<layer name="l"><data><tile gid="1"/><tile/></data></layer>)"),
               "data holds more than the 1 tiles of the layer"},
        BadXml{"ChunkedData",
               mapXml(SIZE, TILESET + layerXml(R"(<data encoding="csv"><chunk/></data>)")),
               "data in chunks belongs to infinite maps"},
        BadXml{"LayerOpacityNotANumber",
               mapXml(SIZE, TILESET + layerXml(csvXml(CSV), R"(opacity="half")")),
               "layer \"block\": opacity=\"half\" is not a number"},
        BadXml{"ObjectGidBeyondTilesets", mapXml(SIZE, TILESET + objectXml(R"(gid="2147483657")")),
               "object 1 has gid 2147483657 (tile 9), beyond every tileset"},
        BadXml{"MissingTemplate", mapXml(SIZE, TILESET + objectXml(R"(template="enemy.tx")")),
               "object 1: template file \"enemy.tx\" not found"},
        BadXml{"TemplateNotATemplate",
               mapXml(SIZE, TILESET + objectXml(R"(template="tilesets/terrain.tsx")")),
               "the root element is <tileset>, not <template>"},
        BadXml{"PolygonPointNotXY", mapXml(SIZE, TILESET + R"(<objectgroup name="g"><object id="3">
                          <polygon points="0,0 10;5"/></object></objectgroup>)"),
               "object 3: polygon point \"10;5\" is not written x,y"},
        BadXml{"GroupsNestedTooDeep",
               mapXml(
                   SIZE,
                   TILESET +
                       [] {
                           std::string groups;
                           for (int i = 0; i < 1000; ++i) {
                               groups.insert(0, "<group>");
                               groups += "</group>";
                           }
                           return groups;
                       }()),
               "group layers nested deeper than 32"},
        BadXml{"GroupOpacityNotANumber",
               mapXml(SIZE, TILESET + R"(<group name="g" opacity="most"/>)"),
               "group \"g\": opacity=\"most\" is not a number"},
        BadXml{"TransNotAColour",
               mapXml(SIZE, R"(<tileset firstgid="1" name="t" tilewidth="80" tileheight="80"
                        tilecount="8"><image source="tiles.png" trans="pink"/></tileset>)"),
               "trans=\"pink\" is not a colour written rrggbb"},
        BadXml{"ObjectXNotANumber", mapXml(SIZE, TILESET + objectXml(R"(x="12px")")),
               "object 1: x=\"12px\" is not a number"},
        BadXml{"UnknownPropertyType",
               mapXml(SIZE, TILESET + objectXml("", propertyXml("vector", "1,2"))),
               "unknown property type \"vector\""},
        BadXml{"IntPropertyNotAnInt",
               mapXml(SIZE, TILESET + objectXml("", propertyXml("int", "3.5"))),
               "property \"p\": value \"3.5\" is not an int"},
        BadXml{"FloatPropertyNotAFloat",
               mapXml(SIZE, TILESET + objectXml("", propertyXml("float", "fast"))),
               "value \"fast\" is not a float"},
        BadXml{"BoolPropertyNotABool",
               mapXml(SIZE, TILESET + objectXml("", propertyXml("bool", "yes"))),
               "value \"yes\" is not a bool"},
        BadXml{"ClassesNestedTooDeep",
               mapXml(SIZE, TILESET + objectXml("", nestedClassXml(100000))),
               "class properties nested deeper than 32"},
        BadXml{"PropertyWithoutName",
               mapXml(SIZE, "<properties><property value=\"1\"/></properties>" + TILESET),
               "property without a name"},
        BadXml{"NoFirstGid", mapXml(SIZE, R"(<tileset tilewidth="80" tileheight="80" tilecount="8">
                                <image source="tiles.png"/></tileset>)"),
               "tileset: no firstgid"},
        BadXml{"FirstGidZero", mapXml(SIZE, R"(<tileset firstgid="0" tilewidth="80" tileheight="80"
                                tilecount="8"><image source="tiles.png"/></tileset>)"),
               "firstgid=\"0\" is not a gid from 1 to 268435455"},
        BadXml{"TilesetWithoutImage",
               mapXml(SIZE, R"(<tileset firstgid="1" tilewidth="80" tileheight="80"
                                tilecount="8"/>)"),
               "no <image>: tilesets of single images are not supported"},
        BadXml{"TilesetSizeFromAFileThatIsNoPicture",
               mapXml(SIZE, R"(<tileset firstgid="1" name="t" tilewidth="80" tileheight="80"
                        columns="4"><image source="node/not_an_image.png"/></tileset>)"),
               "tileset \"t\": image \"node/not_an_image.png\" gives no size and is not a PNG, "
               "GIF, BMP or JPEG picture whose size can be read"},
        BadXml{"TilesetRunsPastTheLastGid",
               mapXml(SIZE, R"(<tileset firstgid="268435450" tilewidth="80" tileheight="80"
                                tilecount="8"><image source="tiles.png"/></tileset>)"),
               "8 tiles from gid 268435450 run past the last gid 268435455"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nimbus::test
