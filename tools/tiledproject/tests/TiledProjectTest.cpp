#include "TiledProject.h"

#include "FolderTmxSource.h"
#include "nimbus/tiled/TmxObjectValueMap.h"
#include "nimbus/tiled/TmxParser.h"
#include "play/stage/TiledMapLoader.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace aerilo::tiledproject {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TiledProjectTest, TheCommittedFilesAreWhatTheGamesTablesGive) {
    for (const ProjectFile& file : projectFiles()) {
        SCOPED_TRACE(file.path);
        EXPECT_EQ(readFile(std::string(AERILO_COMMITTED_STAGES) + "/" + file.path), file.text)
            << "write them again: build/default/tools/tiledproject/aerilo_tiledproject --out "
               "assets/stages";
    }
}

// The names the lists offer are the ones the game reads.
TEST(TiledProjectTest, EveryScriptKeyIsOneTheGameReads) {
    const std::string sources =
        readFile(std::string(AERILO_GAME_SOURCES) + "/play/stage/GameObject.cpp") +
        readFile(std::string(AERILO_GAME_SOURCES) + "/play/stage/StageLayer.cpp");
    for (const ScriptKey& key : scriptKeys()) {
        EXPECT_NE(sources.find("\"" + std::string(key.name) + "\""), std::string::npos) << key.name;
    }
}

// A map with one enemy from each template reads as the game wants it: the
// kind's type, its frame's size, a tile of the stage tileset and a script
// the game takes.
TEST(TiledProjectTest, EachTemplateMakesAnEnemyTheGameReads) {
    std::string objects;
    int id = 1;
    for (const EnemyKind& kind : enemyKinds()) {
        objects += "<object id=\"" + std::to_string(id) + "\" template=\"" + templatePath(kind) +
                   "\" x=\"" + std::to_string(80 * id) + "\" y=\"400\"/>\n";
        ++id;
    }
    const std::string map =
        R"(<map orientation="orthogonal" width="40" height="12" tilewidth="80" tileheight="80">
          <tileset firstgid="1" source="stage_tiles_1.tsx"/>
          <objectgroup name="enemy">)" +
        objects + "</objectgroup></map>";
    nimbus::test::LogCapture log;
    const stagecheck::FolderTmxSource files(AERILO_COMMITTED_STAGES, {AERILO_STAGE_RESOURCES});
    const std::optional<nimbus::TmxMap> parsed = nimbus::TmxParser(files).parseString(
        map, std::string(AERILO_COMMITTED_STAGES) + "/stage9_0.tmx");
    ASSERT_TRUE(parsed) << log.joined();
    const std::vector<nimbus::TmxObject>& enemies = parsed->findObjectGroup("enemy")->objects;
    ASSERT_EQ(enemies.size(), enemyKinds().size());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const EnemyKind& kind = enemyKinds()[i];
        SCOPED_TRACE(std::string(kind.typeName));
        const nimbus::ValueMap values = nimbus::makeTmxObjectValueMap(*parsed, enemies[i], 2.0f);
        EXPECT_EQ(values.at("type").asString(), kind.typeName);
        EXPECT_NE(findEnemyKind(values.at("type").asString()), nullptr);
        EXPECT_EQ(TiledMapLoader::getObjectGID(values),
                  static_cast<std::uint32_t>(ENEMY_TEMPLATE_TILE));
        EXPECT_GT(enemies[i].width, 0.0f);
        EXPECT_GT(enemies[i].height, 0.0f);
        EXPECT_EQ(TiledMapLoader::getObjectInfoValue(values, "ActionType", 0, false), 1);
        EXPECT_FLOAT_EQ(TiledMapLoader::getObjectInfoValue(values, "ActionDuration", 0.0f, true),
                        2.0f);
        EXPECT_FLOAT_EQ(TiledMapLoader::getObjectInfoValue(values, "anchor_x", 0.0f, true), 0.5f);
    }
}

} // namespace
} // namespace aerilo::tiledproject
