#include "store/IntegerFormat.h"

#include <charconv>
#include <cstdint>

namespace aerilo {

namespace {

struct Conversion {
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    std::optional<int> precision;
    char type = 'd';
};

// Reads a run of digits at `at` as a field of at most MAX_FIELD.
bool readField(std::string_view format, std::size_t& at, int& field, std::string& problem) {
    field = 0;
    while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
        field = field * 10 + (format[at] - '0');
        if (field > IntegerFormat::MAX_FIELD) {
            problem = "a width or precision above " + std::to_string(IntegerFormat::MAX_FIELD);
            return false;
        }
        ++at;
    }
    return true;
}

// `at` is just past the '%'; on success it is just past the conversion.
std::optional<Conversion> readConversion(std::string_view format, std::size_t& at,
                                         std::string& problem) {
    Conversion conversion;
    for (; at < format.size(); ++at) {
        const char flag = format[at];
        if (flag == '-') {
            conversion.leftAlign = true;
        } else if (flag == '+') {
            conversion.plus = true;
        } else if (flag == ' ') {
            conversion.space = true;
        } else if (flag == '#') {
            conversion.alternate = true;
        } else if (flag == '0') {
            conversion.zeroPad = true;
        } else {
            break;
        }
    }
    if (!readField(format, at, conversion.width, problem)) {
        return std::nullopt;
    }
    if (at < format.size() && format[at] == '.') {
        ++at;
        int precision = 0;
        if (!readField(format, at, precision, problem)) {
            return std::nullopt;
        }
        conversion.precision = precision;
    }
    if (at >= format.size()) {
        problem = "a '%' with no conversion after it";
        return std::nullopt;
    }
    const char type = format[at];
    if (std::string_view("diuxXo").find(type) == std::string_view::npos) {
        problem = std::string("the conversion '") + type + "', where only d, i, u, x, X or o " +
                  "of one int can be filled";
        return std::nullopt;
    }
    conversion.type = type;
    ++at;
    return conversion;
}

std::string digitsOf(std::uint64_t magnitude, int base, bool upper) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, base).ptr;
    std::string digits(buffer, end);
    if (upper) {
        for (char& c : digits) {
            if (c >= 'a' && c <= 'f') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
    }
    return digits;
}

std::string formatted(const Conversion& c, int number) {
    const bool isSigned = c.type == 'd' || c.type == 'i';
    // The unsigned conversions see the int's bits as an unsigned int, as printf does.
    const std::uint64_t magnitude =
        isSigned ? (number < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(std::int64_t{number})
                               : static_cast<std::uint64_t>(number))
                 : std::uint64_t{static_cast<unsigned>(number)};
    const int base = c.type == 'o' ? 8 : (c.type == 'x' || c.type == 'X') ? 16 : 10;
    std::string digits = digitsOf(magnitude, base, c.type == 'X');
    if (c.precision) {
        if (*c.precision == 0 && magnitude == 0) {
            digits.clear();
        }
        if (digits.size() < static_cast<std::size_t>(*c.precision)) {
            digits.insert(0, static_cast<std::size_t>(*c.precision) - digits.size(), '0');
        }
    }
    std::string prefix;
    if (isSigned) {
        if (number < 0) {
            prefix = "-";
        } else if (c.plus) {
            prefix = "+";
        } else if (c.space) {
            prefix = " ";
        }
    } else if (c.alternate && c.type == 'o' && (digits.empty() || digits[0] != '0')) {
        digits.insert(0, 1, '0');
    } else if (c.alternate && magnitude != 0 && (c.type == 'x' || c.type == 'X')) {
        prefix = c.type == 'x' ? "0x" : "0X";
    }
    const std::size_t length = prefix.size() + digits.size();
    const auto width = static_cast<std::size_t>(c.width);
    if (length >= width) {
        return prefix + digits;
    }
    const std::size_t pad = width - length;
    if (c.leftAlign) {
        return prefix + digits + std::string(pad, ' ');
    }
    if (c.zeroPad && !c.precision) {
        return prefix + std::string(pad, '0') + digits;
    }
    return std::string(pad, ' ') + prefix + digits;
}

} // namespace

std::optional<std::string> IntegerFormat::fill(std::string_view format, int number,
                                               std::string& problem) {
    std::string text;
    bool filled = false;
    for (std::size_t at = 0; at < format.size();) {
        if (format[at] != '%') {
            text += format[at++];
            continue;
        }
        ++at;
        if (at < format.size() && format[at] == '%') {
            text += '%';
            ++at;
            continue;
        }
        const std::optional<Conversion> conversion = readConversion(format, at, problem);
        if (!conversion) {
            return std::nullopt;
        }
        if (filled) {
            problem = "a second conversion, where there is one int to fill";
            return std::nullopt;
        }
        text += formatted(*conversion, number);
        filled = true;
    }
    return text;
}

} // namespace aerilo
