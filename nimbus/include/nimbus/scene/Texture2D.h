#pragma once

#include "nimbus/base/Ref.h"
#include "nimbus/base/Size.h"

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace nimbus {

// An image in memory: 8-bit RGBA pixels, straight (not premultiplied) alpha,
// rows top to bottom. Logic needs only its size; a renderer uploads the pixels
// when it first draws it and keeps its own copy until the texture goes.
//
// A PNG file is opened for its size at once and decoded on a thread of its
// own (or, when asked, only once the pixels are wanted), so that several
// atlases load side by side. Once a renderer holds its copy, the pixels of a
// file may go; they are read from the file again if ever wanted.
class Texture2D : public Ref {
public:
    enum class Decode { AHEAD, WHEN_NEEDED };

    // Loads a PNG, whatever the file is called; nullptr with a logged error
    // when the file cannot be opened, does not start with PNG's signature,
    // or declares a size beyond the PictureBudget (read from its header,
    // before a pixel is allocated). A PNG whose pixels turn out to be broken
    // gives an empty picture (logged) of its size.
    static Texture2D* createWithFile(const std::string& fullPath, Decode decode = Decode::AHEAD);
    static Texture2D* createWithPixels(int width, int height, std::vector<std::uint8_t> rgba);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // The size in design points, pixels divided by the content scale factor.
    Size getContentSize() const;
    // Waits for, or reads, the pixels of a file. Empty when they cannot be had.
    const std::vector<std::uint8_t>& getPixels() const;
    // Starts decoding a file's pixels on a thread of their own, unless they
    // are at hand or on their way already.
    void decodeAhead() const;
    // True when getPixels would not wait for a file to be read.
    bool hasPixelsAtHand() const;
    // The pixels, for a renderer to keep: those of a file move out (they are
    // read again if ever wanted), those made in memory are copied.
    std::vector<std::uint8_t> takePixels() const;
    // A renderer that keeps its own copy lets the pixels of a file go; those
    // made in memory (a label's) stay, having nowhere to come back from.
    void releasePixels() const;
    const std::string& getPath() const { return path_; }

    // Replaces the pixels (a label drawn again); renderers upload them anew.
    void setPixels(int width, int height, std::vector<std::uint8_t> rgba);
    std::uint64_t getVersion() const { return version_; }

    // A renderer's own object for this texture, released with the texture.
    void setBackendHandle(void* handle, std::function<void(void*)> release) const;
    void* getBackendHandle() const { return backendHandle_; }

private:
    Texture2D() = default;
    ~Texture2D() override;
    void dropBackendHandle() const;

    int width_ = 0;
    int height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
    // A PNG being decoded, and whether the pixels can be read from path_.
    mutable std::future<std::optional<std::vector<std::uint8_t>>> decoding_;
    bool fromPngFile_ = false;
    std::string path_;
    std::uint64_t version_ = 0;
    mutable void* backendHandle_ = nullptr;
    mutable std::function<void(void*)> releaseBackend_;
};

} // namespace nimbus
