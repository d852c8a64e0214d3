#include "SurfaceRaster.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nimbus::surface_raster {

namespace {

// x / 255 rounded down, for any x up to 255 * 255.
inline unsigned div255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Mixes a straight-alpha colour into one pixel: the colour is weighted by
// its alpha, then either laid over the pixel or added to it (alpha kept).
template <BlendMode BLEND>
inline void mix(std::uint8_t* pixel, unsigned r, unsigned g, unsigned b, unsigned a) {
    if (a == 0) {
        return; // weighs nothing either way
    }
    if (a < 255) {
        r = div255(r * a);
        g = div255(g * a);
        b = div255(b * a);
    }
    if constexpr (BLEND == BlendMode::ALPHA) {
        const unsigned rest = 255 - a;
        pixel[0] = static_cast<std::uint8_t>(r + div255(rest * pixel[0]));
        pixel[1] = static_cast<std::uint8_t>(g + div255(rest * pixel[1]));
        pixel[2] = static_cast<std::uint8_t>(b + div255(rest * pixel[2]));
        pixel[3] = static_cast<std::uint8_t>(a + div255(rest * pixel[3]));
    } else {
        pixel[0] = static_cast<std::uint8_t>(std::min(255u, r + pixel[0]));
        pixel[1] = static_cast<std::uint8_t>(std::min(255u, g + pixel[1]));
        pixel[2] = static_cast<std::uint8_t>(std::min(255u, b + pixel[2]));
    }
}

#if defined(__SSE2__)
// The same sums on SSE2, four channels of a pixel (or two pixels) at once
// in 16-bit lanes.
inline __m128i div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                          8);
}
#endif

// A tint and fade for every pixel of one draw.
struct Tint {
    explicit Tint(const SDL_Color& c)
        : color(c), none(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {
#if defined(__SSE2__)
        lanes = _mm_setr_epi16(c.r, c.g, c.b, c.a, 0, 0, 0, 0);
#endif
    }
    SDL_Color color;
    bool none; // white and opaque: the picture as it is
#if defined(__SSE2__)
    __m128i lanes;
#endif
};

// A picture's pixel, tinted and faded, mixed into one pixel.
template <BlendMode BLEND>
inline void mixTinted(std::uint8_t* pixel, const std::uint8_t* source, const Tint& tint) {
    if (source[3] == 0) {
        return;
    }
    if (BLEND == BlendMode::ALPHA && tint.none && source[3] == 255) {
        std::copy(source, source + 4, pixel);
        return;
    }
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    std::int32_t word;
    std::copy(source, source + 4, reinterpret_cast<std::uint8_t*>(&word));
    __m128i colour = _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero);
    if (!tint.none) {
        colour = div255x8(_mm_mullo_epi16(colour, tint.lanes));
    }
    // Weighted by its alpha: r, g, b times a, and a times 255 (itself).
    const __m128i alpha = _mm_shufflelo_epi16(colour, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i keepAlpha = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, 0);
    const __m128i weights = _mm_or_si128(_mm_andnot_si128(keepAlpha, alpha),
                                         _mm_and_si128(keepAlpha, _mm_set1_epi16(255)));
    colour = div255x8(_mm_mullo_epi16(colour, weights));
    std::int32_t under;
    std::copy(pixel, pixel + 4, reinterpret_cast<std::uint8_t*>(&under));
    const __m128i below = _mm_unpacklo_epi8(_mm_cvtsi32_si128(under), zero);
    __m128i mixed;
    if constexpr (BLEND == BlendMode::ALPHA) {
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        mixed = _mm_add_epi16(colour, div255x8(_mm_mullo_epi16(below, rest)));
    } else {
        // Added, saturating, with the pixel's alpha left as it was.
        mixed = _mm_add_epi16(_mm_andnot_si128(keepAlpha, colour), below);
    }
    const std::int32_t out = _mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero));
    std::copy(reinterpret_cast<const std::uint8_t*>(&out),
              reinterpret_cast<const std::uint8_t*>(&out) + 4, pixel);
#else
    const SDL_Color& t = tint.color;
    mix<BLEND>(pixel, div255(source[0] * unsigned{t.r}), div255(source[1] * unsigned{t.g}),
               div255(source[2] * unsigned{t.b}), div255(source[3] * unsigned{t.a}));
#endif
}

std::uint8_t* at(const Pixels& pixels, int x, int y) {
    return pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.pitch +
           static_cast<std::ptrdiff_t>(x) * 4;
}

// Mixes one colour into a run of pixels.
template <BlendMode BLEND> void fillRun(std::uint8_t* pixel, int count, const SDL_Color& color) {
    if (color.a == 0) {
        return;
    }
    int done = 0;
#if defined(__SSE2__)
    const unsigned a = color.a;
    const auto weigh = [a](unsigned channel) { return a < 255 ? div255(channel * a) : channel; };
    const auto r = static_cast<short>(weigh(color.r));
    const auto g = static_cast<short>(weigh(color.g));
    const auto b = static_cast<short>(weigh(color.b));
    const __m128i zero = _mm_setzero_si128();
    if constexpr (BLEND == BlendMode::ALPHA) {
        const auto alpha = static_cast<short>(a);
        const __m128i colour = _mm_setr_epi16(r, g, b, alpha, r, g, b, alpha);
        const __m128i rest = _mm_set1_epi16(static_cast<short>(255 - a));
        for (; done + 4 <= count; done += 4, pixel += 16) {
            const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
            const __m128i low = _mm_unpacklo_epi8(under, zero);
            const __m128i high = _mm_unpackhi_epi8(under, zero);
            const __m128i mixedLow = _mm_add_epi16(colour, div255x8(_mm_mullo_epi16(low, rest)));
            const __m128i mixedHigh = _mm_add_epi16(colour, div255x8(_mm_mullo_epi16(high, rest)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel),
                             _mm_packus_epi16(mixedLow, mixedHigh));
        }
    } else {
        const auto byte = [](short v) { return static_cast<char>(v); };
        const __m128i colour =
            _mm_setr_epi8(byte(r), byte(g), byte(b), 0, byte(r), byte(g), byte(b), 0, byte(r),
                          byte(g), byte(b), 0, byte(r), byte(g), byte(b), 0);
        for (; done + 4 <= count; done += 4, pixel += 16) {
            const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_adds_epu8(under, colour));
        }
    }
#endif
    for (; done < count; ++done, pixel += 4) {
        mix<BLEND>(pixel, color.r, color.g, color.b, color.a);
    }
}

template <BlendMode BLEND>
void fillRectWith(const Pixels& target, int x0, int y0, int x1, int y1, SDL_Color color) {
    for (int y = y0; y < y1; ++y) {
        fillRun<BLEND>(at(target, x0, y), x1 - x0, color);
    }
}

// A picture laid as it is over a run of pixels, mixed by its alpha the way
// SDL's own fast blit for it does (shifts by 8 in place of divisions by
// 255), so that these, the most common draws, keep SDL's exact pixels.
inline void layPixel(std::uint8_t* pixel, const std::uint8_t* source) {
    const unsigned a = source[3];
    if (a == 0) {
        return;
    }
    if (a == 255) {
        std::copy(source, source + 4, pixel);
        return;
    }
    const unsigned rest = 255 - a;
    for (int c = 0; c < 3; ++c) {
        pixel[c] = static_cast<std::uint8_t>(((source[c] * a) >> 8) + ((pixel[c] * rest) >> 8));
    }
    pixel[3] = static_cast<std::uint8_t>(((a * 255) >> 8) + ((pixel[3] * rest) >> 8));
}

void layRun(std::uint8_t* pixel, const std::uint8_t* source, int count) {
    int done = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i full = _mm_set1_epi16(255);
    for (; done + 4 <= count; done += 4, pixel += 16, source += 16) {
        const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        const __m128i alpha = _mm_and_si128(over, alphaBytes);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaBytes);
        const int clearMask = _mm_movemask_epi8(clear);
        if (clearMask == 0xFFFF) {
            continue;
        }
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
        __m128i mixed;
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            mixed = over;
        } else {
            const auto half = [&](__m128i s, __m128i d) {
                __m128i a = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
                a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
                const __m128i weight =
                    _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full));
                const __m128i rest = _mm_sub_epi16(full, a);
                return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8),
                                     _mm_srli_epi16(_mm_mullo_epi16(d, rest), 8));
            };
            const __m128i low = half(_mm_unpacklo_epi8(over, zero), _mm_unpacklo_epi8(under, zero));
            const __m128i high =
                half(_mm_unpackhi_epi8(over, zero), _mm_unpackhi_epi8(under, zero));
            mixed = _mm_packus_epi16(low, high);
            // Opaque pixels are copied whole, clear ones leave the pixel be.
            mixed = _mm_or_si128(_mm_and_si128(opaque, over), _mm_andnot_si128(opaque, mixed));
            mixed = _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, mixed));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), mixed);
    }
#endif
    for (; done < count; ++done, pixel += 4, source += 4) {
        layPixel(pixel, source);
    }
}

template <BlendMode BLEND>
void blitWith(const Pixels& target, const SDL_Rect& destination, const Pixels& source,
              const SDL_Rect& sourceRect, SDL_RendererFlip flip, SDL_Color color) {
    const Tint tint(color);
    const int x0 = std::max(destination.x, 0);
    const int x1 = std::min(destination.x + destination.w, target.width);
    const int y0 = std::max(destination.y, 0);
    const int y1 = std::min(destination.y + destination.h, target.height);
    // 16.16 steps through the source from the middle of its first pixel.
    const std::uint64_t stepX =
        (static_cast<std::uint64_t>(sourceRect.w) << 16) / static_cast<unsigned>(destination.w);
    const std::uint64_t stepY =
        (static_cast<std::uint64_t>(sourceRect.h) << 16) / static_cast<unsigned>(destination.h);
    const bool mirrorX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool mirrorY = (flip & SDL_FLIP_VERTICAL) != 0;
    if (BLEND == BlendMode::ALPHA && tint.none && !mirrorX && !mirrorY &&
        sourceRect.w == destination.w && sourceRect.h == destination.h) {
        for (int y = y0; y < y1; ++y) {
            layRun(at(target, x0, y),
                   at(source, sourceRect.x + x0 - destination.x, sourceRect.y + y - destination.y),
                   x1 - x0);
        }
        return;
    }
    const auto sourceIndex = [](std::uint64_t step, int place, int size) {
        const int index = static_cast<int>((step / 2 + step * static_cast<unsigned>(place)) >> 16);
        return std::min(index, size - 1);
    };
    for (int y = y0; y < y1; ++y) {
        const int row = y - destination.y;
        const int sy = sourceIndex(stepY, mirrorY ? destination.h - 1 - row : row, sourceRect.h);
        const std::uint8_t* sourceRow = at(source, sourceRect.x, sourceRect.y + sy);
        std::uint8_t* pixel = at(target, x0, y);
        for (int x = x0; x < x1; ++x, pixel += 4) {
            const int column = x - destination.x;
            const int sx =
                sourceIndex(stepX, mirrorX ? destination.w - 1 - column : column, sourceRect.w);
            mixTinted<BLEND>(pixel, sourceRow + static_cast<std::ptrdiff_t>(sx) * 4, tint);
        }
    }
}

// The quarter turn of SDL_RenderCopyEx: the picture scaled to the box
// `destination` and mirrored as `flip` says, then turned a quarter clockwise
// about the box's centre.
template <BlendMode BLEND>
void blitTurnedWith(const Pixels& target, const SDL_Rect& destination, const Pixels& source,
                    const SDL_Rect& sourceRect, SDL_RendererFlip flip, SDL_Color color) {
    const Tint tint(color);
    // The turned box: as tall as the box is wide, about the same centre.
    const SDL_Rect turned{destination.x + (destination.w - destination.h) / 2,
                          destination.y + (destination.h - destination.w) / 2, destination.h,
                          destination.w};
    const int x0 = std::max(turned.x, 0);
    const int x1 = std::min(turned.x + turned.w, target.width);
    const int y0 = std::max(turned.y, 0);
    const int y1 = std::min(turned.y + turned.h, target.height);
    const std::uint64_t stepX =
        (static_cast<std::uint64_t>(sourceRect.w) << 16) / static_cast<unsigned>(destination.w);
    const std::uint64_t stepY =
        (static_cast<std::uint64_t>(sourceRect.h) << 16) / static_cast<unsigned>(destination.h);
    const auto sourceIndex = [](std::uint64_t step, int place, int size) {
        const int index = static_cast<int>((step / 2 + step * static_cast<unsigned>(place)) >> 16);
        return std::min(index, size - 1);
    };
    for (int y = y0; y < y1; ++y) {
        // A row of the turned box is a column of the box, top to bottom.
        int column = y - turned.y;
        if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
            column = destination.w - 1 - column;
        }
        const int sx = sourceIndex(stepX, column, sourceRect.w);
        std::uint8_t* pixel = at(target, x0, y);
        for (int x = x0; x < x1; ++x, pixel += 4) {
            // Its columns, left to right, are the box's rows from the bottom.
            int row = destination.h - 1 - (x - turned.x);
            if ((flip & SDL_FLIP_VERTICAL) != 0) {
                row = destination.h - 1 - row;
            }
            const int sy = sourceIndex(stepY, row, sourceRect.h);
            mixTinted<BLEND>(pixel, at(source, sourceRect.x + sx, sourceRect.y + sy), tint);
        }
    }
}

// Whole numbers rounded down or up, for any signs.
long long floorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

long long ceilDiv(long long a, long long b) {
    return -floorDiv(-a, b);
}

struct Point {
    long long x, y;
};

// (b - a) x (c - a)
long long cross(const Point& a, const Point& b, long long cx, long long cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// An edge whose pixel centres belong to this triangle rather than to its
// neighbour across it: a top edge, or a left one.
bool topOrLeft(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// A quotient n / d that follows n as it grows by a fixed step: whole part
// and remainder, so no division is left for each pixel.
struct Stepper {
    long long quotient = 0;
    long long remainder = 0;
    long long stepQuotient = 0;
    long long stepRemainder = 0;
    long long divisor = 1;

    void start(long long numerator, long long step, long long d) {
        divisor = d;
        quotient = floorDiv(numerator, d);
        remainder = numerator - quotient * d;
        stepQuotient = floorDiv(step, d);
        stepRemainder = step - stepQuotient * d;
    }
    void advance() {
        quotient += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        }
    }
};

template <BlendMode BLEND>
void fillTriangleWith(const Pixels& target, const SDL_Vertex* v, const Pixels* source,
                      Mapping mapping) {
    // Corners on whole pixels, in units of half a pixel so that a pixel's
    // centre is a whole point too.
    Point d[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = {static_cast<long long>(static_cast<int>(v[i].position.x)) * 2,
                static_cast<long long>(static_cast<int>(v[i].position.y)) * 2};
    }
    long long area = cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) {
        return;
    }
    const long long minX = std::min({d[0].x, d[1].x, d[2].x});
    const long long maxX = std::max({d[0].x, d[1].x, d[2].x});
    const long long minY = std::min({d[0].y, d[1].y, d[2].y});
    const long long maxY = std::max({d[0].y, d[1].y, d[2].y});
    const int left = static_cast<int>(std::max(minX / 2, 0LL));
    const int right = static_cast<int>(
        std::min(minX / 2 + (maxX - minX) / 2, static_cast<long long>(target.width)));
    const int top = static_cast<int>(std::max(minY / 2, 0LL));
    const int bottom = static_cast<int>(
        std::min(minY / 2 + (maxY - minY) / 2, static_cast<long long>(target.height)));
    if (left >= right || top >= bottom) {
        return;
    }
    const bool clockwise = area > 0;
    const long long sign = clockwise ? 1 : -1;
    area *= sign;
    // Edge functions at the first pixel centre and their steps along x and y.
    const long long cx = static_cast<long long>(left) * 2 + 1;
    const long long cy = static_cast<long long>(top) * 2 + 1;
    long long rowW[3] = {sign * cross(d[1], d[2], cx, cy), sign * cross(d[2], d[0], cx, cy),
                         sign * cross(d[0], d[1], cx, cy)};
    const long long stepX[3] = {sign * (d[1].y - d[2].y) * 2, sign * (d[2].y - d[0].y) * 2,
                                sign * (d[0].y - d[1].y) * 2};
    const long long stepY[3] = {sign * (d[2].x - d[1].x) * 2, sign * (d[0].x - d[2].x) * 2,
                                sign * (d[1].x - d[0].x) * 2};
    const long long bias[3] = {topOrLeft(d[1], d[2], clockwise) ? 0 : -1,
                               topOrLeft(d[2], d[0], clockwise) ? 0 : -1,
                               topOrLeft(d[0], d[1], clockwise) ? 0 : -1};

    // Texture pixels at the corners; those on the far edge step back into the
    // picture, as interpolation reaches the largest value itself.
    long long s[3][2] = {};
    if (source) {
        for (int i = 0; i < 3; ++i) {
            s[i][0] = static_cast<int>(v[i].tex_coord.x * static_cast<float>(mapping.width));
            s[i][1] = static_cast<int>(v[i].tex_coord.y * static_cast<float>(mapping.height));
        }
        for (int axis = 0; axis < 2; ++axis) {
            const long long low = std::min({s[0][axis], s[1][axis], s[2][axis]});
            const long long high = std::max({s[0][axis], s[1][axis], s[2][axis]});
            if (high > low) {
                for (auto& corner : s) {
                    corner[axis] -= corner[axis] == high ? 1 : 0;
                }
            }
        }
    }
    const SDL_Color color = v[0].color;
    const Tint tint(color);
    const int width = right - left;
    for (int y = top; y < bottom; ++y) {
        // The run of pixel centres inside all three edges on this row.
        long long first = 0;
        long long last = width - 1;
        for (int e = 0; e < 3 && first <= last; ++e) {
            const long long w = rowW[e] + bias[e];
            if (stepX[e] > 0) {
                first = std::max(first, ceilDiv(-w, stepX[e]));
            } else if (stepX[e] < 0) {
                last = std::min(last, floorDiv(w, -stepX[e]));
            } else if (w < 0) {
                last = -1;
            }
        }
        if (first <= last) {
            std::uint8_t* pixel = at(target, left + static_cast<int>(first), y);
            const auto count = static_cast<int>(last - first + 1);
            if (!source) {
                fillRun<BLEND>(pixel, count, color);
            } else {
                const long long w0 = rowW[0] + first * stepX[0];
                const long long w1 = rowW[1] + first * stepX[1];
                Stepper u;
                Stepper t;
                for (int axis = 0; axis < 2; ++axis) {
                    const long long to0 = s[0][axis] - s[2][axis];
                    const long long to1 = s[1][axis] - s[2][axis];
                    (axis == 0 ? u : t)
                        .start(w0 * to0 + w1 * to1 + s[2][axis] * area,
                               stepX[0] * to0 + stepX[1] * to1, area);
                }
                const long long maxU = source->width - 1;
                const long long maxV = source->height - 1;
                for (int i = 0; i < count; ++i, pixel += 4) {
                    const long long su = std::clamp(u.quotient, 0LL, maxU);
                    const long long sv = std::clamp(t.quotient, 0LL, maxV);
                    mixTinted<BLEND>(pixel, at(*source, static_cast<int>(su), static_cast<int>(sv)),
                                     tint);
                    u.advance();
                    t.advance();
                }
            }
        }
        for (int e = 0; e < 3; ++e) {
            rowW[e] += stepY[e];
        }
    }
}

} // namespace

namespace {

// Runs `draw` with the blend mode as a compile-time constant, so that each
// mode gets its own inner loops; every mode but additive blends by alpha.
template <typename Draw> void withBlend(BlendMode blend, Draw&& draw) {
    if (blend == BlendMode::ADDITIVE) {
        draw(std::integral_constant<BlendMode, BlendMode::ADDITIVE>());
    } else {
        draw(std::integral_constant<BlendMode, BlendMode::ALPHA>());
    }
}

} // namespace

void fillRect(const Pixels& target, const SDL_Rect& rect, SDL_Color color, BlendMode blend) {
    const int x0 = std::max(rect.x, 0);
    const int x1 = std::min(rect.x + rect.w, target.width);
    const int y0 = std::max(rect.y, 0);
    const int y1 = std::min(rect.y + rect.h, target.height);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    withBlend(blend, [&](auto mode) { fillRectWith<mode>(target, x0, y0, x1, y1, color); });
}

void blit(const Pixels& target, const SDL_Rect& destination, const Pixels& source,
          const SDL_Rect& sourceRect, SDL_RendererFlip flip, SDL_Color tint, BlendMode blend) {
    if (destination.w <= 0 || destination.h <= 0 || sourceRect.w <= 0 || sourceRect.h <= 0) {
        return;
    }
    withBlend(blend, [&](auto mode) {
        blitWith<mode>(target, destination, source, sourceRect, flip, tint);
    });
}

void blitTurned(const Pixels& target, const SDL_Rect& destination, const Pixels& source,
                const SDL_Rect& sourceRect, SDL_RendererFlip flip, SDL_Color tint,
                BlendMode blend) {
    if (destination.w <= 0 || destination.h <= 0 || sourceRect.w <= 0 || sourceRect.h <= 0) {
        return;
    }
    withBlend(blend, [&](auto mode) {
        blitTurnedWith<mode>(target, destination, source, sourceRect, flip, tint);
    });
}

void fillTriangle(const Pixels& target, const SDL_Vertex* triangle, const Pixels* source,
                  Mapping mapping, BlendMode blend) {
    withBlend(blend, [&](auto mode) { fillTriangleWith<mode>(target, triangle, source, mapping); });
}

} // namespace nimbus::surface_raster
