#pragma once

#include "sound/SampleBuffer.h"

#include <string>
#include <vector>

namespace aerilo::assetgen {

// The game's short sounds, each synthesised from a few voices.
class SoundEffects {
public:
    struct Effect {
        std::string file; // the file name the game plays it by
        SampleBuffer samples;
    };

    static std::vector<Effect> all();

    static SampleBuffer button();
    static SampleBuffer cloudBreak();
    static SampleBuffer clear();
    static SampleBuffer gameOver();
    static SampleBuffer bestScore();
    static SampleBuffer finish();
    static SampleBuffer missile();
    static SampleBuffer highScoreJingle();
};

} // namespace aerilo::assetgen
