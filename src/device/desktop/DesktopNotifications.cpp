/*
 * Holds scheduled notifications in a queue ordered by due time and shows each from a background
 * thread. Schedule and CancelAll change the queue under the mutex, and PresentWhenDue sleeps until
 * the earliest entry is due. The presenter is passed in; by default it calls the session bus and
 * gives up silently when there is none.
 */
#include "device/desktop/DesktopNotifications.h"

#include <gio/gio.h>

#include <algorithm>
#include <utility>

namespace tarnwick::device {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";
constexpr int kCallTimeoutMilliseconds = 2000;
constexpr int kDesktopChoosesDuration = -1;
constexpr double kLongestDelaySeconds = 365.0 * 24 * 60 * 60;

void ShowOnDesktop(const Notification& notification) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return;
    // The two null pointers stand for an empty action list and empty hints. The call takes over
    // the floating arguments, so only the reply and the bus are released here.
    GVariant* arguments = g_variant_new("(susssasa{sv}i)", "Tarnwick", 0u, "", notification.title.c_str(),
                                        notification.text.c_str(), nullptr, nullptr, kDesktopChoosesDuration);
    GVariant* reply = g_dbus_connection_call_sync(bus, kService, kServicePath, kService, "Notify", arguments, nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMilliseconds, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
    g_object_unref(bus);
}

}  // namespace

DesktopNotifications::DesktopNotifications() : DesktopNotifications(ShowOnDesktop) {}

// The thread starts at once and uses the queue, the mutex and the presenter, so these must be
// constructed before it.
DesktopNotifications::DesktopNotifications(Presenter present)
    : present(std::move(present)), thread([this](const std::stop_token& stop) { PresentWhenDue(stop); }) {}

void DesktopNotifications::Schedule(const Notification& notification) {
    // The upper limit keeps a huge delay from overflowing the clock's ticks; a negative one
    // becomes due at once.
    const std::chrono::duration<double> delay(std::clamp(notification.delaySeconds, 0.0, kLongestDelaySeconds));
    const std::lock_guard lock(mutex);
    scheduled.emplace(Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), notification);
    changed.notify_one();
}

void DesktopNotifications::CancelAll() {
    const std::lock_guard lock(mutex);
    scheduled.clear();
}

void DesktopNotifications::PresentWhenDue(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // The wait returns true while entries remain, even after a stop request, so the stop is tested
    // separately.
    while (changed.wait(lock, stop, [this] { return !scheduled.empty(); }) && !stop.stop_requested()) {
        const Clock::time_point due = scheduled.begin()->first;
        if (due > Clock::now()) {
            // Wakes early when the front of the queue changes: with one entry due in 60 seconds, a
            // new one due in 10 must shorten the sleep. The loop then looks at the queue afresh.
            changed.wait_until(lock, stop, due, [&] { return scheduled.empty() || scheduled.begin()->first != due; });
            continue;
        }
        // Taken off the queue while the lock is held, so it is shown once; a CancelAll after this
        // point no longer stops it.
        const Notification notification = std::move(scheduled.extract(scheduled.begin()).mapped());
        // Showing can block for seconds, and without the unlock Schedule and CancelAll would wait
        // for it.
        lock.unlock();
        present(notification);
        lock.lock();
    }
}

}  // namespace tarnwick::device
