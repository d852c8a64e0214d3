#include "TrueTypeFont.h"

#include "nimbus/base/Log.h"
#include "nimbus/io/FileUtils.h"

#include <climits>
#include <cstring>
#include <optional>

namespace nimbus {

namespace {

constexpr const char* LOG_TAG = "nimbus";
// Any size: each font sets its own before it measures or draws.
constexpr int OPENING_SIZE = 16;

// SDL_ttf starts on first use. Nothing here ever shuts it down: fonts may be
// closed as late as the end of the process.
bool trueTypeReady() {
    if (TTF_WasInit() > 0) {
        return true;
    }
    if (TTF_Init() != 0) {
        NIMBUS_LOG_ERROR(LOG_TAG, "SDL_ttf cannot start: %s", TTF_GetError());
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<TrueTypeFace> TrueTypeFace::open(const std::string& fullPath) {
    if (!trueTypeReady()) {
        return nullptr;
    }
    // Read whole, once: FreeType reads a face in many small pieces, each a
    // seek and a read on the file, which made opening it a frame's time.
    std::optional<std::vector<std::uint8_t>> bytes =
        FileUtils::getInstance().getDataFromFile(fullPath);
    if (!bytes || bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) {
        NIMBUS_LOG_ERROR(LOG_TAG, "cannot read font '%s'", fullPath.c_str());
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, OPENING_SIZE) : nullptr;
    if (!font) {
        NIMBUS_LOG_ERROR(LOG_TAG, "cannot open font '%s': %s", fullPath.c_str(), TTF_GetError());
        return nullptr;
    }
    return std::shared_ptr<TrueTypeFace>(new TrueTypeFace(font, fullPath, std::move(*bytes)));
}

TrueTypeFace::~TrueTypeFace() {
    TTF_CloseFont(font_);
}

TTF_Font* TrueTypeFace::at(int pixelSize, int outline) {
    if (pixelSize != pixelSize_) {
        // Sizing drops SDL_ttf's glyph cache, so only when the size changes.
        if (TTF_SetFontSize(font_, pixelSize) != 0) {
            NIMBUS_LOG_ERROR(LOG_TAG, "font '%s' cannot take size %d: %s", path_.c_str(), pixelSize,
                             TTF_GetError());
            pixelSize_ = -1;
            return nullptr;
        }
        pixelSize_ = pixelSize;
    }
    // Changing it flushes the glyph cache too, so only when it changes.
    if (TTF_GetFontOutline(font_) != outline) {
        TTF_SetFontOutline(font_, outline);
    }
    return font_;
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::open(const std::string& fullPath, int pixelSize) {
    return withFace(TrueTypeFace::open(fullPath), pixelSize);
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::withFace(std::shared_ptr<TrueTypeFace> face,
                                                     int pixelSize) {
    if (!face) {
        return nullptr;
    }
    return std::shared_ptr<TrueTypeFont>(new TrueTypeFont(std::move(face), pixelSize));
}

int TrueTypeFont::lineBoxHeight(int outline) const {
    TTF_Font* font = face_->at(pixelSize_, 0);
    return (font ? TTF_FontHeight(font) : 0) + 2 * outline;
}

int TrueTypeFont::lineSkip() const {
    TTF_Font* font = face_->at(pixelSize_, 0);
    return font ? TTF_FontLineSkip(font) : 0;
}

int TrueTypeFont::lineWidth(const std::string& line, int outline) {
    if (line.empty()) {
        return 0;
    }
    TTF_Font* font = face_->at(pixelSize_, outline);
    int width = 0;
    int height = 0;
    if (!font || TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0) {
        NIMBUS_LOG_ERROR(LOG_TAG, "font '%s' cannot measure text: %s", face_->getPath().c_str(),
                         TTF_GetError());
        return 0;
    }
    return width;
}

TrueTypeLineImage TrueTypeFont::render(const std::string& line, const Color4B& color, int outline) {
    TrueTypeLineImage image;
    if (line.empty()) {
        return image;
    }
    TTF_Font* font = face_->at(pixelSize_, outline);
    SDL_Surface* drawn = font
                             ? TTF_RenderUTF8_Blended(font, line.c_str(),
                                                      SDL_Color{color.r, color.g, color.b, color.a})
                             : nullptr;
    if (!drawn) {
        NIMBUS_LOG_ERROR(LOG_TAG, "font '%s' cannot draw text: %s", face_->getPath().c_str(),
                         TTF_GetError());
        return image;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) {
        NIMBUS_LOG_ERROR(LOG_TAG, "cannot convert drawn text: %s", SDL_GetError());
        return image;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace nimbus
