#include "sound/ButtonSound.h"

#include "assets/AssetNames.h"
#include "sound/SoundManager.h"

namespace aerilo {

void playButtonSound() {
    SoundManager::getInstance().playSound(asset_names::SE_BUTTON);
}

} // namespace aerilo
