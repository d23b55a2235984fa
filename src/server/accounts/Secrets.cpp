#include "server/accounts/Secrets.h"

#include <sodium.h>

#include <array>
#include <semaphore>
#include <stdexcept>

namespace tarnwick::server {
namespace {

using Bits = std::array<unsigned char, 32>;

void StartSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("Cannot start libsodium.");
}

std::string ToHex(const Bits& bits) {
    char text[2 * sizeof bits + 1];
    return sodium_bin2hex(text, sizeof text, bits.data(), bits.size());
}

// Each password takes tens of megabytes while it is worked on, so only two get their turn at once: a burst of logins
// and registrations, from players or from a stranger's many addresses, costs the server no more than that.
class PasswordTurn {
public:
    PasswordTurn() {
        StartSodium();
        turns.acquire();
    }
    ~PasswordTurn() { turns.release(); }

private:
    static inline std::counting_semaphore<> turns{2};
};

}  // namespace

std::string NewToken() {
    StartSodium();
    Bits bits;
    randombytes_buf(bits.data(), bits.size());
    return ToHex(bits);
}

std::string Digest(const std::string& secret) {
    StartSodium();
    Bits bits;
    crypto_generichash(bits.data(), bits.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return ToHex(bits);
}

std::string HashPassword(const std::string& password, PasswordCost cost) {
    const PasswordTurn turn;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), cost.passes, cost.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("Cannot hash a password.");
    }
    return hash;
}

bool PasswordMatches(const std::string& password, const std::string& hash) {
    const PasswordTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace tarnwick::server
