#include "game/ui/feedback/NotificationBanner.h"

#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(NotificationBanner);

void NotificationBanner::ShowBanner(std::string message) {
    if (open) {
        notificationQueue.push_back(std::move(message));
        return;
    }
    object.SetActive(true);
    text.SetText(message);
    open = true;
    StartRoutine(CloseAfter(openTime));
    SoundManager::instance->PlayNotificationJingle();
}

void NotificationBanner::Close() {
    StopAllRoutines();
    StartRoutine(CloseAfter(0));
}

Routine NotificationBanner::CloseAfter(float delay) {
    co_await Seconds(delay);
    open = false;
    if (notificationQueue.empty()) co_return;
    co_await Seconds(queueTime);
    if (notificationQueue.empty()) co_return;
    std::string next = std::move(notificationQueue.front());
    notificationQueue.pop_front();
    ShowBanner(std::move(next));
}

void NotificationBanner::Update() {
    const Vec2 goal = open ? Vec2{0, Screen::SafeInsets().top} : initialPosition;
    object.SetOffset(MoveTowards(object.Offset(), goal, slideSpeed * static_cast<float>(Time::Delta())));
    if (!open && object.Offset() == goal) object.SetActive(false);
}

}  // namespace tarnwick
