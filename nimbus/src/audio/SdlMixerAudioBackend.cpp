#include "nimbus/audio/SdlMixerAudioBackend.h"

#include "audio/AudioLevels.h"
#include "nimbus/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace nimbus {

namespace {

constexpr const char* kTag = "SdlMixerAudio";
// Enough for every effect the game overlaps, with room to spare.
constexpr int kChannelCount = 32;
constexpr int kChunkSamples = 1024;

bool deviceOpen = false;

int mixerVolume(float level) {
    return static_cast<int>(std::lround(audio_levels::unit(level) * MIX_MAX_VOLUME));
}

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

} // namespace

struct SdlMixerAudioBackend::State {
    // What an effect channel last played: the id it was started under (0 when
    // free) and its own gain, needed again whenever the effects volume moves.
    struct ChannelUse {
        AudioId id = 0;
        float gain = 1.0f;
    };

    std::unordered_map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> music;
    std::string currentMusic;
    float musicVolume = 1.0f;

    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
    std::vector<ChannelUse> channels = std::vector<ChannelUse>(kChannelCount);
    float effectsVolume = 1.0f;

    Mix_Music* loadMusic(const std::string& path) {
        if (auto found = music.find(path); found != music.end()) {
            return found->second.get();
        }
        Mix_Music* loaded = Mix_LoadMUS(path.c_str());
        if (loaded == nullptr) {
            NIMBUS_LOG_ERROR(kTag, "cannot load music \"%s\": %s", path.c_str(), Mix_GetError());
            return nullptr;
        }
        music.emplace(path, loaded);
        return loaded;
    }

    Mix_Chunk* loadChunk(const std::string& path) {
        if (auto found = chunks.find(path); found != chunks.end()) {
            return found->second.get();
        }
        Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
        if (loaded == nullptr) {
            NIMBUS_LOG_ERROR(kTag, "cannot load effect \"%s\": %s", path.c_str(), Mix_GetError());
            return nullptr;
        }
        chunks.emplace(path, loaded);
        return loaded;
    }

    // A paused channel counts as playing here, so it is never taken over.
    int freeChannel() const {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (Mix_Playing(channel) == 0) {
                return channel;
            }
        }
        return -1;
    }

    void applyVolume(int channel) {
        Mix_Volume(channel,
                   mixerVolume(channels[static_cast<std::size_t>(channel)].gain * effectsVolume));
    }
};

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open(std::string& whyNot) {
    if (deviceOpen) {
        whyNot = "the sound device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        whyNot = std::string("no MP3 decoder: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        whyNot = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    // SDL_mixer marks a paused channel with the current tick count, and a count
    // of 0 reads as "not paused": a pause within SDL's first millisecond would
    // be lost. SDL's clock starts on first use, so start it and let it leave 0.
    while (SDL_GetTicks() == 0) {
        SDL_Delay(1);
    }
    deviceOpen = true;
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::SdlMixerAudioBackend() : state_(std::make_unique<State>()) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    state_.reset();
    if (!closesDevice_) {
        return;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool SdlMixerAudioBackend::preloadMusic(const std::string& path) {
    return state_->loadMusic(path) != nullptr;
}

bool SdlMixerAudioBackend::playMusic(const std::string& path, bool loop) {
    Mix_Music* music = state_->loadMusic(path);
    if (music == nullptr) {
        return false;
    }
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
        NIMBUS_LOG_ERROR(kTag, "cannot play music \"%s\": %s", path.c_str(), Mix_GetError());
        return false;
    }
    state_->currentMusic = path;
    Mix_VolumeMusic(mixerVolume(state_->musicVolume));
    return true;
}

void SdlMixerAudioBackend::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData && !state_->currentMusic.empty()) {
        state_->music.erase(state_->currentMusic);
        state_->currentMusic.clear();
    }
}

void SdlMixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

float SdlMixerAudioBackend::getMusicVolume() const {
    return state_->musicVolume;
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    state_->musicVolume = volume;
    Mix_VolumeMusic(mixerVolume(volume));
}

bool SdlMixerAudioBackend::preloadEffect(const std::string& path) {
    return state_->loadChunk(path) != nullptr;
}

// SDL_mixer cannot change a channel's playback rate, so the pitch is not
// applied; the game only ever plays effects at pitch 1.
bool SdlMixerAudioBackend::playEffect(AudioId id, const std::string& path, bool loop,
                                      float /*pitch*/, float pan, float gain) {
    Mix_Chunk* chunk = state_->loadChunk(path);
    if (chunk == nullptr) {
        return false;
    }
    const int channel = state_->freeChannel();
    if (channel < 0) {
        NIMBUS_LOG_ERROR(kTag, "all %d effect channels are busy; \"%s\" not played", kChannelCount,
                         path.c_str());
        return false;
    }
    State::ChannelUse& use = state_->channels[static_cast<std::size_t>(channel)];
    use = {id, audio_levels::unit(gain)};
    // Volume and pan go on before the sound starts, so no sample plays unset.
    state_->applyVolume(channel);
    const float side = audio_levels::pan(pan);
    const auto left = static_cast<Uint8>(std::lround(255.0f * (side > 0.0f ? 1.0f - side : 1.0f)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * (side < 0.0f ? 1.0f + side : 1.0f)));
    // Full on both sides removes the panning a previous effect left on the
    // channel. It fails only on a mono device, where pan means nothing anyway.
    Mix_SetPanning(channel, left, right);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        NIMBUS_LOG_ERROR(kTag, "cannot play effect \"%s\": %s", path.c_str(), Mix_GetError());
        use = {};
        return false;
    }
    return true;
}

int SdlMixerAudioBackend::channelOf(AudioId id) const {
    if (id == 0) {
        return -1;
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // An effect that ended left its id behind; it is no longer playing.
        if (state_->channels[static_cast<std::size_t>(channel)].id == id) {
            return Mix_Playing(channel) != 0 ? channel : -1;
        }
    }
    return -1;
}

void SdlMixerAudioBackend::stopEffect(AudioId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
        state_->channels[static_cast<std::size_t>(channel)] = {};
    }
}

void SdlMixerAudioBackend::pauseEffect(AudioId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlMixerAudioBackend::resumeEffect(AudioId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlMixerAudioBackend::pauseAllEffects() {
    Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeAllEffects() {
    Mix_Resume(-1);
}

void SdlMixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    for (State::ChannelUse& use : state_->channels) {
        use = {};
    }
}

float SdlMixerAudioBackend::getEffectsVolume() const {
    return state_->effectsVolume;
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    state_->effectsVolume = volume;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        state_->applyVolume(channel);
    }
}

void SdlMixerAudioBackend::unloadEffect(const std::string& path) {
    auto found = state_->chunks.find(path);
    if (found == state_->chunks.end()) {
        return;
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_GetChunk(channel) == found->second.get()) {
            Mix_HaltChannel(channel);
            state_->channels[static_cast<std::size_t>(channel)] = {};
        }
    }
    state_->chunks.erase(found);
}

} // namespace nimbus
