#include "PngFile.h"

#include "nimbus/base/Log.h"
#include "nimbus/scene/PictureBudget.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>
#include <png.h>
#include <zlib.h>

namespace nimbus::png_file {

namespace {

constexpr const char* TAG = "nimbus";
constexpr std::size_t SIGNATURE_BYTES = 8;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::string& path, const char* mode) {
    return File(std::fopen(path.c_str(), mode), &std::fclose);
}

void logWarning(png_structp png, png_const_charp message) {
    const auto* path = static_cast<const std::string*>(png_get_error_ptr(png));
    NIMBUS_LOG_WARN(TAG, "PNG '%s': %s", path->c_str(), message);
}

void logError(png_structp png, png_const_charp message) {
    const auto* path = static_cast<const std::string*>(png_get_error_ptr(png));
    NIMBUS_LOG_ERROR(TAG, "PNG '%s': %s", path->c_str(), message);
    png_longjmp(png, 1);
}

// A read struct with its info, destroyed together.
struct Reader {
    explicit Reader(const std::string& path)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, const_cast<std::string*>(&path),
                                     logError, logWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {}
    ~Reader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    png_structp png;
    png_infop info;
};

// Reads the header into `reader`, the signature having been read already;
// false on any failure. Kept apart from the callers so that no object with a
// destructor lives across the longjmp of a libpng error.
bool readHeader(Reader& reader, std::FILE* file) {
    if (setjmp(png_jmpbuf(reader.png))) {
        return false;
    }
    png_init_io(reader.png, file);
    png_set_sig_bytes(reader.png, static_cast<int>(SIGNATURE_BYTES));
    png_read_info(reader.png, reader.info);
    return true;
}

// Opens `path` as a PNG and reads its header into `reader`: the file is read
// as a PNG only when it starts with PNG's signature, whatever it is called.
// Null, logged, when it cannot be.
File openHeader(const std::string& path, Reader& reader) {
    File file = open(path, "rb");
    if (!file) {
        NIMBUS_LOG_ERROR(TAG, "cannot open picture '%s'", path.c_str());
        return File(nullptr, &std::fclose);
    }
    png_byte signature[SIGNATURE_BYTES] = {};
    if (std::fread(signature, 1, SIGNATURE_BYTES, file.get()) != SIGNATURE_BYTES ||
        png_sig_cmp(signature, 0, SIGNATURE_BYTES) != 0) {
        NIMBUS_LOG_ERROR(TAG, "picture '%s' is not a PNG file (pictures are read as PNG only)",
                         path.c_str());
        return File(nullptr, &std::fclose);
    }
    if (!reader.info || !readHeader(reader, file.get())) {
        return File(nullptr, &std::fclose);
    }
    return file;
}

Size headerSize(const Reader& reader) {
    // libpng holds both sides below 2^31.
    return {static_cast<int>(png_get_image_width(reader.png, reader.info)),
            static_cast<int>(png_get_image_height(reader.png, reader.info))};
}

bool readRows(Reader& reader, png_bytep* rows) {
    if (setjmp(png_jmpbuf(reader.png))) {
        return false;
    }
    png_structp png = reader.png;
    png_infop info = reader.info;
#ifdef PNG_IGNORE_ADLER32
    // The chunks' own checksums still guard the data; zlib's second one
    // costs a pass over every byte for nothing more.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    // Whatever the file holds becomes 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

} // namespace

std::optional<Size> readSize(const std::string& path) {
    Reader reader(path);
    const File file = openHeader(path, reader);
    if (!file) {
        return std::nullopt;
    }
    const Size size = headerSize(reader);
    if (!PictureBudget::admits(path, size.width, size.height)) {
        return std::nullopt;
    }
    return size;
}

std::optional<std::vector<std::uint8_t>> decode(const std::string& path, Size expected) {
    Reader reader(path);
    const File file = openHeader(path, reader);
    if (!file) {
        return std::nullopt;
    }
    const Size size = headerSize(reader);
    if (size.width != expected.width || size.height != expected.height) {
        NIMBUS_LOG_ERROR(TAG, "PNG '%s' changed size since it was opened", path.c_str());
        return std::nullopt;
    }
    if (!PictureBudget::admits(path, size.width, size.height)) {
        return std::nullopt;
    }
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
    try {
        pixels.resize(width * height * 4);
        rows.resize(height);
    } catch (const std::bad_alloc&) {
        NIMBUS_LOG_ERROR(TAG, "not enough memory for the %zux%zu pixels of '%s'", width, height,
                         path.c_str());
        return std::nullopt;
    }
    for (std::size_t y = 0; y < height; ++y) {
        rows[y] = pixels.data() + y * width * 4;
    }
    if (!readRows(reader, rows.data())) {
        return std::nullopt;
    }
    return pixels;
}

namespace {

bool writeRows(png_structp png, png_infop info, int width, int height, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // One cheap filter and zlib's fastest level: flat game art still packs
    // well, at a fraction of the default's time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// The rows encoded into wherever `setOutput` points the writer; `name` is
// what an error is logged under.
template <typename SetOutput>
bool encode(const std::string& name, int width, int height, const std::uint8_t* rgba,
            SetOutput setOutput) {
    png_structp png = png_create_write_struct(
        PNG_LIBPNG_VER_STRING, const_cast<std::string*>(&name), logError, logWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = const_cast<png_bytep>(rgba) + y * static_cast<std::size_t>(width) * 4;
    }
    if (info) {
        setOutput(png);
    }
    const bool written = info && writeRows(png, info, width, height, rows.data());
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return written;
}

// Where the bytes of an encoding in memory go; `full` once memory ran out.
struct MemoryOutput {
    std::vector<std::uint8_t>* bytes;
    bool full = false;
};

void appendToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* output = static_cast<MemoryOutput*>(png_get_io_ptr(png));
    try {
        output->bytes->insert(output->bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        output->full = true;
    }
    // Out of the catch block first: libpng leaves through a longjmp.
    if (output->full) {
        png_error(png, "not enough memory for the encoded picture");
    }
}

void flushNothing(png_structp) {}

} // namespace

bool write(std::vector<std::uint8_t>& encoded, int width, int height, const std::uint8_t* rgba) {
    static const std::string NAME = "in memory";
    encoded.clear();
    MemoryOutput output{&encoded};
    const bool written = encode(NAME, width, height, rgba, [&output](png_structp png) {
        png_set_write_fn(png, &output, appendToMemory, flushNothing);
    });
    if (!written) {
        encoded.clear();
    }
    return written;
}

} // namespace nimbus::png_file
