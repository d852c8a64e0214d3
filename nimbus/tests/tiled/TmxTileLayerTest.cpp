#include "TmxFixtureTest.h"
#include "nimbus/tiled/TmxGid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nimbus::test {
namespace {

constexpr std::uint8_t H = TmxGid::FLIP_HORIZONTAL;
constexpr std::uint8_t V = TmxGid::FLIP_VERTICAL;
constexpr std::uint8_t D = TmxGid::FLIP_DIAGONAL;

// The layers every file under encodings/ holds (see make_fixtures.py).
const std::vector<std::uint32_t> BLOCK_IDS = {1, 2, 0, 5, 8, 0, 3, 4, 6, 0, 7, 1, 1, 0, 2};
// The hexagonal bit on tile 7 (bottom-left) is dropped.
const std::vector<std::uint8_t> BLOCK_FLIPS = {0, 0, 0, H, 0, 0, V, D, H | V | D, 0, 0, 0, 0, 0, 0};
const std::vector<std::uint32_t> THORNY_IDS = {0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 0, 4, 0, 4, 0};

class TmxEncodingTest : public TmxFixtureTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(TmxEncodingTest, LoadsTheSameTilesAndFlips) {
    const std::optional<TmxMap> map = load("encodings/map_" + GetParam() + ".tmx");
    ASSERT_TRUE(map) << log_.joined();
    EXPECT_TRUE(log_.lines().empty()) << log_.joined();
    EXPECT_EQ(map->width, 5);
    EXPECT_EQ(map->height, 3);
    EXPECT_EQ(map->properties.at("stage").asInt(), 1);
    ASSERT_EQ(map->tileLayers.size(), 2u);
    const TmxTileLayer& block = map->tileLayers[0];
    EXPECT_EQ(block.name, "block");
    EXPECT_EQ(block.tileIds, BLOCK_IDS);
    EXPECT_EQ(block.tileFlips, BLOCK_FLIPS);
    const TmxTileLayer& thorny = map->tileLayers[1];
    EXPECT_EQ(thorny.name, "thorny_path");
    EXPECT_EQ(thorny.tileIds, THORNY_IDS);
    EXPECT_EQ(thorny.tileFlips, std::vector<std::uint8_t>(15, 0));
}

INSTANTIATE_TEST_SUITE_P(AllLayerFormats, TmxEncodingTest,
                         ::testing::Values("csv", "base64", "zlib", "gzip", "zstd", "xml"),
                         [](const auto& info) { return info.param; });

using TmxTileLayerTest = TmxFixtureTest;

TEST_F(TmxTileLayerTest, CellLookupsCountRowsFromTheTopAndStopAtTheEdges) {
    const std::optional<TmxMap> map = load("encodings/map_csv.tmx");
    ASSERT_TRUE(map) << log_.joined();
    const TmxTileLayer* block = map->findTileLayer("block");
    ASSERT_NE(block, nullptr);
    struct Case {
        int column;
        int row;
        std::uint32_t id;
        std::uint8_t flips;
    };
    for (const Case& c : {Case{3, 0, 5, H}, Case{4, 0, 8, 0}, Case{3, 1, 6, H | V | D},
                          Case{0, 2, 7, 0}, Case{4, 2, 2, 0}, Case{-1, 0, 0, 0}, Case{5, 0, 0, 0},
                          Case{0, -1, 0, 0}, Case{0, 3, 0, 0}}) {
        EXPECT_EQ(block->tileIdAt(c.column, c.row), c.id) << c.column << "," << c.row;
        EXPECT_EQ(block->tileFlipsAt(c.column, c.row), c.flips) << c.column << "," << c.row;
    }
    EXPECT_EQ(map->findTileLayer("none"), nullptr);
}

// A wide layer of long empty runs, as stage maps are: 24 cells a row (three
// times eight), a whole empty row, then runs of every length up to a row
// and more, crossing row ends, between tiles of one and of ten digits
// (flagged gids).
constexpr int WIDE = 24;
constexpr int ROWS = 6;

std::vector<std::uint32_t> wideLayerGids() {
    constexpr std::uint32_t FLIPPED = 0x80000000u;
    std::vector<std::uint32_t> gids(WIDE, 0u);
    for (std::uint32_t run = 0; gids.size() < WIDE * ROWS; ++run) {
        gids.insert(gids.end(), run % 29, 0u);
        gids.push_back(run % 3 == 0 ? (1 + run % 8) | FLIPPED : 1 + run % 8);
    }
    gids.resize(WIDE * ROWS);
    gids.back() = 0;
    return gids;
}

std::string wideLayerMap(const std::string& csv) {
    return R"(<map orientation="orthogonal" width="24" height="6" tilewidth="80" tileheight="80">
        <tileset firstgid="1" name="t" tilewidth="80" tileheight="80" tilecount="8" columns="4">
        <image source="tiles.png" width="320" height="160"/></tileset>
        <layer name="wide" width="24" height="6"><data encoding="csv">)" +
           csv + "</data></layer></map>";
}

// Rows as Tiled writes them (a comma and a line break after each but the
// last), or with other spacing.
std::string wideLayerCsv(const std::vector<std::uint32_t>& gids, const std::string& comma,
                         const std::string& rowEnd) {
    std::string csv = rowEnd;
    for (std::size_t i = 0; i < gids.size(); ++i) {
        csv += std::to_string(gids[i]);
        if (i + 1 < gids.size()) {
            csv += comma;
            csv += (i + 1) % WIDE == 0 ? rowEnd : "";
        }
    }
    return csv + rowEnd;
}

TEST_F(TmxTileLayerTest, CsvReadsEveryCellOfLongEmptyRuns) {
    const std::vector<std::uint32_t> gids = wideLayerGids();
    std::vector<std::uint32_t> ids;
    std::vector<std::uint8_t> flips;
    for (const std::uint32_t gid : gids) {
        ids.push_back(TmxGid::tileId(gid));
        flips.push_back(TmxGid::flips(gid));
    }
    struct Layout {
        const char* comma;
        const char* rowEnd;
    };
    for (const Layout layout : {Layout{",", "\n"}, Layout{",", "\r\n"}, Layout{", ", " \n "},
                                Layout{",", ""}, Layout{" , ", "\t"}}) {
        const std::string csv = wideLayerCsv(gids, layout.comma, layout.rowEnd);
        const std::optional<TmxMap> map = loadString(wideLayerMap(csv));
        ASSERT_TRUE(map) << csv << "\n" << log_.joined();
        EXPECT_EQ(map->tileLayers[0].tileIds, ids) << csv;
        EXPECT_EQ(map->tileLayers[0].tileFlips, flips) << csv;
    }

    const std::string empty = wideLayerCsv(std::vector<std::uint32_t>(WIDE * ROWS, 0), ",", "\n");
    struct Bad {
        std::string csv;
        const char* error;
    };
    for (const Bad& bad :
         {Bad{empty + ",0", "CSV data holds more than the 144 tiles"},
          Bad{empty.substr(0, empty.size() - 3), "data holds 143 tiles"},
          Bad{"0,0,0,0,0,0,0,0,x" + empty.substr(16), "CSV data has a bad value \"x\" at tile 8"},
          Bad{"0,0,0,0,0,0,0,0,\n\n,0" + empty.substr(17),
              "CSV data has a bad value \"\" at tile 8"}}) {
        const LogCapture log;
        EXPECT_FALSE(loadString(wideLayerMap(bad.csv))) << bad.csv;
        EXPECT_TRUE(log.hasError(bad.error)) << bad.csv << "\n" << log.joined();
    }
}

} // namespace
} // namespace nimbus::test
