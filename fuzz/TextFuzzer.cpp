// Text as labels get it (UTF-8 to code points), as the shell gets it (UTF-8
// to UTF-16) and as messages quote it.

#include "FuzzSupport.h"
#include "nimbus/base/PrintableText.h"
#include "platform/Utf8ToUtf16.h"
#include "scene/Utf8.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = aerilo::fuzz::textOf(data, size);
    nimbus::decodeUtf8(text);
    aerilo::utf8ToUtf16(text);
    const std::string printable = nimbus::printableText(text);
    if (nimbus::printableText(printable) != printable) {
        std::abort(); // escaping twice must change nothing
    }
    return 0;
}
