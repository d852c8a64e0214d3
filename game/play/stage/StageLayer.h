#pragma once

#include "nimbus/base/Rect.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/Layer.h"

#include <array>
#include <string>

namespace nimbus {
class Sprite;
class TMXMapObjectGroup;
class TMXTiledMap;
} // namespace nimbus

namespace aerilo {

class GamePlayer;

// One stage while it is played: its maps side by side, the enemies, the goal,
// the best-score marker, the player and the dummy that flies it in. Once
// "gameStart" arrives it scrolls every frame, tests the player against deadly
// tiles and enemies, reports the score and ends the run with "gameEnd".
//
// Every size, offset and speed of a stage is multiplied by its stage scale,
// the visible height over the first map's height.
class StageLayer : public nimbus::Layer {
public:
    // Points per second before the stage scale: while waiting, and from the
    // start of a run.
    static constexpr float SCROLL_SPEED = 200.0f;
    static constexpr float SCROLL_SPEED__JET = 140.0f;
    static constexpr int TILEDMAP_COUNT = 9;
    // The name of every enemy child.
    static constexpr const char* ENEMY_NAME = "enemy";

    static StageLayer* create(int stage);
    using nimbus::Layer::init;
    virtual bool init(int stage);

    virtual int getStageNumber() const { return stageNumber_; }
    virtual bool getFlagStageScroll() const { return flagStageScroll_; }
    virtual bool getFlagStart() const { return flagStart_; }
    virtual bool getFlagGoal() const { return flagGoal_; }
    virtual bool getFlagBest() const { return flagBest_; }
    virtual float getScrollSpeed() const { return scrollSpeed_; }
    virtual nimbus::Vec2 getStartPos() const { return startPos_; }
    virtual nimbus::Vec2 getGoalPos() const { return goalPos_; }
    virtual float getStageScale() const { return stageScale_; }
    virtual bool isDummyPlayerFlying() const { return dummyPlayerFlying_; }
    virtual int getThroughStageIndex() const { return throughStageIndex_; }

    // The file name of map `index` of this stage, also the map child's name.
    std::string getTiledMapName(int index) const;
    nimbus::TMXTiledMap* getTiledMap(int index) const;

    GamePlayer* getPlayer() const;
    // A run needs a player; a stage without one (no start marker, or no
    // player picture) never starts.
    bool canStartRun() const;
    nimbus::Sprite* getGod() const;
    static nimbus::TMXMapObjectGroup* getEnemyGroup(const nimbus::TMXTiledMap* map);
    static nimbus::Vec2 getPlayerPositionFromTiledMap(const nimbus::TMXTiledMap* map);
    static nimbus::Vec2 getGoalPositionFromTiledMap(const nimbus::TMXTiledMap* map);

    // Adds the enemies of one map, tagged with its index; `start` sets them
    // moving at once.
    void initObjectEnemy(int index, nimbus::TMXTiledMap* map, bool start);
    void createBestScorePoint();
    // From the start position to the goal, horizontally.
    float getDistance() const;

    void update(float dt) override;
    void updateForStageScroll(float dt);
    void updateForCollision(float dt);
    void updateForScore(float dt);
    void gameEnd(bool cleared);

    // A survey run flies through everything: no deadly tile and no enemy ends
    // it, so it reaches the goal and shows every enemy of the stage. The stage
    // checker plays one to time how long each enemy is on the screen before it
    // can reach the player; nothing in play sets it.
    void setSurvey(bool survey) { survey_ = survey; }

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    StageLayer() = default;

private:
    void layOutMaps(const nimbus::Rect& visible);
    void placeGoal();
    void placePlayer(const nimbus::Rect& visible);
    void onGameStart();
    nimbus::Sprite* getDummy() const;
    void handOverFromDummy(GamePlayer* player);
    void activatePlayer();
    void followGoal(GamePlayer* player);
    void createNextEnemiesAndRemoveGone(const nimbus::Rect& visible);
    bool hitsDeadlyTile(const nimbus::Rect& body) const;
    bool hitsEnemy(const nimbus::Rect& body) const;
    // A child kept from when it was added, while it is still a child here.
    template <typename T> T* ifStillChild(const nimbus::RefPtr<T>& kept) const {
        return kept && kept->getParent() == this ? kept.get() : nullptr;
    }

    int stageNumber_ = 0;
    bool flagStageScroll_ = true;
    bool flagStart_ = false;
    bool flagGoal_ = false;
    bool flagBest_ = false;
    float scrollSpeed_ = SCROLL_SPEED;
    nimbus::Vec2 startPos_;
    nimbus::Vec2 goalPos_;
    float stageScale_ = 1.0f;
    bool dummyPlayerFlying_ = false;
    int throughStageIndex_ = 0;
    bool runEnded_ = false;
    bool survey_ = false;
    // Asked for several times a frame, so kept rather than looked up by
    // name; a slot is let go when its map scrolls away.
    std::array<nimbus::RefPtr<nimbus::TMXTiledMap>, TILEDMAP_COUNT> maps_;
    nimbus::RefPtr<GamePlayer> player_;
    nimbus::RefPtr<nimbus::Sprite> god_;
    nimbus::RefPtr<nimbus::Sprite> dummy_;
};

} // namespace aerilo
