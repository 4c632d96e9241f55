/*
 * Turns PNG and JPEG bytes into RGBA pixels, reads a picture's size from its file header, and
 * writes PNG. The format is chosen by the leading bytes, so a file's extension plays no part.
 * Decoding a file ends in the in-memory decode, which hands over to libpng's simplified API or to
 * libjpeg with its errors turned into jumps. The size reader walks the stream itself and calls
 * neither library. A failing function returns false with a reason in why, and the decoders touch
 * out only once the whole picture is good.
 */
#include "engine/render/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace engine::codec {

namespace {

bool isPng(const uint8_t* b, std::size_t n) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return n >= 8 && std::memcmp(b, sig, 8) == 0;
}

bool isJpeg(const uint8_t* b, std::size_t n) {
    return n >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff;
}

bool decodePng(const uint8_t* bytes, std::size_t size, PixelBuffer& out, std::string& why) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) {
        why = std::string("damaged PNG data (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    if (!sizeAccepted(image.width, image.height)) {
        why =
            "picture too large (" + std::to_string(image.width) + " x " + std::to_string(image.height) + ")";
        png_image_free(&image);
        return false;
    }
    // The format is set between the two read calls: PNG_IMAGE_SIZE works from it, and with RGBA a
    // 100 x 50 picture needs 20000 bytes. libpng converts grey, palette and 16-bit files to this
    // layout while reading.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        why = std::string("damaged PNG data (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.swap(pixels);
    return true;
}

// mgr has to stay the first member: libjpeg hands back only a pointer to it, and jpegFail casts
// that pointer to the whole struct to reach jump and message.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's error_exit, which must not return to the library. The text is formatted
// first, then control jumps to the setjmp in readJpeg, whose frame must still be running.
void jpegFail(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// A warning about damaged data refuses the picture: the library would fill
// what it could not decode with grey and call the picture good. Only the two
// warnings about unknown format revisions pass; traces are quiet.
void jpegWarning(j_common_ptr info, int level) {
    if (level >= 0) return;
    const int code = info->err->msg_code;
    if (code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM) return;
    jpegFail(info);
}

// Kept apart from decodeJpeg so that no object with a destructor lives in the
// frame that longjmp returns to.
bool readJpeg(jpeg_decompress_struct& info, JpegError& err, const uint8_t* bytes, std::size_t size,
              uint8_t* (*grow)(void*, int, int), void* target) {
    // Armed before the first library call, since creating the decompressor can already fail. The
    // first pass gets 0 and goes on; a jump from jpegFail comes back here with 1.
    if (setjmp(err.jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Before decompression starts: a progressive picture allocates its
    // coefficients for the whole size there.
    if (!sizeAccepted(info.image_width, info.image_height)) {
        std::snprintf(err.message, sizeof err.message, "picture too large (%u x %u)", info.image_width,
                      info.image_height);
        return false;
    }
    // This output format comes from libjpeg-turbo: four bytes a pixel with alpha filled with 255,
    // so the rows fit PixelBuffer as they are.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // output_width and output_height are valid only after jpeg_start_decompress. grow lets the
    // caller own the vector, so a jump skips no destructor here.
    uint8_t* pixels = grow(target, static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    if (!pixels) {
        std::snprintf(err.message, sizeof err.message, "picture too large (%u x %u)", info.output_width,
                      info.output_height);
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Warnings raised while the rest of the stream is read still jump, so a picture can be refused
    // after its last row.
    jpeg_finish_decompress(&info);
    return true;
}

// Sizes the vector behind target and returns its storage, or null when the size is refused. The
// cast comes before the multiplication so that it runs in size_t; the largest picture takes 4096 *
// 4096 * 4 bytes, 64 MiB.
uint8_t* growBuffer(void* target, int w, int h) {
    auto* out = static_cast<PixelBuffer*>(target);
    if (!sizeAccepted(w, h)) return nullptr;
    out->width = w;
    out->height = h;
    out->rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    return out->rgba.data();
}

bool decodeJpeg(const uint8_t* bytes, std::size_t size, PixelBuffer& out, std::string& why) {
    jpeg_decompress_struct info;
    JpegError err;
    // Zeroed so that jpeg_destroy_decompress below finds a null memory manager, and leaves it
    // alone, if creation failed early.
    std::memset(&info, 0, sizeof info);
    std::memset(&err, 0, sizeof err);
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.emit_message = jpegWarning;
    PixelBuffer decoded;
    const bool ok = readJpeg(info, err, bytes, size, growBuffer, &decoded);
    jpeg_destroy_decompress(&info);
    if (!ok) {
        why = std::string("damaged JPEG data (") + err.message + ")";
        return false;
    }
    out = std::move(decoded);
    return true;
}

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint16_t bigEndian16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// PNG: the signature, then the IHDR chunk with width and height first.
bool pngSize(std::istream& in, int& width, int& height, std::string& why) {
    // 8 bytes of signature, 4 of chunk length, 4 of chunk type at offset 12, then width at 16 and
    // height at 20.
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
    width = static_cast<int>(w);
    height = static_cast<int>(hgt);
    return true;
}

// JPEG: walk the marker segments up to the first start-of-frame.
bool jpegSize(std::istream& in, int& width, int& height, std::string& why) {
    // isJpeg has matched the two-byte start marker, so the walk begins at the marker after it.
    in.seekg(2);
    for (;;) {
        int c = in.get();
        if (c == EOF) break;
        if (c != 0xFF) {
            why = "JPEG marker expected";
            return false;
        }
        int marker;
        do marker = in.get();
        while (marker == 0xFF);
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
        // 0xC0 to 0xCF are frame headers except 0xC4 (Huffman tables), 0xC8 (reserved) and 0xCC
        // (arithmetic coding conditioning).
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            unsigned char f[5]; // precision, height, width
            if (length < 7 || !in.read(reinterpret_cast<char*>(f), 5)) break;
            const uint16_t hgt = bigEndian16(f + 1), w = bigEndian16(f + 3);
            if (w == 0 || hgt == 0) {
                why = "JPEG frame header gives an invalid size";
                return false;
            }
            width = w;
            height = hgt;
            return true;
        }
        // The length includes the two bytes already read: a segment of length 16 has 14 left to
        // skip.
        in.seekg(length - 2, std::ios::cur);
        if (!in) break;
    }
    why = "JPEG header is truncated";
    return false;
}

} // namespace

bool readSize(const std::string& fullPath, int& width, int& height, std::string& why) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        why = "no such file";
        return false;
    }
    uint8_t magic[8] = {};
    in.read(reinterpret_cast<char*>(magic), 8);
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    // A file shorter than 8 bytes sets the end and fail flags, and with those still set the reads
    // that follow would fail.
    in.clear();
    in.seekg(0);
    if (isPng(magic, got)) return pngSize(in, width, height, why);
    if (isJpeg(magic, got)) return jpegSize(in, width, height, why);
    why = got == 0 ? "empty file" : "not a PNG or JPEG file";
    return false;
}

bool decode(const uint8_t* bytes, std::size_t size, PixelBuffer& out, std::string& why) {
    if (size == 0) {
        why = "empty file";
        return false;
    }
    if (isPng(bytes, size)) return decodePng(bytes, size, out, why);
    if (isJpeg(bytes, size)) return decodeJpeg(bytes, size, out, why);
    why = "not a PNG or JPEG picture";
    return false;
}

bool decodeFile(const std::string& fullPath, PixelBuffer& out, std::string& why) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        why = "no such file";
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        why = "read error";
        return false;
    }
    return decode(bytes.data(), bytes.size(), out, why);
}

bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out, std::string& why) {
    if (!rgba || !sizeAccepted(width, height)) {
        why = "no pixels";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // One pass into room for the largest possible stream (asking for the
    // exact size first would compress the picture twice).
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    out.resize(size);
    // size goes in as the room available and comes back as the bytes written; the resize below
    // cuts out to that. On failure out is left at its full room, so its content means nothing.
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr)) {
        why = std::string("PNG encoding failed (") + image.message + ")";
        return false;
    }
    out.resize(size);
    return true;
}

} // namespace engine::codec
