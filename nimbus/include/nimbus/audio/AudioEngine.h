#pragma once

#include "nimbus/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace nimbus {

// The one audio player of the process: background music and sound effects.
// Files are named as everywhere else, by bare names found along FileUtils'
// search paths; a file that cannot be found is logged and plays nothing.
//
// The sound comes from a backend. Until one is installed, the first call opens
// the SDL_mixer backend on the default sound device, or, when there is no
// device, a silent backend (saying so in one log line). Tests install a
// RecordingAudioBackend before anything plays:
//     AudioEngine::getInstance().setBackend(std::make_unique<RecordingAudioBackend>());
// Call it from the frame thread only.
class AudioEngine {
public:
    static AudioEngine& getInstance();

    // Replaces the backend (the old one is closed). Null closes the current one
    // (hosts do so before SDL_Quit); the next call then opens the default again.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& getBackend();
    // True once a backend is open (getBackend opens one when none is).
    bool hasBackend() const { return backend_ != nullptr; }

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop = true);
    // Keeps the music's data for a later play unless `releaseData`.
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying();
    // 0 (silent) to 1 (full); values outside are clamped.
    float getMusicVolume();
    void setMusicVolume(float volume);

    void preloadEffect(const std::string& file);
    // Returns the effect's id, or 0 when nothing plays (missing or bad file).
    AudioId playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                       float pan = 0.0f, float gain = 1.0f);
    void stopEffect(AudioId id);
    void pauseEffect(AudioId id);
    void resumeEffect(AudioId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    // The volume of all effects, 0 to 1, clamped.
    float getEffectsVolume();
    void setEffectsVolume(float volume);
    void unloadEffect(const std::string& file);

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    AudioEngine() = default;

    // The full path of `file`, or empty (logged) when it cannot be found.
    std::string resolve(const std::string& file, const char* kind) const;

    std::unique_ptr<AudioBackend> backend_;
    // Kept across backends, so an id is never reused within the process.
    AudioId lastId_ = 0;
};

} // namespace nimbus
