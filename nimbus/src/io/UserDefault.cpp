#include "nimbus/io/UserDefault.h"

#include "io/LogClip.h"
#include "io/UserDefaultFile.h"
#include "nimbus/base/Log.h"
#include "nimbus/base/TextParsing.h"
#include "nimbus/io/AtomicFileWriter.h"
#include "nimbus/io/FileUtils.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace nimbus {

namespace fs = std::filesystem;

namespace {

constexpr const char* TAG = "UserDefault";
// Damaged files kept aside: a second one must not take the first away, and
// a store damaged at every start must not fill the folder.
constexpr int DAMAGED_COPIES = 3;

std::optional<double> numberOf(const Value& value) {
    switch (value.getType()) {
    case Value::Type::BOOLEAN:
    case Value::Type::INTEGER:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        return value.asDouble();
    case Value::Type::STRING:
        return parseWholeNumber<double>(value.asString());
    default:
        return std::nullopt;
    }
}

std::optional<int> intOf(double number) {
    const double truncated = std::trunc(number);
    if (!(truncated >= std::numeric_limits<int>::min() &&
          truncated <= std::numeric_limits<int>::max())) {
        return std::nullopt; // NaN, infinities and numbers out of range
    }
    return static_cast<int>(truncated);
}

// Out of float range becomes an infinity of the same sign, as IEEE would
// round it, without the undefined narrowing.
float floatOf(double number) {
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
        return number > 0 ? std::numeric_limits<float>::infinity()
                          : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(number);
}

bool holdsNul(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        return std::nullopt;
    }
    return text;
}

// "<file>.damaged" for the newest copy, then "<file>.damaged.1" and on.
fs::path damagedCopy(const fs::path& path, int age) {
    fs::path copy = path;
    copy += ".damaged";
    if (age > 0) {
        copy += "." + std::to_string(age);
    }
    return copy;
}

// Frees the newest copy's name: the oldest copy goes and each other one moves
// one older. Copies that are missing are simply not moved.
void makeRoomForDamagedCopy(const fs::path& path) {
    std::error_code ignored;
    fs::remove(damagedCopy(path, DAMAGED_COPIES - 1), ignored);
    for (int age = DAMAGED_COPIES - 2; age >= 0; --age) {
        fs::rename(damagedCopy(path, age), damagedCopy(path, age + 1), ignored);
    }
}

UserDefault* sharedInstance = nullptr;

} // namespace

UserDefault& UserDefault::getInstance() {
    // A plain pointer, never destroyed at exit: the destructor may flush and
    // log, which must not run after the log itself is gone.
    if (sharedInstance == nullptr) {
        sharedInstance =
            new UserDefault(FileUtils::getInstance().getWritablePath() + "UserDefault.xml");
    }
    return *sharedInstance;
}

const UserDefault* UserDefault::findInstance() {
    return sharedInstance;
}

void UserDefault::destroyInstance() {
    delete sharedInstance;
    sharedInstance = nullptr;
}

UserDefault::UserDefault(std::string filePath) : filePath_(std::move(filePath)) {
    load();
}

UserDefault::~UserDefault() {
    if (dirty_) {
        flush();
    }
}

void UserDefault::load() {
    const fs::path path(filePath_);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        return; // a first start
    }
    std::string failure = "not a readable file";
    std::optional<UserDefaultFile::Entries> entries;
    if (std::optional<std::string> text = readFile(path)) {
        entries = UserDefaultFile::decode(*text, failure);
    }
    if (entries) {
        entries_ = std::move(*entries);
        return;
    }
    makeRoomForDamagedCopy(path);
    const fs::path aside = damagedCopy(path, 0);
    fs::rename(path, aside, error);
    if (error) {
        NIMBUS_LOG_ERROR(TAG,
                         "store '%s' is damaged (%s) and cannot be moved aside (%s); "
                         "starting from defaults",
                         filePath_.c_str(), failure.c_str(), error.message().c_str());
    } else {
        NIMBUS_LOG_ERROR(TAG, "store '%s' is damaged (%s); kept as '%s', starting from defaults",
                         filePath_.c_str(), failure.c_str(), aside.c_str());
    }
}

const Value* UserDefault::find(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void UserDefault::set(const std::string& key, Value value) {
    // The file format ends strings at a NUL byte; refusing keeps what is
    // stored from being cut short without a word.
    if (holdsNul(key) || (value.getType() == Value::Type::STRING && holdsNul(value.asString()))) {
        NIMBUS_LOG_ERROR(TAG, "not storing key '%s': keys and strings cannot hold NUL bytes",
                         clippedForLog(key).c_str());
        return;
    }
    entries_.insert_or_assign(key, std::move(value));
    dirty_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Value* value = find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (value->getType() == Value::Type::STRING) {
        const std::string text = value->asString();
        if (text == "true" || text == "false") {
            return text == "true";
        }
    }
    const std::optional<double> number = numberOf(*value);
    return number ? *number != 0.0 : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Value* value = find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (value->getType() == Value::Type::INTEGER) {
        return value->asInt();
    }
    const std::optional<double> number = numberOf(*value);
    const std::optional<int> whole = number ? intOf(*number) : std::nullopt;
    return whole.value_or(defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const Value* value = find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (value->getType() == Value::Type::FLOAT) {
        return value->asFloat();
    }
    const std::optional<double> number = numberOf(*value);
    return number ? floatOf(*number) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Value* value = find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    return numberOf(*value).value_or(defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    const Value* value = find(key);
    return value == nullptr ? defaultValue : value->asString();
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, Value(value));
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, Value(value));
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, Value(value));
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, Value(value));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, Value(value));
}

bool UserDefault::isKeyExist(const std::string& key) const {
    return find(key) != nullptr;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (entries_.erase(key) > 0) {
        dirty_ = true;
    }
}

bool UserDefault::flush() {
    if (flushGroups_ > 0) {
        flushHeld_ = true;
        return true;
    }
    // The file already holds every value: a write, made durable, would only
    // cost time.
    if (!dirty_) {
        return true;
    }
    std::string failure;
    if (!AtomicFileWriter::write(filePath_, UserDefaultFile::encode(entries_), failure)) {
        NIMBUS_LOG_ERROR(TAG, "flush failed, the file keeps the last flush: %s", failure.c_str());
        lastFlushFailed_ = true;
        return false;
    }
    dirty_ = false;
    lastFlushFailed_ = false;
    return true;
}

UserDefault::FlushGroup::FlushGroup(UserDefault& store) : store_(&store) {
    ++store_->flushGroups_;
}

UserDefault::FlushGroup::~FlushGroup() {
    finish();
}

bool UserDefault::FlushGroup::finish() {
    if (!store_) {
        return true;
    }
    UserDefault& store = *store_;
    store_ = nullptr;
    if (--store.flushGroups_ > 0 || !store.flushHeld_) {
        return true;
    }
    store.flushHeld_ = false;
    return store.flush();
}

} // namespace nimbus
