#pragma once

#include <string>

#include "device/Services.h"

namespace tarnwick::device {

// Opens web and mail addresses in the desktop's chosen programs.
class DesktopLinks : public Links {
public:
    // Links come from the backend, which must not be able to start local files or programs.
    static bool IsAllowed(const std::string& url);

    void Open(const std::string& url) override;
};

}  // namespace tarnwick::device
