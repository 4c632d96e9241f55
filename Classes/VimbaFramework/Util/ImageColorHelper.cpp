/*
 * Recolours an RGBA picture pixel by pixel in its own buffer, and reads single pixels.
 * imageWithHSB turns the percentages into a 0-255 scale, then sends each non-black pixel first
 * through hueAndSaturation and then, channel by channel, through brighten. The integer divisions
 * cut toward zero, so small changes can be lost and repeated calls add up their rounding.
 */
#include "VimbaFramework/Util/ImageColorHelper.h"

#include <cstdint>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace {

int clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Hue shift H (degrees) and saturation change s (0-255 scale) on one pixel.
void hueAndSaturation(int& r, int& g, int& b, int H, int s) {
    int hi = r, mid = g, lo = b;
    if (hi < mid) std::swap(hi, mid);
    if (hi < lo) std::swap(hi, lo);
    if (mid < lo) std::swap(mid, lo);
    const int d = hi - lo;
    if (d == 0) return; // grey: neither hue nor saturation applies
    const int sum = hi + lo;
    const int L = sum / 2;
    // Neither divisor can be 0: with d above 0, sum lies between 1 and 509. For 200, 100, 50: d is
    // 150, sum 250, L 125 and S 153.
    const int S = L < 128 ? d * 255 / sum : d * 255 / (510 - sum);

    if (H != 0) {
        int h;
        if (r == hi)
            h = 60 * (g - b) / d;
        else if (g == hi)
            h = 120 + 60 * (b - r) / d;
        else
            h = 240 + 60 * (r - g) / d;
        // Shifts of a full turn or more wrap as often as needed (360 itself stays).
        h += H % 360;
        while (h < 0) h += 360;
        while (h > 360) h -= 360;
        // hi and lo keep their values; only mid and the channels they go to change. Pure red
        // shifted by 120 gives h 120, k 2, f 0 and mid 0, so case 2 makes it pure green.
        const int k = h / 60;
        int f = h % 60;
        if (k % 2 == 1) f = 60 - f;
        const int w = (f * 255 + 30) / 60;
        mid = w - (w - 128) * (255 - S) / 255;
        const int a = L - 128;
        if (a > 0)
            mid = mid + ((255 - mid) * a + 64) / 128;
        else if (a < 0)
            mid = mid + (mid * a) / 128;
        mid = clamp255(mid);
        switch (k) {
        case 1:
            r = mid;
            g = hi;
            b = lo;
            break;
        case 2:
            r = lo;
            g = hi;
            b = mid;
            break;
        case 3:
            r = lo;
            g = mid;
            b = hi;
            break;
        case 4:
            r = mid;
            g = lo;
            b = hi;
            break;
        case 5:
            r = hi;
            g = lo;
            b = mid;
            break;
        default:
            r = hi;
            g = mid;
            b = lo;
            break; // 0 and 6
        }
    }

    if (s != 0) {
        if (s > 0) {
            // m is at least 1, because S is at least 1 for a non-grey pixel. With s 127 and S 153,
            // m is 153 and s becomes 170, which turns 200, 100, 50 into 250, 84, 0.
            const int m = s + S >= 255 ? S : 255 - s;
            s = 65025 / m - 255;
        }
        r = clamp255(r + (r - L) * s / 255);
        g = clamp255(g + (g - L) * s / 255);
        b = clamp255(b + (b - L) * s / 255);
    }
}

int brighten(int v, int A, int B) {
    if (B > 0)
        v = ((255 - v) * B / 255 + v) * A / 255;
    else if (B < 0)
        v = v * B / 255 + v;
    return clamp255(v);
}

} // namespace

engine::Image* ImageColorHelper::imageWithHSB(engine::Image* image, int hue, int saturation, int brightness) {
    if (hue == 0 && saturation == 0 && brightness == 0) return image;
    const int s = saturation * 255 / 100;
    const int B = brightness * 255 / 100;
    if (!image || image->empty()) {
        engine::log("Create PixelData error!");
        return nullptr;
    }
    uint8_t* p = image->data();
    // Cut to whole four-byte pixels, so p[i + 3] stays inside the data.
    const std::size_t length = image->dataLength() / 4 * 4;
    for (std::size_t i = 0; i < length; i += 4) {
        int r = p[i], g = p[i + 1], b = p[i + 2];
        // Brightness above 0 could otherwise lift black to grey.
        if (r == 0 && g == 0 && b == 0) continue;
        hueAndSaturation(r, g, b, hue, s);
        const int A = p[i + 3];
        p[i] = static_cast<uint8_t>(brighten(r, A, B));
        p[i + 1] = static_cast<uint8_t>(brighten(g, A, B));
        p[i + 2] = static_cast<uint8_t>(brighten(b, A, B));
    }
    return image;
}

engine::Color4B ImageColorHelper::readImageRGBA(const engine::Image* image, engine::Vec2 point) {
    if (!image || image->empty()) return engine::Color4B(0, 0, 0, 0);
    // Truncated toward zero, as the index is: -0.5 still reads column 0.
    if (!(point.x > -1 && point.x < image->width() && point.y > -1 && point.y < image->height()))
        return engine::Color4B(0, 0, 0, 0);
    // A NaN coordinate fails the check above, so it never reaches these casts.
    return image->pixel(static_cast<int>(point.x), static_cast<int>(point.y));
}
