// Picture decoding (built twice: for PNG and for JPEG, by FUZZ_SIGNATURE,
// which is put in front of an input that lacks it so every input reaches
// that decoder). A decoded picture has the size its header gives, encodes
// to PNG and decodes back to the same pixels.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzStage.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace codec = engine::codec;

namespace {

const std::string kSignature = FUZZ_SIGNATURE;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_stage::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    if (bytes.size() < kSignature.size() ||
        std::string(bytes.begin(), bytes.begin() + kSignature.size()) != kSignature)
        bytes.insert(bytes.begin(), kSignature.begin(), kSignature.end());

    engine::PixelBuffer pixels;
    std::string why;
    const bool decoded = codec::decode(bytes.data(), bytes.size(), pixels, why);
    FUZZ_CHECK(decoded || !why.empty()); // a failure says why

    const std::string path = fuzz_stage::writeInput("picture", bytes.data(), bytes.size());
    int width = 0, height = 0;
    std::string sizeWhy;
    const bool sized = codec::readSize(path, width, height, sizeWhy);
    engine::Image* image = engine::Image::createFromBytes(bytes.data(), bytes.size(), "fuzz");
    FUZZ_CHECK((image != nullptr) == decoded);
    if (!decoded) {
        engine::AutoreleasePool::drain();
        return 0;
    }

    FUZZ_CHECK(codec::sizeAccepted(pixels.width, pixels.height));
    FUZZ_CHECK(pixels.rgba.size() == static_cast<std::size_t>(pixels.width) * pixels.height * 4);
    FUZZ_CHECK(sized && width == pixels.width && height == pixels.height);
    FUZZ_CHECK(image->width() == pixels.width && image->height() == pixels.height);

    std::vector<uint8_t> png;
    FUZZ_CHECK(codec::encodePng(pixels.rgba.data(), pixels.width, pixels.height, png, why));
    engine::PixelBuffer again;
    FUZZ_CHECK(codec::decode(png.data(), png.size(), again, why));
    FUZZ_CHECK(again.width == pixels.width && again.height == pixels.height && again.rgba == pixels.rgba);

    // Small pictures also go on a sprite and are drawn.
    if (pixels.width <= 256 && pixels.height <= 256) {
        engine::Texture* texture = engine::Texture::createWithImage(image);
        FUZZ_CHECK(texture);
        fuzz_stage::draw(engine::Sprite::createWithTexture(texture));
    }
    engine::AutoreleasePool::drain();
    return 0;
}
