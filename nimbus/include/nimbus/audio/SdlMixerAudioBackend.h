#pragma once

#include "nimbus/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace nimbus {

// Real playback through SDL_mixer. Music is streamed (Mix_Music); effects are
// decoded once into chunks and mixed on channels of their own. Decoded data is
// cached by path until unloaded or the backend closes. SDL_mixer has a single
// device, so only one of these can be open at a time.
class SdlMixerAudioBackend : public AudioBackend {
public:
    // Opens the default sound device (SDL_AUDIODRIVER picks the driver) with
    // MP3 support. Null when that fails, with the reason in `whyNot`; nothing
    // is logged, the caller decides how to tell.
    static std::unique_ptr<SdlMixerAudioBackend> open(std::string& whyNot);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    float getMusicVolume() const override;
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::string& path) override;
    bool playEffect(AudioId id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(AudioId id) override;
    void pauseEffect(AudioId id) override;
    void resumeEffect(AudioId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    float getEffectsVolume() const override;
    void setEffectsVolume(float volume) override;
    void unloadEffect(const std::string& path) override;

    // For the end of the process: going, the backend still stops and frees
    // every sound, but leaves the device to close with the process instead
    // of waiting while SDL drains its buffers of sound already stopped.
    void leaveDeviceToProcessEnd() { closesDevice_ = false; }

private:
    // SDL_mixer's objects stay out of this header.
    struct State;

    SdlMixerAudioBackend();
    // The channel playing `id`, or -1.
    int channelOf(AudioId id) const;

    std::unique_ptr<State> state_;
    bool closesDevice_ = true;
};

} // namespace nimbus
