// A replay file.

#include "FuzzSupport.h"
#include "nimbus/core/ReplayReader.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(aerilo::fuzz::textOf(data, size))};
    nimbus::ReplayReader::parse(in, "fuzz.txt");
    return 0;
}
