#include "assets/BackStageRows.h"

#include <array>

namespace aerilo {

namespace {

std::vector<bool> allShown(std::size_t count) {
    return std::vector<bool>(count, true);
}

std::array<BackStageRows, 5> makeRows() {
    const std::vector<bool> mountainsShown = allShown(10);
    return {{
        {{"1", "2", "3", "2"},
         allShown(4),
         {"3", "1", "2"},
         allShown(3),
         {"1", "2", "3", "1", "2", "3", "1", "2", "3", "1"},
         mountainsShown,
         {"1", "2", "1", "1", "1", "2", "1", "2", "1", "2",
          "1", "2", "1", "2", "1", "2", "1", "2", "1", "2"},
         {1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}},
        {{"2", "1", "2", "3"},
         allShown(4),
         {"2", "3", "2"},
         allShown(3),
         {"2", "3", "1", "2", "3", "1", "2", "3", "1", "2"},
         mountainsShown,
         {"1", "2", "3", "1", "2", "1", "1", "1", "2", "4",
          "2", "1", "1", "3", "2", "1", "3", "1", "1", "2"},
         {1, 0, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0}},
        {{"3", "1", "2", "3"},
         allShown(4),
         {"1", "3", "2"},
         allShown(3),
         {"1", "3", "2", "3", "1", "3", "3", "1", "2", "3"},
         {1, 0, 1, 0, 1, 0, 1, 0, 1, 0},
         {"1", "2", "1", "2", "1", "2", "1", "2", "1", "2",
          "1", "2", "1", "2", "1", "2", "1", "2", "1", "2"},
         {1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0}},
        {{"1", "3", "2", "1"},
         allShown(4),
         {"2", "1", "2"},
         allShown(3),
         {"1", "2", "3", "1", "2", "3", "1", "2", "3", "1"},
         mountainsShown,
         {"1", "2", "3", "1", "2", "3", "1", "2", "3", "1",
          "2", "3", "1", "2", "3", "1", "2", "3", "1", "2"},
         {1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0}},
        {{"2", "3", "2", "1"},
         allShown(4),
         {"1", "2", "3"},
         allShown(3),
         {"2", "3", "1", "2", "3", "1", "2", "3", "1", "2"},
         mountainsShown,
         {"1", "2", "3", "4", "1", "2", "3", "4", "1", "2",
          "3", "4", "1", "2", "3", "4", "1", "2", "3", "4"},
         {0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0}},
    }};
}

} // namespace

const BackStageRows* BackStageRows::forStage(int stage) {
    static const std::array<BackStageRows, 5> rows = makeRows();
    if (stage < 1 || stage > static_cast<int>(rows.size())) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(stage - 1)];
}

} // namespace aerilo
