/*
 * Keeps one password per installation in the desktop's secret service through libsecret, behind a
 * copy in memory. The first load fills that copy and a store replaces it, so later loads never
 * reach the keyring.
 */
#include "device/desktop/Keyring.h"

#include <libsecret/secret.h>

#include <utility>

namespace tarnwick::device {
namespace {

constexpr const char* kAttribute = "installation";
const SecretSchema kSchema = {
    "game.tarnwick.Account", SECRET_SCHEMA_NONE, {{kAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

Keyring::Keyring(std::string installation) : installation(std::move(installation)) {}

std::string Keyring::LoadPassword() {
    if (known) return *known;
    gchar* found = secret_password_lookup_sync(&kSchema, nullptr, nullptr, kAttribute, installation.c_str(), nullptr);
    // A failed lookup and a missing entry both come back as null, and both are remembered as an
    // empty password.
    known = found ? found : "";
    secret_password_free(found);
    return *known;
}

void Keyring::StorePassword(const std::string& password) {
    if (known == password) return;
    // Set before the keyring is called, so the new password holds for this process even when the
    // write fails.
    known = password;
    if (password.empty()) {
        secret_password_clear_sync(&kSchema, nullptr, nullptr, kAttribute, installation.c_str(), nullptr);
    } else {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tarnwick account", password.c_str(), nullptr,
                                   nullptr, kAttribute, installation.c_str(), nullptr);
    }
}

}  // namespace tarnwick::device
