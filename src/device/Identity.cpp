/*
 * Gives the device its identifier and the fingerprint derived from it. The constructor reads the
 * stored identifier or, on the first run, draws random bytes and writes them to the file as hex;
 * it then hashes that text, so the same file yields the same fingerprint at each start.
 */
#include "device/Identity.h"

#include <sodium.h>

#include <array>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "base/Files.h"
#include "base/Strings.h"

namespace tarnwick::device {
namespace {

constexpr size_t kIdentifierBytes = 20;

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    // sodium_bin2hex also writes a closing zero, which lands on the string's own terminator; hence
    // the size plus one.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

std::string ReadOrMakeIdentifier(const std::string& file) {
    if (std::filesystem::exists(file)) {
        // A new identifier would lock the player out of the guest account for good, so this file is never replaced.
        const std::string stored(Trim(ReadFile(file).value_or("")));
        if (stored.empty()) throw std::runtime_error("Cannot read the device's identifier from " + file);
        return stored;
    }
    std::array<unsigned char, kIdentifierBytes> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    WriteFileAtomically(file, Hex(bytes));
    return Hex(bytes);
}

std::string Hash(const std::string& text) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return Hex(digest);
}

}  // namespace

Identity::Identity(const std::string& dataFolder) {
    // Must come before the random bytes are drawn. A repeated call returns 1, so only a negative
    // result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("Cannot reach the system's random source");
    // The folder has to exist before the identifier's file can be written into it.
    std::filesystem::create_directories(dataFolder);
    identifier = ReadOrMakeIdentifier(FileIn(dataFolder));
    fingerprint = Hash(identifier);
}

}  // namespace tarnwick::device
