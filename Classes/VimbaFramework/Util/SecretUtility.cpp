/*
 * Reads a whole file and XORs it with a repeating five-byte key.
 */
#include "VimbaFramework/Util/SecretUtility.h"

#include "engine/platform/Files.h"

namespace {

constexpr uint8_t kKey[5] = {0x5A, 0xC3, 0x17, 0x8E, 0x2D};

} // namespace

std::vector<uint8_t> SecretUtility::encryptFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    const engine::Files& files = engine::Files::instance();
    const std::string full = files.fullPath(path);
    if (full.empty() || !files.readBytes(full, bytes)) return {};
    scramble(bytes);
    return bytes;
}

std::vector<uint8_t> SecretUtility::decryptFile(const std::string& path) { return encryptFile(path); }

void SecretUtility::scramble(std::vector<uint8_t>& bytes) {
    // The key restarts at byte 0 on each call, so data scrambled in one piece has to be restored
    // in one piece.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= kKey[i % 5];
}
