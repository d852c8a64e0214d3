#include "sound/SoundEffects.h"

#include "assets/AssetNames.h"
#include "sound/Score.h"
#include "sound/Voice.h"

namespace aerilo::assetgen {

namespace {

double hz(const char* note) {
    return Voice::frequency(Score::midiNote(note));
}

Voice::Tone tone(Voice::Wave wave, double gain, double attack, double decay, double sustain,
                 double release) {
    Voice::Tone t;
    t.wave = wave;
    t.gain = gain;
    t.envelope = {attack, decay, sustain, release};
    return t;
}

} // namespace

SampleBuffer SoundEffects::button() {
    // A soft, bright double blip.
    SampleBuffer out(0.16);
    const Voice::Tone blip = tone(Voice::Wave::Sine, 0.5, 0.002, 0.04, 0.3, 0.04);
    Voice::note(out, 0.0, 0.03, hz("A5"), blip);
    Voice::note(out, 0.045, 0.04, hz("E6"), blip);
    out.normalise(0.8);
    return out;
}

SampleBuffer SoundEffects::cloudBreak() {
    // A puff of air and a dull pop as the cloud bursts.
    SampleBuffer out(0.6);
    Voice::noise(out, 0.0, 0.55, 0.9, 0.5, 0.03, 0.05, 71);
    Voice::Tone pop = tone(Voice::Wave::Sine, 0.6, 0.003, 0.12, 0.0, 0.05);
    pop.glide = -12.0;
    Voice::note(out, 0.0, 0.16, hz("G3"), pop);
    out.normalise(0.85);
    return out;
}

SampleBuffer SoundEffects::clear() {
    // A rising arpeggio that lands on a sparkling chord.
    SampleBuffer out(1.5);
    const Voice::Tone pluck = tone(Voice::Wave::Triangle, 0.35, 0.005, 0.15, 0.4, 0.2);
    const char* notes[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        Voice::note(out, i * 0.09, 0.1, hz(notes[i]), pluck);
    }
    const Voice::Tone bell = tone(Voice::Wave::Bell, 0.3, 0.005, 0.6, 0.2, 0.5);
    for (const char* n : {"C6", "E6", "G6"}) {
        Voice::note(out, 0.38, 0.5, hz(n), bell);
    }
    out.normalise(0.85);
    return out;
}

SampleBuffer SoundEffects::gameOver() {
    // Three sagging steps down, the last one wobbling away.
    SampleBuffer out(1.7);
    Voice::Tone sad = tone(Voice::Wave::Square, 0.3, 0.01, 0.1, 0.7, 0.12);
    Voice::note(out, 0.0, 0.22, hz("G4"), sad);
    Voice::note(out, 0.28, 0.22, hz("F#4"), sad);
    Voice::note(out, 0.56, 0.22, hz("F4"), sad);
    sad.vibrato = 0.5;
    sad.glide = -2.0;
    sad.envelope.release = 0.35;
    Voice::note(out, 0.84, 0.5, hz("E4"), sad);
    out.normalise(0.8);
    return out;
}

SampleBuffer SoundEffects::bestScore() {
    // Two quick chimes: a new best is within reach.
    SampleBuffer out(0.8);
    const Voice::Tone chime = tone(Voice::Wave::Bell, 0.45, 0.003, 0.3, 0.15, 0.3);
    Voice::note(out, 0.0, 0.1, hz("E6"), chime);
    Voice::note(out, 0.1, 0.25, hz("B6"), chime);
    out.normalise(0.8);
    return out;
}

SampleBuffer SoundEffects::finish() {
    // A thump with a short crash and a bright stab: a word slamming into place.
    SampleBuffer out(0.7);
    Voice::kick(out, 0.0, 0.9);
    Voice::noise(out, 0.0, 0.5, 0.45, 0.9, 0.4, 0.02, 93);
    const Voice::Tone stab = tone(Voice::Wave::Saw, 0.22, 0.004, 0.12, 0.3, 0.15);
    for (const char* n : {"C5", "G5", "C6"}) {
        Voice::note(out, 0.0, 0.12, hz(n), stab);
    }
    out.normalise(0.85);
    return out;
}

SampleBuffer SoundEffects::missile() {
    // A whoosh that swells as it nears, with a rising whine.
    SampleBuffer out(1.2);
    Voice::noise(out, 0.0, 1.15, 0.8, 0.05, 0.6, 0.7, 57);
    Voice::Tone whine = tone(Voice::Wave::Saw, 0.12, 0.5, 0.2, 0.8, 0.3);
    whine.glide = 14.0;
    Voice::note(out, 0.0, 0.85, hz("G3"), whine);
    out.normalise(0.8);
    return out;
}

SampleBuffer SoundEffects::highScoreJingle() {
    // A short fanfare for reaching the goal.
    SampleBuffer out(2.4);
    const Voice::Tone brass = tone(Voice::Wave::Square, 0.22, 0.01, 0.1, 0.7, 0.12);
    const struct {
        const char* note;
        double at;
        double hold;
    } melody[] = {{"G4", 0.0, 0.1}, {"C5", 0.12, 0.1}, {"E5", 0.24, 0.1}, {"G5", 0.36, 0.2},
                  {"E5", 0.6, 0.1}, {"G5", 0.72, 0.1}, {"C6", 0.84, 0.9}};
    for (const auto& m : melody) {
        Voice::note(out, m.at, m.hold, hz(m.note), brass);
    }
    const Voice::Tone pad = tone(Voice::Wave::Triangle, 0.2, 0.05, 0.3, 0.6, 0.5);
    for (const char* n : {"C4", "E4", "G4"}) {
        Voice::note(out, 0.84, 0.9, hz(n), pad);
    }
    Voice::noise(out, 0.84, 1.2, 0.25, 0.9, 0.5, 0.01, 31);
    out.normalise(0.85);
    return out;
}

std::vector<SoundEffects::Effect> SoundEffects::all() {
    std::vector<Effect> effects;
    effects.push_back({asset_names::SE_BUTTON, button()});
    effects.push_back({asset_names::SE_BREAK, cloudBreak()});
    effects.push_back({asset_names::SE_CLEAR, clear()});
    effects.push_back({asset_names::SE_GAME_OVER, gameOver()});
    effects.push_back({asset_names::SE_BEST_SCORE, bestScore()});
    effects.push_back({asset_names::SE_FINISH, finish()});
    effects.push_back({asset_names::SE_MISSILE, missile()});
    effects.push_back({asset_names::JINGLE_HIGH_SCORE, highScoreJingle()});
    return effects;
}

} // namespace aerilo::assetgen
