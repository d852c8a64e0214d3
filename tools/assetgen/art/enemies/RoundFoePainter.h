#pragma once

#include "art/enemies/SkyFoePainting.h"

namespace aerilo::assetgen::foe {

// The ellipse a round kind's polygon was traced on: its vertices lie on it,
// and it touches the box around them.
struct Oval {
    double cx = 0.0;
    double cy = 0.0;
    double rx = 0.0;
    double ry = 0.0;

    static Oval around(const Box& box) {
        return {box.centreX(), box.centreY(), box.width() / 2.0, box.height() / 2.0};
    }
    // The point at `angle` radians (0 to the right, counter-clockwise) and
    // `scale` times the radii.
    double x(double angle, double scale) const;
    double y(double angle, double scale) const;
};

// Spikes all round an oval: `count` of them from `baseScale` to `tipScale`
// of its radii, the first at `phase` radians.
void ovalSpikes(cairo_t* cr, const Oval& oval, int count, double phase, double baseScale,
                double tipScale, double halfWidth, const Colour& colour);

// The start every round kind shares: the frame turned y-up for as long as
// this lives, every polygon filled with `husk` and clipped to, and a round
// body shaded from `light` to `dark` over the polygons' box.
class RoundFoeStart {
public:
    RoundFoeStart(const EnemyCanvas& canvas, const Colour& husk, const Colour& light,
                  const Colour& dark);

    const Box box;
    const Oval oval;

private:
    YUpScope yUp_;
};

// An ink ring along the oval; drawn inside the polygon's clip it fills the
// sliver between each polygon edge and the oval, so the outline reads round.
void ovalOutline(cairo_t* cr, const Oval& oval, double width);

} // namespace aerilo::assetgen::foe
