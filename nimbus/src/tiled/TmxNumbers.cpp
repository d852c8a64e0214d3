#include "TmxNumbers.h"

#include "nimbus/base/TextParsing.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace nimbus {

std::optional<int> TmxNumbers::parseInt(std::string_view text) {
    return parseWholeNumber<int>(text);
}

std::optional<float> TmxNumbers::parseFloat(std::string_view text) {
    // Positions and sizes are mostly whole numbers of a few digits: those
    // are exact as floats and need no general float reading.
    if (!text.empty() && text.size() <= 7) {
        const bool negative = text.front() == '-';
        std::int32_t whole = 0;
        std::size_t at = negative ? 1 : 0;
        for (; at < text.size() && static_cast<unsigned char>(text[at] - '0') < 10; ++at) {
            whole = whole * 10 + (text[at] - '0');
        }
        if (at == text.size() && at > (negative ? 1u : 0u)) {
            return negative ? -static_cast<float>(whole) : static_cast<float>(whole);
        }
    }
    const std::optional<float> value = parseWholeNumber<float>(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> TmxNumbers::parseGid(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        const std::optional<std::int32_t> negative = parseWholeNumber<std::int32_t>(text);
        if (!negative) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(*negative);
    }
    return parseWholeNumber<std::uint32_t>(text);
}

} // namespace nimbus
