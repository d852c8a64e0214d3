#include "nimbus/render/ScreenCapture.h"

#include "nimbus/base/Log.h"
#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/render/SdlRenderer.h"
#include "nimbus/scene/Scene.h"

#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

namespace nimbus {

namespace {
constexpr const char* TAG = "nimbus";

SdlRenderer* captureRenderer = nullptr;

// The files being written, each on a thread of its own. Waited for when the
// process ends, so no capture is lost by leaving.
struct PendingWrites {
    std::mutex mutex;
    std::vector<std::future<void>> writes;

    void add(std::future<void> write) {
        const std::lock_guard lock(mutex);
        std::erase_if(writes, [](const std::future<void>& w) {
            return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        writes.push_back(std::move(write));
    }

    void finish() {
        std::vector<std::future<void>> all;
        {
            const std::lock_guard lock(mutex);
            all.swap(writes);
        }
        for (std::future<void>& write : all) {
            write.wait();
        }
    }

    ~PendingWrites() { finish(); }
};

PendingWrites& pendingWrites() {
    static PendingWrites pending;
    return pending;
}

// The frame as the director would have drawn it, on `renderer`.
void drawRunningScene(SdlRenderer& renderer) {
    renderer.beginFrame(Color4B::BLACK);
    if (Scene* scene = Director::getInstance().getRunningScene()) {
        scene->visit(renderer, AffineTransform::IDENTITY, 255, Color3B::WHITE);
    }
    renderer.endFrame();
}

// `filename` under the writable directory, or nothing when it would leave it
// (absolute, climbing with "..") or names no file.
std::optional<std::string> pathInWritableDirectory(const std::string& filename) {
    if (filename.empty() || filename.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const std::filesystem::path normal = std::filesystem::path(filename).lexically_normal();
    if (normal.has_root_path() || normal.empty() || normal == "." || !normal.has_filename() ||
        *normal.begin() == "..") {
        return std::nullopt;
    }
    return FileUtils::getInstance().getWritablePath() + normal.string();
}

bool capture(const std::string& path) {
    Renderer* drawing = Director::getInstance().getRenderer();
    auto* renderer = dynamic_cast<SdlRenderer*>(drawing);
    if (!drawing && captureRenderer) {
        drawRunningScene(*captureRenderer);
        renderer = captureRenderer;
    }
    if (!renderer) {
        NIMBUS_LOG_ERROR(TAG, "cannot capture '%s': the renderer cannot read its frame back",
                         path.c_str());
        return false;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path(), error)) {
        NIMBUS_LOG_ERROR(TAG, "cannot capture '%s': its folder is not there", path.c_str());
        return false;
    }
    FrameImage frame = renderer->readFrame();
    if (frame.isEmpty()) {
        return false;
    }
    pendingWrites().add(
        std::async(std::launch::async, [frame = std::move(frame), path] { frame.writePng(path); }));
    return true;
}
} // namespace

void captureScreen(CaptureCallback callback, const std::string& filename) {
    const std::optional<std::string> path = pathInWritableDirectory(filename);
    if (!path) {
        NIMBUS_LOG_ERROR(TAG, "cannot capture into '%s': not a file name in the writable directory",
                         filename.c_str());
    }
    Director::getInstance().addFrameEndCallback([callback = std::move(callback), path] {
        const bool succeeded = path && capture(*path);
        if (callback) {
            callback(succeeded, path.value_or(std::string()));
        }
    });
}

void finishScreenCaptures() {
    pendingWrites().finish();
}

void setCaptureRenderer(SdlRenderer* renderer) {
    captureRenderer = renderer;
}

} // namespace nimbus
