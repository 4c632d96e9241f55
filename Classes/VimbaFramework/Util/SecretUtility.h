// Symmetric byte scrambler for files: every byte is combined with one of five
// fixed key bytes, so applying it twice restores the bytes. It only hides a
// file's text from a casual look; it is not encryption and protects no secret.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SecretUtility {
public:
    // The file's bytes (through the search paths), scrambled; the file is not
    // changed. Empty when the file cannot be read.
    static std::vector<uint8_t> encryptFile(const std::string& path);
    // The same operation: scrambling is its own inverse.
    static std::vector<uint8_t> decryptFile(const std::string& path);
    // Scrambles bytes in place.
    static void scramble(std::vector<uint8_t>& bytes);
};
