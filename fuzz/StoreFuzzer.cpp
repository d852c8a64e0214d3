// The store's file: whatever it reads must write back to a file that reads
// the same.

#include "FuzzSupport.h"
#include "io/UserDefaultFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    aerilo::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string failure;
    const std::optional<nimbus::UserDefaultFile::Entries> entries =
        nimbus::UserDefaultFile::decode(aerilo::fuzz::textOf(data, size), failure);
    if (!entries) {
        return 0;
    }
    const std::string written = nimbus::UserDefaultFile::encode(*entries);
    const std::optional<nimbus::UserDefaultFile::Entries> again =
        nimbus::UserDefaultFile::decode(written, failure);
    if (!again || nimbus::UserDefaultFile::encode(*again) != written) {
        std::abort(); // a store that does not survive its own flush
    }
    return 0;
}
