// Draws the director's running scene into a picture at any frame: what the
// view would show, at the frame size in pixels, upright. The command-line
// player and the tests use it to look at a screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Image;
class Node;

class ScreenCapture {
public:
    // The running scene over opaque black; null (and a log line) when no scene runs. Autoreleased.
    static Image* captureRunningScene();
    // Any tree drawn as the view would show it. Autoreleased.
    static Image* captureTree(Node* root, Color4B background = Color4B(0, 0, 0, 255));
    // The running scene drawn over opaque black into premultiplied RGBA at the
    // frame size, rows bottom up (as a window shows it each frame); false when no scene runs.
    static bool drawRunningScene(std::vector<uint8_t>& canvas, int& width, int& height);
    // captureRunningScene written as PNG (absolute, or relative to the writable folder).
    static bool saveRunningScene(const std::string& path);
};

} // namespace engine
