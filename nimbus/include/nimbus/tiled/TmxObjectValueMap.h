#pragma once

#include "nimbus/base/Value.h"
#include "nimbus/tiled/TmxMap.h"
#include "nimbus/tiled/TmxObject.h"

namespace nimbus {

// The property map the game reads for a map object: its custom properties, then
// its attributes in points with y measured upward from the map's bottom edge:
//   "x" = x / scale, "y" = (map height in pixels - y - height) / scale,
//   "width", "height" = size / scale, "gid" = the gid with its flag bits as
//   unsigned decimal text (tile objects only), "type", "name", "id", "rotation".
// Objects that are not rectangles also get "shape" ("ellipse", "point",
// "polygon", "polyline" or "text"); polygons and polylines "points", a list of
// maps of "x" and "y": each corner in points from the object's TMX position,
// which is ("x", "y" + "height"), y up; text objects "text", what they say.
// An attribute wins over a custom property of the same name.
ValueMap makeTmxObjectValueMap(const TmxMap& map, const TmxObject& object,
                               float contentScaleFactor);
// The same, taking the object's properties over instead of copying them.
ValueMap makeTmxObjectValueMap(const TmxMap& map, TmxObject&& object, float contentScaleFactor);

} // namespace nimbus
