#pragma once

#include <limits>

namespace aerilo {

// One more of a count kept in the save. A count at the top of the int range
// stays there: the save holds 32 bits, and a count that wrapped round to the
// lowest number would read as none at all (and is undefined to compute).
constexpr int nextSavedCount(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

} // namespace aerilo
