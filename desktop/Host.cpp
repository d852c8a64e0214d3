#include "Host.h"

#include "FrameScript.h"
#include "FrameShape.h"
#include "FrameTimeLog.h"
#include "HeadlessLoop.h"
#include "HostPaths.h"
#include "WindowLoop.h"
#include "nimbus/audio/AudioEngine.h"
#include "nimbus/audio/SdlMixerAudioBackend.h"
#include "nimbus/base/Log.h"
#include "nimbus/core/Application.h"
#include "nimbus/core/Director.h"
#include "nimbus/core/ReplayReader.h"
#include "nimbus/core/ReplayRecorder.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/io/UserDefault.h"
#include "nimbus/render/ScreenCapture.h"
#include "nimbus/render/SdlRenderer.h"
#include "nimbus/render/SoftwareSurfaceTarget.h"
#include "nimbus/render/WindowTarget.h"

#include <SDL.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

namespace aerilo::desktop {

namespace {

constexpr const char* TAG = "aerilo";
constexpr const char* TITLE = "Aerilo";

// Resources and saves where the options say, or where they go by default.
bool setUpFiles(const HostOptions& options) {
    nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
    files.setResourceRoot(options.resourcesDir.empty()
                              ? HostPaths::defaultResourcesDir(HostPaths::executableDir())
                              : options.resourcesDir);
    const std::string dataDir =
        options.dataDir.empty()
            ? HostPaths::defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
            : options.dataDir;
    if (dataDir.empty()) {
        NIMBUS_LOG_ERROR(TAG, "no folder for saves: set HOME or XDG_DATA_HOME, or give "
                              "--data-dir");
        return false;
    }
    files.setWritablePath(dataDir);
    std::error_code error;
    if (!std::filesystem::is_directory(files.getWritablePath(), error)) {
        NIMBUS_LOG_ERROR(TAG, "the folder for saves '%s' cannot be used",
                         files.getWritablePath().c_str());
        return false;
    }
    return true;
}

// A folder given on the command line; the reason it cannot be used, else
// nothing. A name the system cannot look up (too long, a loop of links) is
// said so rather than thrown.
std::optional<std::string> unusableFolder(const char* option, const std::string& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (std::filesystem::is_directory(status)) {
        return std::nullopt;
    }
    if (status.type() == std::filesystem::file_type::none) {
        return std::string(option) + " '" + folder + "' cannot be used: " + error.message();
    }
    return std::string(option) + " '" + folder + "' is not a folder";
}

// Without a display SDL falls back to a video driver that draws nowhere; a
// window nobody can see would wait for input without end. Such a driver is
// only right when SDL_VIDEODRIVER asks for it by name.
bool windowCanBeSeen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) {
        return false;
    }
    const std::string_view name = driver;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return (name != "offscreen" && name != "dummy") || (asked && name == asked);
}

// The window's target, or the software surface when headless.
std::unique_ptr<nimbus::RenderTarget> createTarget(const HostOptions& options,
                                                   nimbus::WindowTarget** window) {
    *window = nullptr;
    const FrameShape frame = FrameShape::forWindow(options.width, options.height);
    if (options.headless) {
        return nimbus::SoftwareSurfaceTarget::create(frame.width, frame.height);
    }
    std::unique_ptr<nimbus::WindowTarget> target = nimbus::WindowTarget::create(
        TITLE, options.width, options.height, frame.width, frame.height);
    if (target && !windowCanBeSeen()) {
        NIMBUS_LOG_ERROR(TAG,
                         "there is no display to show a window on (SDL's video driver is "
                         "\"%s\"); run with --headless, for example --headless --frames 600",
                         SDL_GetCurrentVideoDriver());
        return nullptr;
    }
    *window = target.get();
    return target;
}

int runApplication(const HostOptions& options, const Host::ApplicationFactory& createApplication,
                   FrameScript& script, nimbus::WindowTarget* window,
                   nimbus::SdlRenderer& renderer) {
    std::unique_ptr<nimbus::Application> application = createApplication(options);
    if (!application || !application->onLaunchFinished()) {
        // Whatever the launch made goes before the application that made it.
        nimbus::Director::destroyInstance();
        const auto* refusing = dynamic_cast<const RefusingApplication*>(application.get());
        if (refusing && !refusing->refusal().empty()) {
            NIMBUS_LOG_ERROR(TAG, "refused: %s", refusing->refusal().c_str());
            return Host::EXIT_REFUSED;
        }
        NIMBUS_LOG_ERROR(TAG, "the application did not launch");
        return Host::EXIT_FAILED;
    }
    if (window) {
        WindowLoop(*window, script, *application).run(options.frames);
    } else {
        HeadlessLoop loop(script);
        if (options.noDraw) {
            loop.drawOnlySavedFrames(renderer);
        }
        loop.run(options.frames.value_or(script.lastScriptedFrame()));
    }
    // The scene goes before the application that made it.
    nimbus::Director::destroyInstance();
    return script.hasFailed() ? Host::EXIT_FAILED : Host::EXIT_OK;
}

// A seed that differs from run to run; the desktop always has an entropy
// source.
std::uint32_t freshSeed() {
    return std::random_device{}();
}

} // namespace

int Host::run(const HostOptions& given, const ApplicationFactory& createApplication) {
    // A file grown past the size limit is then a failed write, reported like
    // a full disk, rather than the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    nimbus::ReplayReader::Result replay;
    if (!given.replayFile.empty()) {
        replay = nimbus::ReplayReader::read(given.replayFile);
        if (!replay.ok()) {
            NIMBUS_LOG_ERROR(TAG, "replay refused: %s", replay.error.c_str());
            return EXIT_REFUSED;
        }
    }
    if (!given.resourcesDir.empty()) {
        if (const auto unusable = unusableFolder("--resources", given.resourcesDir)) {
            NIMBUS_LOG_ERROR(TAG, "refused: %s", unusable->c_str());
            return EXIT_REFUSED;
        }
    }
    // An explicit --seed wins over the replay's, to try a run with another.
    HostOptions options = given;
    if (!options.seed) {
        options.seed = replay.seed ? *replay.seed : freshSeed();
    }
    nimbus::ReplayRecorder recorder;
    if (!options.recordFile.empty()) {
        if (!recorder.open(options.recordFile)) {
            NIMBUS_LOG_ERROR(TAG, "cannot record into '%s'", options.recordFile.c_str());
            return EXIT_FAILED;
        }
        recorder.comment("aerilo replay: the seed of the run's random numbers, then a touch a "
                         "line: frame phase x y (frame pixels, origin top-left)");
        recorder.recordSeed(*options.seed);
    }
    if (!setUpFiles(options)) {
        return EXIT_FAILED;
    }
    if (options.headless) {
        // Nothing to hear, and no device to wait for; an explicit setting wins.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }

    int code = EXIT_FAILED;
    {
        nimbus::WindowTarget* window = nullptr;
        std::unique_ptr<nimbus::RenderTarget> target = createTarget(options, &window);
        if (target) {
            const nimbus::Size frame(static_cast<float>(target->getPixelsWide()),
                                     static_cast<float>(target->getPixelsHigh()));
            nimbus::SdlRenderer renderer(std::move(target));
            nimbus::Director& director = nimbus::Director::getInstance();
            director.setView(std::make_unique<nimbus::View>(TITLE, frame));
            director.setRenderer(&renderer);
            FrameScript script(std::move(replay.events), options.screenshots,
                               options.recordFile.empty() ? nullptr : &recorder, renderer);
            FrameTimeLog times;
            script.timeFramesInto(options.frameTimesFile.empty() ? nullptr : &times);
            // The game's own captures draw their frame even when the loop does not.
            nimbus::setCaptureRenderer(options.noDraw ? &renderer : nullptr);
            code = runApplication(options, createApplication, script, window, renderer);
            nimbus::setCaptureRenderer(nullptr);
            nimbus::Director::destroyInstance();
            if (!options.frameTimesFile.empty() && !times.write(options.frameTimesFile)) {
                NIMBUS_LOG_ERROR(TAG, "the frame times could not be written to '%s'",
                                 options.frameTimesFile.c_str());
                code = EXIT_FAILED;
            }
        }
    }
    if (!recorder.finish()) {
        NIMBUS_LOG_ERROR(TAG, "the recording '%s' could not be written",
                         options.recordFile.c_str());
        code = EXIT_FAILED;
    }
    nimbus::finishScreenCaptures();
    // The game carries on past a failed save; the exit status tells whoever
    // ran it that the saves on disk are older than the run.
    const nimbus::UserDefault* store = nimbus::UserDefault::findInstance();
    if (store && store->lastFlushFailed()) {
        NIMBUS_LOG_ERROR(TAG, "the last save of the run failed; '%s' holds an earlier one",
                         store->getFilePath().c_str());
        if (code == EXIT_OK) {
            code = EXIT_SAVE_FAILED;
        }
    }
    // Every sound stops here; waiting for SDL to drain the device's buffers
    // would only hold the exit up, so the device closes with the process.
    nimbus::AudioEngine& audio = nimbus::AudioEngine::getInstance();
    auto* mixer = audio.hasBackend()
                      ? dynamic_cast<nimbus::SdlMixerAudioBackend*>(&audio.getBackend())
                      : nullptr;
    if (mixer) {
        mixer->leaveDeviceToProcessEnd();
    }
    audio.setBackend(nullptr);
    if (mixer) {
        SDL_QuitSubSystem(SDL_WasInit(0) & ~static_cast<Uint32>(SDL_INIT_AUDIO));
    } else {
        SDL_Quit();
    }
    return code;
}

} // namespace aerilo::desktop
