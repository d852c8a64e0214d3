#include "StagePicture.h"

#include "StageFixture.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace aerilo::stagecheck::test {
namespace {

struct Pixel {
    int red;
    int green;
    int blue;
};

Pixel pixelAt(cairo_surface_t* surface, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto word = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    return {static_cast<int>((word >> 16) & 0xff), static_cast<int>((word >> 8) & 0xff),
            static_cast<int>(word & 0xff)};
}

// Two maps of 160 points, each counted a point short as the stage layer lays
// them out: a strip 318 x 480 at a pixel a
// point, the start in green, an enemy's hit polygon filled in red where the
// kind's picture is, and nothing red where it is not.
TEST(StagePictureTest, DrawsTheStageWithItsStartAndItsEnemiesHitShapes) {
    FixtureFolder folder;
    FixtureMap goal = FixtureFolder::goalMap();
    // main_enemy_1 is one round polygon over its 80 x 80 picture (40 x 40
    // points): its middle is deadly, its corners are not.
    goal.objects["enemy"] = tileObject(7, "main_enemy_1", 3, 1, 2);
    folder.write("stage9_0.tmx", FixtureFolder::startMap());
    folder.write("stage9_1.tmx", goal);
    const std::string out = (folder.path() / "stage9.png").string();

    ASSERT_EQ(StagePicture::write(folder.read(9), out), "");

    cairo_surface_t* picture = cairo_image_surface_create_from_png(out.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(picture), 318);
    EXPECT_EQ(cairo_image_surface_get_height(picture), 480);
    // The start marker's middle: (60, 220) points up from the bottom.
    const Pixel start = pixelAt(picture, 60, 480 - 220);
    EXPECT_GT(start.green, start.red + 40);
    // The enemy's box: map 1 from x 159, column 1, row 2 from the top.
    const int left = 159 + 40;
    const int top = 2 * 40;
    const Pixel middle = pixelAt(picture, left + 20, top + 20);
    EXPECT_GT(middle.red, middle.blue + 40);
    const Pixel corner = pixelAt(picture, left + 2, top + 38);
    EXPECT_LT(corner.red, corner.blue);
    cairo_surface_destroy(picture);
}

// A flight, as the solver writes it, is drawn over the stage as a line.
TEST(StagePictureTest, DrawsTheFlightItIsGiven) {
    FixtureFolder folder;
    folder.write("stage9_0.tmx", FixtureFolder::startMap());
    folder.write("stage9_1.tmx", FixtureFolder::goalMap());
    const std::string out = (folder.path() / "stage9.png").string();
    ASSERT_EQ(StagePicture::write(folder.read(9), out, {{100, 300}, {250, 300}}), "");

    cairo_surface_t* picture = cairo_image_surface_create_from_png(out.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    const Pixel on = pixelAt(picture, 175, 480 - 300);
    const Pixel off = pixelAt(picture, 175, 480 - 320);
    EXPECT_GT(on.red, on.green + 80) << "the flight's line";
    EXPECT_LT(off.red, off.blue) << "the sky beside it";
    cairo_surface_destroy(picture);
}

} // namespace
} // namespace aerilo::stagecheck::test
