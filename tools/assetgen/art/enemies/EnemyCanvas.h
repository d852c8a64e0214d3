#pragma once

#include "play/stage/enemies/EnemyShapeTable.h"

#include <cairo.h>

namespace aerilo::assetgen {

// Where an enemy is drawn: a frame whose lower-left corner is the origin of
// its kind's hit polygons. The polygons are y up in pixels, Cairo is y down,
// so every point goes through `toCairoY`.
//
// An enemy's picture is built from its own hit polygons: its deadly body is
// the polygons' union, and detail is painted inside that union, so what
// looks deadly and what kills are the same pixels. Anything drawn outside the
// polygons (a rail, a stem) must read as harmless.
class EnemyCanvas {
public:
    EnemyCanvas(cairo_t* cr, const EnemyShapeTable& table, int frameWidth, int frameHeight)
        : cr_(cr), table_(table), width_(frameWidth), height_(frameHeight) {}

    cairo_t* cairo() const { return cr_; }
    const EnemyShapeTable& table() const { return table_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // A polygon-frame height (y up) as Cairo's y (down).
    double toCairoY(double y) const { return height_ - y; }
    void moveTo(double x, double y) const;
    void lineTo(double x, double y) const;

    // Adds polygon `index` (offset applied) as a closed sub-path.
    void addPolygon(std::size_t index) const;
    // Adds every polygon of the kind; filled with the winding rule this is
    // their union.
    void addAllPolygons() const;
    // Limits drawing to the polygons' union until `endClip`.
    void beginClip() const;
    void endClip() const;

private:
    cairo_t* cr_;
    const EnemyShapeTable& table_;
    int width_;
    int height_;
};

// The frame an enemy kind is drawn in: its image size, grown to take in
// polygons that reach beyond it (the frame's origin stays the polygons').
struct EnemyFrameSize {
    int width = 0;
    int height = 0;
};
EnemyFrameSize enemyFrameSize(const EnemyShapeTable& table);

} // namespace aerilo::assetgen
