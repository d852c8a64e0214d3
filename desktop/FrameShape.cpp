#include "FrameShape.h"

namespace aerilo::desktop {

FrameShape FrameShape::forWindow(int windowWidth, int windowHeight) {
    if (windowWidth > windowHeight) {
        return {windowHeight, windowWidth};
    }
    return {windowWidth, windowHeight};
}

} // namespace aerilo::desktop
