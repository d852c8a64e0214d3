// Any property list, XML or otherwise.

#include "FuzzSupport.h"
#include "nimbus/io/PlistReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    aerilo::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nimbus::PlistReader::readValue(aerilo::fuzz::textOf(data, size), "fuzz.plist");
    return 0;
}
