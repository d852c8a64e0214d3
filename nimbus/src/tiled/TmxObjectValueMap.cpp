#include "nimbus/tiled/TmxObjectValueMap.h"

#include <string>
#include <utility>

namespace nimbus {

namespace {

ValueMap withAttributes(ValueMap values, const TmxMap& map, const TmxObject& object,
                        float contentScaleFactor) {
    const float mapHeight = static_cast<float>(map.pixelHeight());
    // The same rule for tile objects, whose y is their bottom edge: y + height
    // then lands on their lower-left corner, which is where the game puts them.
    values.insert_or_assign("x", Value(object.x / contentScaleFactor));
    values.insert_or_assign("y",
                            Value((mapHeight - object.y - object.height) / contentScaleFactor));
    values.insert_or_assign("width", Value(object.width / contentScaleFactor));
    values.insert_or_assign("height", Value(object.height / contentScaleFactor));
    if (object.isTile()) {
        values.insert_or_assign("gid", Value(std::to_string(object.gid)));
    }
    values.insert_or_assign("type", Value(object.type));
    values.insert_or_assign("name", Value(object.name));
    values.insert_or_assign("id", Value(object.id));
    values.insert_or_assign("rotation", Value(object.rotation));
    if (object.shape == TmxObject::Shape::RECTANGLE) {
        return values;
    }
    values.insert_or_assign("shape", Value(TmxObject::shapeName(object.shape)));
    if (!object.points.empty()) {
        ValueVector points;
        points.reserve(object.points.size());
        for (const TmxObject::Point& point : object.points) {
            // From the object's TMX position, which is ("x", "y" + "height"), y up.
            ValueMap corner;
            corner.insert_or_assign("x", Value(point.x / contentScaleFactor));
            corner.insert_or_assign("y", Value(-point.y / contentScaleFactor));
            points.emplace_back(std::move(corner));
        }
        values.insert_or_assign("points", Value(std::move(points)));
    }
    if (object.shape == TmxObject::Shape::TEXT) {
        values.insert_or_assign("text", Value(object.text));
    }
    return values;
}

} // namespace

ValueMap makeTmxObjectValueMap(const TmxMap& map, const TmxObject& object,
                               float contentScaleFactor) {
    return withAttributes(object.properties, map, object, contentScaleFactor);
}

ValueMap makeTmxObjectValueMap(const TmxMap& map, TmxObject&& object, float contentScaleFactor) {
    return withAttributes(std::move(object.properties), map, object, contentScaleFactor);
}

} // namespace nimbus
