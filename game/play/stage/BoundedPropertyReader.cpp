#include "play/stage/BoundedPropertyReader.h"

#include "nimbus/base/Log.h"
#include "play/stage/TiledMapLoader.h"

#include <algorithm>
#include <cmath>

namespace aerilo {

namespace {

constexpr const char* TAG = "MapObject";

} // namespace

float BoundedPropertyReader::seconds(const std::string& key) const {
    return bounded(key, 0.0f, MAX_SECONDS);
}

float BoundedPropertyReader::points(const std::string& key) const {
    return bounded(key, -MAX_POINTS, MAX_POINTS);
}

float BoundedPropertyReader::degrees(const std::string& key) const {
    return bounded(key, -MAX_DEGREES, MAX_DEGREES);
}

float BoundedPropertyReader::anchor(const std::string& key, float absent) const {
    return bounded(key, MIN_ANCHOR, MAX_ANCHOR, absent);
}

float BoundedPropertyReader::extent(const std::string& key) const {
    return bounded(key, 0.0f, MAX_POINTS);
}

int BoundedPropertyReader::whole(const std::string& key, int low, int high,
                                 const char* what) const {
    const int value = TiledMapLoader::getObjectInfoValue(properties_, key, 0, false);
    const int kept = std::clamp(value, low, high);
    if (kept != value) {
        NIMBUS_LOG_ERROR(TAG, "%s: %s is %d, outside %d to %d (%s); %d taken", objectName().c_str(),
                         key.c_str(), value, low, high, what, kept);
    }
    return kept;
}

int BoundedPropertyReader::choice(const std::string& key) const {
    return TiledMapLoader::getObjectInfoValue(properties_, key, 0, false);
}

void BoundedPropertyReader::refuse(const std::string& key, int value, const char* why) const {
    NIMBUS_LOG_ERROR(TAG, "%s: %s is %d, %s", objectName().c_str(), key.c_str(), value, why);
}

float BoundedPropertyReader::bounded(const std::string& key, float low, float high,
                                     float absent) const {
    const float value = TiledMapLoader::getObjectInfoValue(properties_, key, absent, false);
    if (!std::isfinite(value)) {
        NIMBUS_LOG_ERROR(TAG, "%s: %s is \"%s\", not a finite number; %g taken",
                         objectName().c_str(), key.c_str(),
                         TiledMapLoader::getObjectInfoText(properties_, key).c_str(),
                         static_cast<double>(absent));
        return absent;
    }
    const float kept = std::clamp(value, low, high);
    if (kept != value) {
        NIMBUS_LOG_ERROR(TAG, "%s: %s is %g, outside %g to %g; %g taken", objectName().c_str(),
                         key.c_str(), static_cast<double>(value), static_cast<double>(low),
                         static_cast<double>(high), static_cast<double>(kept));
    }
    return kept;
}

std::string BoundedPropertyReader::objectName() const {
    const std::string type = TiledMapLoader::getObjectInfoText(properties_, "type");
    const std::string id = TiledMapLoader::getObjectInfoText(properties_, "id");
    return (source_.empty() ? std::string() : source_ + ": ") + "map object " +
           (id.empty() ? std::string("without id") : id) + " (type \"" + type + "\")";
}

} // namespace aerilo
