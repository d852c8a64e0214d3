#pragma once

#include "nimbus/base/Log.h"

#include <string>
#include <vector>

namespace nimbus::test {

// Collects log lines for the lifetime of the object, so a test can assert that
// bad input was reported (and how).
class LogCapture {
public:
    struct Line {
        LogPriority priority;
        std::string tag;
        std::string text;
    };

    LogCapture() {
        previous_ =
            Log::setSink([this](LogPriority p, const std::string& tag, const std::string& text) {
                lines_.push_back({p, tag, text});
            });
    }
    ~LogCapture() { Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }

    // The texts of the lines at ERROR priority, in their order.
    std::vector<std::string> errors() const {
        std::vector<std::string> texts;
        for (const Line& line : lines_) {
            if (line.priority >= LogPriority::ERROR) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

    // True when some line at ERROR priority contains `fragment`.
    bool hasError(const std::string& fragment) const {
        for (const Line& line : lines_) {
            if (line.priority >= LogPriority::ERROR &&
                line.text.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::string joined() const {
        std::string all;
        for (const Line& line : lines_) {
            all += line.tag + ": " + line.text + "\n";
        }
        return all;
    }

private:
    Log::Sink previous_;
    std::vector<Line> lines_;
};

} // namespace nimbus::test
