#pragma once

#include <memory>
#include <string>

#include "backend/Transport.h"

namespace tarnwick::backend {

// The line to a server at "http://host[:port][/path]" or "https://...". Certificates are verified against the
// system's authorities. Throws std::invalid_argument for any other address.
std::unique_ptr<Transport> MakeHttpTransport(const std::string& url, double timeLimitSeconds = 10);

}  // namespace tarnwick::backend
