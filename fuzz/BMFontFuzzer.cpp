// A BMFont text file, optionally followed by the text to set in it; the
// label is laid out (with and without a line width) and drawn. The font's
// pages are all the one picture beside it.

#include "FuzzSupport.h"
#include "nimbus/scene/FontCache.h"
#include "nimbus/scene/Label.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string root() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "aerilo-fuzz-bmfont-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        std::filesystem::copy_file(AERILO_FUZZ_LABEL_FIXTURES "/simple.png",
                                   pattern + "/simple.png");
        return pattern + "/";
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    aerilo::fuzz::silenceLog();
    aerilo::fuzz::startDirector(root());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [font, text] = aerilo::fuzz::splitInTwo(aerilo::fuzz::textOf(data, size));
    std::ofstream(root() + "fuzz.fnt", std::ios::binary | std::ios::trunc) << font;
    nimbus::FontCache::getInstance().removeAllFonts();
    const std::string shown = text.empty() ? std::string("AB A\nB  AAA") : std::string(text);
    for (const float lineWidth : {0.0f, 7.0f}) {
        nimbus::Label* label = nimbus::Label::createWithBMFont(
            "fuzz.fnt", shown, nimbus::TextHAlignment::CENTER, lineWidth);
        if (!label) {
            return 0;
        }
        label->setDimensions(lineWidth * 3, 0);
        aerilo::fuzz::showFor(label, 1);
    }
    return 0;
}
