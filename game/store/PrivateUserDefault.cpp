#include "store/PrivateUserDefault.h"

#include "nimbus/base/Log.h"
#include "nimbus/io/UserDefault.h"
#include "store/IntegerFormat.h"

#include <cstddef>

namespace aerilo {

namespace {

constexpr const char* TAG = "PrivateUserDefault";
constexpr const char* KEY_PREFIX = "Aerilo";

constexpr const char* SOUND = "Sound";
constexpr const char* PLAY_COUNT = "playCount";
constexpr const char* LAST_VIEW_DATE_MORE_APPS = "LastViewDateMoreApps";
constexpr const char* ALL_CLEARED_CHECK = "AllClearedCheck";
constexpr const char* CURRENT_STAGE = "CurrentStageNumber";
constexpr const char* UNLOCKED_STAGE = "UnlockedStageNumber";
constexpr const char* SELECTION_MODE = "SelectionSceneMode";
constexpr const char* NORMAL_BEST_SCORE = "BestScore_StageNumber_%d";
constexpr const char* PREMIUM_BEST_SCORE = "BestScore_StageNumber_Premium_%d";

constexpr bool DEFAULT_SOUND = true;
constexpr int DEFAULT_PLAY_COUNT = 0;
constexpr int DEFAULT_LAST_VIEW_DATE_MORE_APPS = 0;
constexpr int DEFAULT_ALL_CLEARED_CHECK = 0;
constexpr int DEFAULT_CURRENT_STAGE = 1;
constexpr int DEFAULT_UNLOCKED_STAGE = 3;
constexpr int DEFAULT_SELECTION_MODE = 0;
constexpr std::int64_t DEFAULT_BEST_SCORE = 0;

nimbus::UserDefault& store() {
    return nimbus::UserDefault::getInstance();
}

// The empty key is what getKeyName gives for a format it cannot fill (and
// logs); it names no entry, so it reads as the default and is never written.
bool isKey(const std::string& key) {
    return !key.empty();
}

std::string bestScoreKey(const char* format, int stage, int rank) {
    const std::string name = PrivateUserDefault::getKeyName(format, stage);
    return isKey(name) ? name + "_" + std::to_string(rank) : name;
}

} // namespace

std::string PrivateUserDefault::getKeyName(const std::string& name) {
    return std::string(KEY_PREFIX) + "_" + name;
}

std::string PrivateUserDefault::getKeyName(const std::string& format, int number) {
    std::string problem;
    const std::optional<std::string> name = IntegerFormat::fill(format, number, problem);
    if (!name) {
        NIMBUS_LOG_ERROR(TAG, "no key for the format \"%s\": it holds %s", format.c_str(),
                         problem.c_str());
        return {};
    }
    return getKeyName(*name);
}

bool PrivateUserDefault::getValue(const std::string& key, bool defaultValue) {
    if (!isKey(key)) {
        return defaultValue;
    }
    return store().getBoolForKey(key, defaultValue);
}

int PrivateUserDefault::getValue(const std::string& key, int defaultValue) {
    if (!isKey(key)) {
        return defaultValue;
    }
    return store().getIntegerForKey(key, defaultValue);
}

std::int64_t PrivateUserDefault::getValue(const std::string& key, std::int64_t defaultValue) {
    if (!isKey(key)) {
        return defaultValue;
    }
    // Checked first so that a default beyond 32 bits comes back whole.
    if (!store().isKeyExist(key)) {
        return defaultValue;
    }
    return store().getIntegerForKey(key, static_cast<std::int32_t>(defaultValue));
}

float PrivateUserDefault::getValue(const std::string& key, float defaultValue) {
    if (!isKey(key)) {
        return defaultValue;
    }
    return store().getFloatForKey(key, defaultValue);
}

std::string PrivateUserDefault::getValue(const std::string& key, const std::string& defaultValue) {
    if (!isKey(key)) {
        return defaultValue;
    }
    return store().getStringForKey(key, defaultValue);
}

std::string PrivateUserDefault::getValue(const std::string& key, const char* defaultValue) {
    return getValue(key, std::string(defaultValue ? defaultValue : ""));
}

void PrivateUserDefault::setValue(const std::string& key, bool value) {
    if (!isKey(key)) {
        return;
    }
    store().setBoolForKey(key, value);
    store().flush();
}

void PrivateUserDefault::setValue(const std::string& key, int value) {
    if (!isKey(key)) {
        return;
    }
    store().setIntegerForKey(key, value);
    store().flush();
}

void PrivateUserDefault::setValue(const std::string& key, std::int64_t value) {
    // Wraps to the low 32 bits (well defined since C++20).
    setValue(key, static_cast<std::int32_t>(value));
}

void PrivateUserDefault::setValue(const std::string& key, float value) {
    if (!isKey(key)) {
        return;
    }
    store().setFloatForKey(key, value);
    store().flush();
}

void PrivateUserDefault::setValue(const std::string& key, const std::string& value) {
    if (!isKey(key)) {
        return;
    }
    store().setStringForKey(key, value);
    store().flush();
}

void PrivateUserDefault::setValue(const std::string& key, const char* value) {
    setValue(key, std::string(value ? value : ""));
}

bool PrivateUserDefault::getSound() {
    return getValue(getKeyName(SOUND), DEFAULT_SOUND);
}

void PrivateUserDefault::setSound(bool sound) {
    setValue(getKeyName(SOUND), sound);
}

int PrivateUserDefault::getPlayCount() {
    return getValue(getKeyName(PLAY_COUNT), DEFAULT_PLAY_COUNT);
}

void PrivateUserDefault::setPlayCount(int count) {
    setValue(getKeyName(PLAY_COUNT), count);
}

int PrivateUserDefault::getLastViewDateMoreApps() {
    return getValue(getKeyName(LAST_VIEW_DATE_MORE_APPS), DEFAULT_LAST_VIEW_DATE_MORE_APPS);
}

void PrivateUserDefault::setLastViewDateMoreApps(int seconds) {
    setValue(getKeyName(LAST_VIEW_DATE_MORE_APPS), seconds);
}

int PrivateUserDefault::getAllClearedCheck() {
    return getValue(getKeyName(ALL_CLEARED_CHECK), DEFAULT_ALL_CLEARED_CHECK);
}

void PrivateUserDefault::setAllClearedCheck(int check) {
    setValue(getKeyName(ALL_CLEARED_CHECK), check);
}

int PrivateUserDefault::getCurrentStage() {
    return getValue(getKeyName(CURRENT_STAGE), DEFAULT_CURRENT_STAGE);
}

void PrivateUserDefault::setCurrentStage(int stage) {
    setValue(getKeyName(CURRENT_STAGE), stage);
}

int PrivateUserDefault::getUnlockedStage() {
    return getValue(getKeyName(UNLOCKED_STAGE), DEFAULT_UNLOCKED_STAGE);
}

void PrivateUserDefault::setUnlockedStage(int stage) {
    setValue(getKeyName(UNLOCKED_STAGE), stage);
}

int PrivateUserDefault::getSelectionMode() {
    return getValue(getKeyName(SELECTION_MODE), DEFAULT_SELECTION_MODE);
}

void PrivateUserDefault::setSelectionMode(int mode) {
    setValue(getKeyName(SELECTION_MODE), mode);
}

std::int64_t PrivateUserDefault::getNormalStageBestScore(int stage, int rank) {
    return getValue(bestScoreKey(NORMAL_BEST_SCORE, stage, rank), DEFAULT_BEST_SCORE);
}

void PrivateUserDefault::setNormalStageBestScore(int stage, int rank, std::int64_t score) {
    setValue(bestScoreKey(NORMAL_BEST_SCORE, stage, rank), score);
}

std::int64_t PrivateUserDefault::getPremiumStageBestScore(int stage, int rank) {
    return getValue(bestScoreKey(PREMIUM_BEST_SCORE, stage, rank), DEFAULT_BEST_SCORE);
}

void PrivateUserDefault::setPremiumStageBestScore(int stage, int rank, std::int64_t score) {
    setValue(bestScoreKey(PREMIUM_BEST_SCORE, stage, rank), score);
}

} // namespace aerilo
