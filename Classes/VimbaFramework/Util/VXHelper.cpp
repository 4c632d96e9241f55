// The helper singleton, its random numbers, delayed calls and text cutting;
// the other groups of its operations have a source file each (VXHelper*.cpp).
#include "VimbaFramework/Util/VXHelper.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "VimbaFramework/Util/StringHelper.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

VXHelper* VXHelper::_pHelper = nullptr;

namespace {

constexpr const char* kMinAboveMax = "最小值大于最大值错误";

} // namespace

VXHelper* VXHelper::getInstance() {
    if (!_pHelper) _pHelper = new VXHelper();
    return _pHelper;
}

// ---- Random numbers, delayed calls and text ----

int VXHelper::randomI(int min, int max) {
    if (max < min) {
        engine::assertFailed(kMinAboveMax, kSourcePath, "randomI", __LINE__);
        return min;
    }
    // In 64 bits: max - min + 1 overflows an int for the widest ranges.
    const int64_t span = static_cast<int64_t>(max) - min + 1;
    return static_cast<int>(std::rand() % span + min);
}

float VXHelper::randomF(float min, float max, float digits) {
    if (max < min) {
        engine::assertFailed(kMinAboveMax, kSourcePath, "randomF", __LINE__);
        return min;
    }
    const float scale = static_cast<float>(std::pow(10.0, static_cast<double>(digits)));
    const double steps = static_cast<double>((max - min) * scale);
    // A grid finer than rand() can reach, or no grid at all, draws from all of rand().
    int64_t n = std::numeric_limits<int64_t>::max();
    if (std::isfinite(steps) && steps < 4.0e18) n = static_cast<int64_t>(steps) + 1;
    return (static_cast<float>(std::rand() % n) + min * scale) / scale;
}

bool VXHelper::percentToDo(float probability) {
    const int d = std::rand() % 100 + 1;
    return d <= probability * 100;
}

std::string VXHelper::randomUUID(bool lowerCase) {
    std::string id(36, '-');
    const char first = lowerCase ? 'a' : 'A';
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) continue;
        id[static_cast<std::size_t>(i)] = static_cast<char>(first + std::rand() % 26);
    }
    return id;
}

std::string VXHelper::delayInvoked(float delay, std::function<void()> fn, engine::Node* node) {
    const std::string id = randomUUID(false);
    engine::Node* parent = node ? node : engine::Director::instance().runningScene();
    if (!parent) return id; // no stage to wait on: the function never runs
    engine::Node* holder = engine::Node::create();
    parent->addChild(holder);
    holder->runAction(engine::act::sequence({
        engine::act::delay(delay),
        engine::act::call([fn]() {
            if (fn) fn();
        }),
        engine::act::removeSelf(true),
    }));
    return id;
}

std::vector<std::string> VXHelper::split(std::string text, std::string delimiter) {
    // Every piece, the one after the last delimiter included; the whole text
    // for an empty delimiter.
    std::vector<std::string> pieces;
    StringHelper::split(text, delimiter, &pieces);
    return pieces;
}

std::string VXHelper::splitEdges(std::string text, std::string left, std::string right) {
    const std::size_t a = text.find_last_of(left);
    if (a == std::string::npos || right.empty()) return "";
    const std::size_t b = text.find(right, a + 1);
    if (b == std::string::npos) return "";
    // The text between the mark and the delimiter, whatever the delimiter's length.
    return text.substr(a + 1, b - a - 1);
}
