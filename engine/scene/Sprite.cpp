#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() { anchorPoint_ = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->init();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& picturePath) {
    auto* sprite = new Sprite();
    if (!sprite->initWithFile(picturePath)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool Sprite::initWithFile(const std::string& picturePath) {
    if (!Node::init()) return false;
    return setPicture(picturePath);
}

// A failed swap keeps the current picture and size.
bool Sprite::setPicture(const std::string& picturePath) {
    if (picturePath.empty()) {
        log("Failed to load picture '': empty path");
        return false;
    }
    // The cache logs what failed and why.
    Texture* texture = TextureCache::instance().load(picturePath);
    if (!texture) return false;
    picturePath_ = picturePath;
    setTexture(texture);
    return true;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->contentSize()), false);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    auto* sprite = new Sprite();
    sprite->init();
    sprite->setTexture(texture, rect, rotated);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createWithTexture(frame->texture(), frame->rect(), frame->isRotated());
}

void Sprite::setTexture(Texture* texture) {
    if (!texture) {
        setTexture(nullptr, Rect(), false);
        return;
    }
    setTexture(texture, Rect(Vec2(), texture->contentSize()), false);
}

void Sprite::setTexture(Texture* texture, const Rect& rect, bool rotated) {
    texture_.reset(texture);
    textureRect_ = rect;
    textureRotated_ = rotated;
    if (texture) setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->texture(), frame->rect(), frame->isRotated());
}

void Sprite::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    if (!texture_) return;
    TextureDraw d;
    d.texture = texture_.get();
    d.rotated = textureRotated_;
    // A turned frame occupies the swapped extent in the texture.
    d.source = textureRotated_ ? Rect(textureRect_.origin, Size(textureRect_.size.height, textureRect_.size.width))
                               : textureRect_;
    d.dest = Rect(Vec2(), contentSize());
    d.flipX = flipX_;
    d.flipY = flipY_;
    d.color = displayedColor();
    d.opacity = displayedOpacity();
    d.blend = blend_;
    context.drawTexture(d, nodeToWorld);
}

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint16_t bigEndian16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// PNG: the signature, then the IHDR chunk with width and height first.
bool pngSize(std::istream& in, Size& out, std::string& why) {
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) {
        why = "PNG header is truncated";
        return false;
    }
    if (std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") {
        why = "PNG header has no IHDR chunk";
        return false;
    }
    const uint32_t w = bigEndian32(h + 16), hgt = bigEndian32(h + 20);
    if (w == 0 || hgt == 0 || w > 0x7fffffffu || hgt > 0x7fffffffu) {
        why = "PNG header gives an invalid size";
        return false;
    }
    out = Size(static_cast<float>(w), static_cast<float>(hgt));
    return true;
}

// JPEG: walk the marker segments up to the first start-of-frame.
bool jpegSize(std::istream& in, Size& out, std::string& why) {
    in.seekg(2);
    for (;;) {
        int c = in.get();
        if (c == EOF) break;
        if (c != 0xFF) {
            why = "JPEG marker expected";
            return false;
        }
        int marker;
        do marker = in.get(); while (marker == 0xFF);
        if (marker == EOF) break;
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        if (marker == 0xD9 || marker == 0xDA) {
            why = "JPEG has no frame header before its image data";
            return false;
        }
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) break;
        const uint16_t length = bigEndian16(len);
        if (length < 2) {
            why = "JPEG segment length is invalid";
            return false;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            unsigned char f[5]; // precision, height, width
            if (length < 7 || !in.read(reinterpret_cast<char*>(f), 5)) break;
            const uint16_t hgt = bigEndian16(f + 1), w = bigEndian16(f + 3);
            if (w == 0 || hgt == 0) {
                why = "JPEG frame header gives an invalid size";
                return false;
            }
            out = Size(w, hgt);
            return true;
        }
        in.seekg(length - 2, std::ios::cur);
        if (!in) break;
    }
    why = "JPEG header is truncated";
    return false;
}

} // namespace

bool readPictureSize(const std::string& fullPath, Size& out, std::string& why) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        why = "no such file";
        return false;
    }
    unsigned char magic[8] = {};
    in.read(reinterpret_cast<char*>(magic), 8);
    const std::streamsize got = in.gcount();
    in.clear();
    in.seekg(0);
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == 8 && std::equal(magic, magic + 8, kPng)) return pngSize(in, out, why);
    if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) return jpegSize(in, out, why);
    why = got == 0 ? "empty file" : "not a PNG or JPEG file";
    return false;
}

bool readPictureSize(const std::string& fullPath, Size& out) {
    std::string why;
    return readPictureSize(fullPath, out, why);
}

} // namespace engine
