// Compares two pictures: the share of pixels whose colour or alpha moved by
// more than a tolerance. Exit 0 within the allowed share, 1 beyond it or at
// another size, 2 when a picture cannot be read.
//   gardenrobe-compare A.png B.png [CHANNEL-TOLERANCE [ALLOWED-SHARE]]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gardenrobe-compare A.png B.png [CHANNEL-TOLERANCE [ALLOWED-SHARE]]\n");
        return 2;
    }
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 8;
    const double allowed = argc > 4 ? std::atof(argv[4]) : 0.002;
    engine::RefPtr<engine::Image> a(engine::Image::createFromFile(argv[1]));
    engine::RefPtr<engine::Image> b(engine::Image::createFromFile(argv[2]));
    if (!a || !b) {
        std::printf("unreadable: %s\n", !a ? argv[1] : argv[2]);
        return 2;
    }
    if (a->width() != b->width() || a->height() != b->height()) {
        std::printf("size %dx%d instead of %dx%d\n", b->width(), b->height(), a->width(), a->height());
        return 1;
    }
    const uint8_t* p = a->data();
    const uint8_t* q = b->data();
    long moved = 0;
    const long pixels = static_cast<long>(a->width()) * a->height();
    for (long i = 0; i < pixels; ++i, p += 4, q += 4) {
        for (int c = 0; c < 4; ++c) {
            if (std::abs(int(p[c]) - int(q[c])) > tolerance) {
                ++moved;
                break;
            }
        }
    }
    const double share = pixels ? double(moved) / double(pixels) : 0;
    std::printf("%.2f%% of the pixels changed\n", 100 * share);
    return share > allowed ? 1 : 0;
}
