#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "device/Services.h"

namespace tarnwick::device {

// A desktop keeps no schedule for a program, so reminders show only while the game runs, usually minimised.
class DesktopNotifications : public Notifications {
public:
    using Presenter = std::function<void(const Notification&)>;

    // Shows them through the desktop's notification service, where there is one.
    DesktopNotifications();
    // `present` is called on a thread of this object's own.
    explicit DesktopNotifications(Presenter present);

    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

private:
    using Clock = std::chrono::system_clock;

    void PresentWhenDue(const std::stop_token& stop);

    Presenter present;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::multimap<Clock::time_point, Notification> scheduled;
    std::jthread thread;
};

}  // namespace tarnwick::device
