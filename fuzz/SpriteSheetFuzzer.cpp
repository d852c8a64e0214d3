// A sprite sheet's property list, read into frames and fitted to a page.

#include "FuzzSupport.h"
#include "nimbus/io/PlistReader.h"
#include "scene/SpriteSheetReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    aerilo::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<nimbus::ValueMap> root =
        nimbus::PlistReader::readString(aerilo::fuzz::textOf(data, size), "fuzz.plist");
    if (!root) {
        return 0;
    }
    const nimbus::SpriteSheetReader reader("fuzz.plist");
    if (const std::optional<nimbus::SpriteSheetReader::Sheet> sheet = reader.read(*root)) {
        reader.fitsPage(*sheet, sheet->pageSize.value_or(nimbus::Size(64, 32)));
    }
    return 0;
}
