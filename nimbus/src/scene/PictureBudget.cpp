#include "nimbus/scene/PictureBudget.h"

#include "nimbus/base/Log.h"

namespace nimbus {

bool PictureBudget::admits(const std::string& path, std::int64_t width, std::int64_t height) {
    if (width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE) {
        return true;
    }
    NIMBUS_LOG_ERROR("nimbus",
                     "picture '%s' declares %lldx%lld pixels, beyond the %dx%d a picture may "
                     "have; it is left out",
                     path.c_str(), static_cast<long long>(width), static_cast<long long>(height),
                     MAX_SIDE, MAX_SIDE);
    return false;
}

} // namespace nimbus
