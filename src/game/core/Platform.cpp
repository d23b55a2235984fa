/*
 * Keeps a pointer to the one living PlatformScope, through which Backend and ThisDevice reach
 * their objects, so both may be called only while a scope exists.
 */
#include "game/core/Platform.h"

namespace tarnwick {
namespace {

const PlatformScope* current = nullptr;

}  // namespace

backend::Client& Backend() { return current->client; }

const device::Device& ThisDevice() { return current->device; }

PlatformScope::PlatformScope(backend::Client& client, const device::Device& device) : client(client), device(device) {
    current = this;
}

PlatformScope::~PlatformScope() { current = nullptr; }

}  // namespace tarnwick
