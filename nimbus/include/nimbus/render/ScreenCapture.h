#pragma once

#include <functional>
#include <string>

namespace nimbus {

class SdlRenderer;

// `path` is the full path of the file in the writable directory, or empty
// when the name was refused.
using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;

// Saves the next frame drawn as a PNG named `filename` in FileUtils' writable
// directory. The callback runs once, on the frame thread, right after that
// frame has been drawn: a name that would leave the writable directory, a
// folder that is not there or a renderer that cannot read its frame back is
// a logged failure. The frame is read back at once, but the file is encoded
// and written off the frame thread, so it lands a few milliseconds after the
// callback, whole or not at all (a late failure is logged).
void captureScreen(CaptureCallback callback, const std::string& filename);

// Waits until every capture handed over so far is in its file (or has
// failed). The process does it anyway as it ends.
void finishScreenCaptures();

// The renderer that draws a frame to capture when the director draws nothing
// (a run stepped without drawing): the running scene is drawn on it just for
// the capture. nullptr: none.
void setCaptureRenderer(SdlRenderer* renderer);

} // namespace nimbus
