/*
 * Turns a cell into one line of seven numbers and back; both functions must keep the same field
 * order.
 */
#include "RampCell.h"

#include <cinttypes>
#include <cstdio>

namespace aerilo::stagesolve {

std::string RampCell::line() const {
    char text[160];
    std::snprintf(text, sizeof text, "%d %" PRIu32 " %d %d %d %d %.3f\n", stage, searchSeed,
                  cleared ? 1 : 0, runs, variants, clearing, seconds);
    return text;
}

std::optional<RampCell> RampCell::fromLine(const std::string& line) {
    // `cleared` goes through an int because sscanf cannot fill a bool. An empty line matches no
    // field and so gives nothing.
    RampCell cell;
    int cleared = 0;
    if (std::sscanf(line.c_str(), "%d %" SCNu32 " %d %d %d %d %lf", &cell.stage, &cell.searchSeed,
                    &cleared, &cell.runs, &cell.variants, &cell.clearing, &cell.seconds) != 7) {
        return std::nullopt;
    }
    cell.cleared = cleared != 0;
    return cell;
}

} // namespace aerilo::stagesolve
