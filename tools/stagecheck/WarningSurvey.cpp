#include "WarningSurvey.h"

#include "HeadlessGame.h"
#include "StageSolver.h"
#include "nimbus/base/Log.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventListenerCustom.h"
#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsShapePolygon.h"
#include "play/GameEvents.h"
#include "play/stage/GameEnemy.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/StageLayer.h"
#include "play/stage/TiledMapLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <system_error>
#include <tuple>
#include <unistd.h>

namespace aerilo::stagecheck {

namespace {

namespace fs = std::filesystem;
using headless::HeadlessGame;

static_assert(HeadlessGame::STEP == 1.0f / WarningTimes::FRAMES_PER_SECOND);

// The stages' enemies draw no random numbers; only effects do.
constexpr std::uint32_t SURVEY_SEED = 1;
// Far longer than any stage takes to its goal.
constexpr std::uint64_t MAX_FRAMES = 60 * 60 * 10;

struct Span {
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();

    bool empty() const { return min > max; }
    void add(float x) {
        min = std::min(min, x);
        max = std::max(max, x);
    }
    bool overlaps(const Span& other) const {
        return !empty() && !other.empty() && min < other.max && max > other.min;
    }
};

bool overlaps(const nimbus::Rect& a, const nimbus::Rect& b) {
    return a.getMinX() < b.getMaxX() && a.getMaxX() > b.getMinX() && a.getMinY() < b.getMaxY() &&
           a.getMaxY() > b.getMinY();
}

// What is drawn of the enemy, the picture of its kind, in world space.
nimbus::Rect pictureOnScreen(const GameEnemy& enemy) {
    const nimbus::Node* picture = enemy.getDummy();
    if (!picture) {
        picture = &enemy;
    }
    const nimbus::Size size = picture->getContentSize();
    return picture->getNodeToWorldTransform().apply(
        nimbus::Rect(0.0f, 0.0f, size.width, size.height));
}

// The x its hit polygons cover in world space, where the collision test
// finds them: about the body's origin, turned by its angle (the body does not
// scale its shapes). Empty for an enemy without a body in the physics world,
// which nothing can hit.
Span hitPolygonsX(const GameEnemy& enemy) {
    Span span;
    const auto* body = enemy.getComponent<nimbus::PhysicsBody>();
    if (!body || !body->getWorld()) {
        return span;
    }
    const nimbus::Vec2 origin = body->getPosition();
    // Clockwise degrees to a counter-clockwise turn.
    const float angle = -body->getRotation() * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    for (const auto& shape : body->getShapes()) {
        const auto* polygon = dynamic_cast<const nimbus::PhysicsShapePolygon*>(shape.get());
        if (!polygon) {
            continue;
        }
        for (const nimbus::Vec2& point : polygon->getPoints()) {
            span.add(origin.x + point.x * cosine - point.y * sine);
        }
    }
    return span;
}

// The x the player's collision box covers in world space.
Span playerColumn(const StageLayer& stage) {
    Span span;
    if (const GamePlayer* player = stage.getPlayer()) {
        const nimbus::Rect box = player->getCollisionRect(false);
        span.add(stage.convertToWorldSpace(nimbus::Vec2(box.getMinX(), box.getMinY())).x);
        span.add(stage.convertToWorldSpace(nimbus::Vec2(box.getMaxX(), box.getMinY())).x);
    }
    return span;
}

struct Watched {
    // Kept so that no enemy made later takes a gone one's address.
    nimbus::RefPtr<GameEnemy> enemy;
    std::string file;
    std::optional<long> shown;
    std::optional<long> reached;
};

class Surveyor {
public:
    explicit Surveyor(const StageLayer& stage) : stage_(stage) {}

    void look(long frame, bool started) {
        const nimbus::Rect visible{nimbus::director().getVisibleOrigin(),
                                   nimbus::director().getVisibleSize()};
        const Span column = playerColumn(stage_);
        for (nimbus::Node* child : stage_.getChildren()) {
            auto* enemy = dynamic_cast<GameEnemy*>(child);
            if (!enemy || child->getName() != StageLayer::ENEMY_NAME) {
                continue;
            }
            Watched& watched = watched_[enemy];
            if (!watched.enemy) {
                watched.enemy = enemy;
                watched.file = stage_.getTiledMapName(child->getTag());
            }
            // Before the start nothing moves, however long the player waits:
            // the clock of an enemy shown then starts with the run.
            if (!watched.shown && started && overlaps(pictureOnScreen(*enemy), visible)) {
                watched.shown = frame;
            }
            if (!watched.reached && hitPolygonsX(*enemy).overlaps(column)) {
                watched.reached = frame;
            }
        }
    }

    // Every enemy that showed and reached the player's column, in the order
    // they showed (then by map and object). One that reached it unseen and
    // never showed came by off the screen, where the player cannot be.
    std::vector<WarningTimes::Sighting> sightings() const {
        std::vector<WarningTimes::Sighting> all;
        for (const auto& [address, watched] : watched_) {
            if (!watched.shown || !watched.reached) {
                continue;
            }
            const nimbus::ValueMap properties = watched.enemy->getCustomProperty();
            all.push_back({
                .file = watched.file,
                .object = TiledMapLoader::getObjectInfoValue(properties, "id", 0, false),
                .name = TiledMapLoader::getObjectInfoText(properties, "name"),
                .kind = TiledMapLoader::getObjectInfoText(properties, "type"),
                .shownFrame = *watched.shown,
                .reachedFrame = *watched.reached,
            });
        }
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            return std::tie(a.shownFrame, a.file, a.object) <
                   std::tie(b.shownFrame, b.file, b.object);
        });
        return all;
    }

private:
    const StageLayer& stage_;
    std::map<const GameEnemy*, Watched> watched_;
};

// The game's own log lines (its launch, the title's screenshot that a
// headless renderer cannot take) tell nothing of the stage, and would bury
// the checker's refusals on standard error.
class MutedLog {
public:
    MutedLog()
        : previous_(nimbus::Log::setSink(
              [](nimbus::LogPriority, const std::string&, const std::string&) {})) {}
    ~MutedLog() { nimbus::Log::setSink(previous_); }
    MutedLog(const MutedLog&) = delete;
    MutedLog& operator=(const MutedLog&) = delete;

private:
    nimbus::Log::Sink previous_;
};

// The physics library announces itself on standard output the first time a
// process makes a world; the checker's standard output is its figures.
class QuietStandardOutput {
public:
    QuietStandardOutput() {
        std::fflush(stdout);
        kept_ = ::dup(STDOUT_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (kept_ >= 0 && nowhere >= 0) {
            ::dup2(nowhere, STDOUT_FILENO);
        }
        if (nowhere >= 0) {
            ::close(nowhere);
        }
    }
    ~QuietStandardOutput() {
        std::fflush(stdout);
        if (kept_ >= 0) {
            ::dup2(kept_, STDOUT_FILENO);
            ::close(kept_);
        }
    }
    QuietStandardOutput(const QuietStandardOutput&) = delete;
    QuietStandardOutput& operator=(const QuietStandardOutput&) = delete;

private:
    int kept_ = -1;
};

class ScratchSaves {
public:
    ScratchSaves()
        : path_(fs::temp_directory_path() /
                ("aerilo-stagecheck-saves-" + std::to_string(::getpid()))) {}
    ~ScratchSaves() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

WarningTimes::Survey WarningSurvey::run(const fs::path& resources, int stage, PhoneShape shape) {
    WarningTimes::Survey survey;
    survey.shape = shape;
    const MutedLog muted;
    const QuietStandardOutput quiet;
    const ScratchSaves saves;
    HeadlessGame game(
        resources, saves.path(),
        nimbus::Size(static_cast<float>(shape.width), static_cast<float>(shape.height)),
        SURVEY_SEED);
    StageLayer* layer = game.launched() && game.startRun(stage) ? game.stage() : nullptr;
    if (!layer) {
        survey.problem = "the game cannot make the stage";
        return survey;
    }
    layer->setSurvey(true);

    std::optional<long> startFrame;
    nimbus::EventListenerCustom* startListener = gameEventListener(game_events::GAME_START, [&] {
        if (!startFrame) {
            // Told inside the frame that starts the run.
            startFrame = static_cast<long>(game.frameNumber());
        }
    });
    nimbus::director().getEventDispatcher().addEventListenerWithFixedPriority(startListener, 1);

    // Anywhere on the frame does: the tap only starts the run.
    const std::vector<nimbus::ReplayEvent> touches = stagesolve::StageSolver::startTouches(
        {static_cast<float>(shape.width) * 0.5f, static_cast<float>(shape.height) * 0.5f});
    Surveyor surveyor(*layer);
    std::size_t next = 0;
    while (game.outcome() == HeadlessGame::Outcome::Running && game.frameNumber() < MAX_FRAMES) {
        game.frameOf(touches, next);
        surveyor.look(static_cast<long>(game.frameNumber()), startFrame.has_value());
    }
    nimbus::director().getEventDispatcher().removeEventListener(startListener);

    if (game.outcome() != HeadlessGame::Outcome::Cleared) {
        survey.problem = game.outcome() == HeadlessGame::Outcome::Died
                             ? "the survey run ended before the goal"
                             : "the survey run did not reach the goal in " +
                                   std::to_string(MAX_FRAMES / 60) + " s";
        return survey;
    }
    survey.sightings = surveyor.sightings();
    return survey;
}

std::vector<WarningTimes::Survey> WarningSurvey::everyShape(const fs::path& resources, int stage) {
    std::vector<WarningTimes::Survey> surveys;
    for (const PhoneShape& shape : PHONE_SHAPES) {
        surveys.push_back(run(resources, stage, shape));
    }
    return surveys;
}

} // namespace aerilo::stagecheck
