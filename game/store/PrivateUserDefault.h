#pragma once

#include <cstdint>
#include <string>

namespace aerilo {

// The game's saved progress: rankings, unlocked stages, the all-cleared
// marker, the play count and the last visit to the maker's app list. It lives
// in the engine's shared store under keys that all start with "Aerilo_".
// Nothing is cached and every write is flushed at once, so a crash after a
// setter returns loses nothing.
class PrivateUserDefault {
public:
    PrivateUserDefault() = delete;

    // "Aerilo_" followed by `name`.
    static std::string getKeyName(const std::string& name);
    // As above, with the name made from `format`, a printf-style format of one
    // int ("BestScore_StageNumber_%d", "Slot%03d", "Hex%x"; see IntegerFormat).
    // A format it cannot fill is logged and gives the empty key.
    static std::string getKeyName(const std::string& format, int number);

    // Each reads the entry of its own type, or gives the default when the key
    // is missing or empty. The setters write nothing under the empty key.
    static bool getValue(const std::string& key, bool defaultValue);
    static int getValue(const std::string& key, int defaultValue);
    // The store has no 64-bit entry: these live in 32-bit integer entries and
    // come back sign-extended.
    static std::int64_t getValue(const std::string& key, std::int64_t defaultValue);
    static float getValue(const std::string& key, float defaultValue);
    static std::string getValue(const std::string& key, const std::string& defaultValue);
    // Without it a literal default would pick the bool overload.
    static std::string getValue(const std::string& key, const char* defaultValue);

    // Each writes the entry and flushes the store.
    static void setValue(const std::string& key, bool value);
    static void setValue(const std::string& key, int value);
    // Keeps the low 32 bits; scores never need more.
    static void setValue(const std::string& key, std::int64_t value);
    static void setValue(const std::string& key, float value);
    static void setValue(const std::string& key, const std::string& value);
    // Without it a literal would be stored as the bool true.
    static void setValue(const std::string& key, const char* value);

    static bool getSound();
    static void setSound(bool sound);
    static int getPlayCount();
    static void setPlayCount(int count);
    // Seconds since the epoch; 0 for never.
    static int getLastViewDateMoreApps();
    static void setLastViewDateMoreApps(int seconds);
    static int getAllClearedCheck();
    static void setAllClearedCheck(int check);
    static int getCurrentStage();
    static void setCurrentStage(int stage);
    static int getUnlockedStage();
    static void setUnlockedStage(int stage);
    static int getSelectionMode();
    static void setSelectionMode(int mode);

    // Rank 1 is the best. Any stage and rank name a key of their own; 0 when
    // nothing was stored.
    static std::int64_t getNormalStageBestScore(int stage, int rank);
    static void setNormalStageBestScore(int stage, int rank, std::int64_t score);
    static std::int64_t getPremiumStageBestScore(int stage, int rank);
    static void setPremiumStageBestScore(int stage, int rank, std::int64_t score);
};

} // namespace aerilo
