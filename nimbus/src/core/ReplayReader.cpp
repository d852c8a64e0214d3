#include "nimbus/core/ReplayReader.h"

#include "nimbus/base/PrintableText.h"
#include "nimbus/base/TextParsing.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace nimbus {

namespace {

// The event a line describes, or what is wrong with it.
std::optional<ReplayEvent> eventFrom(const std::string& line, std::string& problem) {
    std::istringstream fields(line);
    std::string frameText, phaseText, xText, yText, extra;
    if (!(fields >> frameText >> phaseText >> xText >> yText) || (fields >> extra)) {
        problem = "expected 'frame phase x y', got '" + printableText(line) + "'";
        return std::nullopt;
    }
    const auto frame = parseWholeNumber<std::uint64_t>(frameText);
    if (!frame || *frame < 1) {
        problem = "the frame must be a whole number from 1, got '" + printableText(frameText) + "'";
        return std::nullopt;
    }
    const auto phase = phaseNamed(phaseText);
    if (!phase) {
        problem = "the phase must be began, moved, ended or cancelled, got '" +
                  printableText(phaseText) + "'";
        return std::nullopt;
    }
    const auto x = parseWholeNumber<float>(xText);
    const auto y = parseWholeNumber<float>(yText);
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) {
        problem = "the position must be two numbers in frame pixels, got '" +
                  printableText(xText + " " + yText) + "'";
        return std::nullopt;
    }
    return ReplayEvent{*frame, *phase, {*x, *y}};
}

// The seed a "seed N" line gives, or what is wrong with it.
std::optional<std::uint32_t> seedFrom(const std::string& line, std::string& problem) {
    std::istringstream fields(line);
    std::string word, seedText, extra;
    fields >> word >> seedText;
    const auto seed = parseWholeNumber<std::uint32_t>(seedText);
    if (!seed || (fields >> extra)) {
        problem = "expected 'seed N' with N a whole number from 0 to 4294967295, got '" +
                  printableText(line) + "'";
        return std::nullopt;
    }
    return seed;
}

// A refused file gives nothing but the error.
ReplayReader::Result refused(const std::string& name, std::size_t number,
                             const std::string& problem) {
    ReplayReader::Result result;
    result.error = name + ":" + std::to_string(number) + ": " + problem;
    return result;
}

bool isSeedLine(const std::string& line) {
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    return word == "seed";
}

} // namespace

ReplayReader::Result ReplayReader::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Result result;
        result.error = path + ": cannot be opened";
        return result;
    }
    return parse(in, path);
}

ReplayReader::Result ReplayReader::parse(std::istream& in, const std::string& name) {
    Result result;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        std::string problem;
        if (isSeedLine(line)) {
            if (result.seed) {
                problem = "a second seed line; a run has one seed";
            } else if (!result.events.empty()) {
                problem = "the seed line comes after the first touch; it goes before them";
            } else {
                result.seed = seedFrom(line, problem);
            }
            if (!problem.empty()) {
                return refused(name, number, problem);
            }
            continue;
        }
        std::optional<ReplayEvent> event = eventFrom(line, problem);
        if (event && !result.events.empty() && event->frame < result.events.back().frame) {
            problem = "frame " + std::to_string(event->frame) + " comes after frame " +
                      std::to_string(result.events.back().frame);
            event.reset();
        }
        if (!event) {
            return refused(name, number, problem);
        }
        result.events.push_back(*event);
    }
    if (in.bad()) {
        result = Result{};
        result.error = name + ": cannot be read";
    }
    return result;
}

} // namespace nimbus
