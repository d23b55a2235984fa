/*
 * Passes an address to the desktop's default program if it starts with one of three lowercase
 * schemes, and otherwise does nothing.
 */
#include "device/desktop/DesktopLinks.h"

#include <gio/gio.h>

namespace tarnwick::device {

bool DesktopLinks::IsAllowed(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

void DesktopLinks::Open(const std::string& url) {
    if (IsAllowed(url)) g_app_info_launch_default_for_uri(url.c_str(), nullptr, nullptr);
}

}  // namespace tarnwick::device
