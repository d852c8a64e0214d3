#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aerilo {

// Fills a printf-style format that takes one int ("Slot%03d", "Hex%#x") by
// hand, so a format is never handed to printf at run time. It takes "%%" and
// at most one conversion of d, i, u, x, X or o with printf's flags (- + space
// # 0), a width and a precision, each up to MAX_FIELD. Anything else (another
// conversion, a length modifier, '*', a second conversion, a lone '%') gives
// nothing, with the reason in `problem`.
class IntegerFormat {
public:
    static constexpr int MAX_FIELD = 64;

    static std::optional<std::string> fill(std::string_view format, int number,
                                           std::string& problem);
};

} // namespace aerilo
