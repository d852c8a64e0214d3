#include "platform/MakerAppsPage.h"

#include "platform/NativeInterface.h"

namespace aerilo::MakerAppsPage {

namespace {
constexpr const char* PAGE = "velmor_appinfo";
} // namespace

void open() {
    NativeInterface::launchWebView(PAGE);
}

} // namespace aerilo::MakerAppsPage
