#include "io/LogClip.h"

namespace nimbus {

namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string clippedForLog(std::string_view text) {
    if (text.size() <= LOG_CLIP_BYTES) {
        return std::string(text);
    }
    std::size_t cut = LOG_CLIP_BYTES;
    while (cut > 0 && continuesCharacter(text[cut])) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

} // namespace nimbus
