#include "QuadNode.h"
#include "RenderFixture.h"
#include "nimbus/render/FrameImage.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace nimbus::test {
namespace {

using TextureUploadTest = RenderFixture;

TEST_F(TextureUploadTest, ChangedPixelsAreDrawnFromTheNextFrame) {
    const RefPtr<Texture2D> texture = solidTexture(1, 1, {Color4B::RED});
    auto* quad = QuadNode::create(texture.get(), {100, 100});
    scene()->addChild(quad);
    frames(1);
    EXPECT_TRUE(near(pixelAt({50, 50}), Color4B::RED));

    texture->setPixels(1, 1, {0, 0, 255, 255});
    frames(1);
    EXPECT_TRUE(near(pixelAt({50, 50}), Color4B::BLUE)) << "same size, pixels replaced";

    // A different size: left half green, right half yellow.
    texture->setPixels(2, 1, {0, 255, 0, 255, 255, 255, 0, 255});
    frames(1);
    EXPECT_TRUE(near(pixelAt({25, 50}), Color4B::GREEN)) << "new size";
    EXPECT_TRUE(near(pixelAt({75, 50}), Color4B::YELLOW)) << "new size";
    EXPECT_EQ(renderer().getUploadedTextureCount(), 1u);
}

TEST_F(TextureUploadTest, UploadGoesWithTheTextureOrWithTheRenderer) {
    RefPtr<Texture2D> kept = solidTexture(1, 1, {Color4B::RED});
    RefPtr<Texture2D> dropped = solidTexture(1, 1, {Color4B::GREEN});
    scene()->addChild(QuadNode::create(kept.get(), {10, 10}));
    scene()->addChild(QuadNode::create(dropped.get(), {10, 10}));
    frames(1);
    EXPECT_EQ(renderer().getUploadedTextureCount(), 2u);

    scene()->removeAllChildren();
    dropped = nullptr;
    EXPECT_EQ(renderer().getUploadedTextureCount(), 1u) << "a texture takes its upload along";

    {
        // A second renderer takes the texture over; the first forgets it.
        SdlRenderer other(SoftwareSurfaceTarget::create(64, 64));
        director().setRenderer(&other);
        scene()->addChild(QuadNode::create(kept.get(), {10, 10}));
        frames(1);
        EXPECT_EQ(other.getUploadedTextureCount(), 1u);
        EXPECT_EQ(renderer().getUploadedTextureCount(), 0u);
        EXPECT_NE(kept->getBackendHandle(), nullptr);
    }
    EXPECT_EQ(kept->getBackendHandle(), nullptr) << "a renderer takes all its uploads along";

    director().setRenderer(&renderer());
    frames(1);
    EXPECT_TRUE(near(pixelAt({5, 5}), Color4B::RED)) << "uploaded again when drawn again";
}

// A picture file met first outside the frame is not read inside that frame:
// it is decoded ahead, and shows once it comes in. The renderer then holds
// the only copy of its pixels.
TEST_F(TextureUploadTest, APictureFileMetOutsideTheFrameIsReadAheadAndShownWhenItComesIn) {
    const TempDirectory folder;
    const std::string file = (folder.path() / "red.png").string();
    std::vector<std::uint8_t> red;
    for (int i = 0; i < 16; ++i) {
        red.insert(red.end(), {255, 0, 0, 255});
    }
    ASSERT_TRUE(FrameImage(4, 4, std::move(red)).writePng(file));
    const RefPtr<Texture2D> texture =
        Texture2D::createWithFile(file, Texture2D::Decode::WHEN_NEEDED);
    ASSERT_TRUE(texture);
    auto* quad = QuadNode::create(texture.get(), {100, 100});
    quad->setPosition(400, 100); // right of the 320-point-wide frame
    scene()->addChild(quad);
    frames(2); // read ahead from the second frame drawn in a row
    EXPECT_EQ(renderer().getUploadedTextureCount(), 0u) << "put off while it is out of sight";

    quad->setPosition(100, 100);
    frames(1);
    EXPECT_TRUE(near(pixelAt({150, 150}), Color4B::RED));
    EXPECT_EQ(renderer().getUploadedTextureCount(), 1u);
    EXPECT_FALSE(texture->hasPixelsAtHand()) << "the file's pixels are held once, by the renderer";
}

} // namespace
} // namespace nimbus::test
