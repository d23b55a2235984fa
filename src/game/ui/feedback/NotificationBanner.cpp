#include "game/ui/feedback/NotificationBanner.h"

#include "game/core/startup/LoadingScreen.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/ModalLayer.h"

namespace tarnwick {

REGISTER_COMPONENT(NotificationBanner);

// The object stays active while messages wait, out of sight, so that its next frame can show them.
void NotificationBanner::ShowBanner(std::string message) {
    object.SetActive(true);
    if (open || GameIsCovered()) {
        notificationQueue.push_back(std::move(message));
        return;
    }
    Open(std::move(message));
}

void NotificationBanner::Open(std::string message) {
    text.SetText(message);
    open = true;
    StopAllRoutines();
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
    resting = true;
    co_await Seconds(queueTime);
    resting = false;
}

bool NotificationBanner::GameIsCovered() { return ModalLayer::AnyOpen() || LoadingScreen::instance->object.IsShown(); }

void NotificationBanner::Update() {
    if (!open && !resting && !notificationQueue.empty() && !GameIsCovered()) {
        std::string next = std::move(notificationQueue.front());
        notificationQueue.pop_front();
        Open(std::move(next));
    }
    const Vec2 goal = open ? Vec2{0, Screen::SafeInsets().top} : initialPosition;
    object.SetOffset(MoveTowards(object.Offset(), goal, slideSpeed * static_cast<float>(Time::Delta())));
    if (!open && notificationQueue.empty() && object.Offset() == goal) object.SetActive(false);
}

}  // namespace tarnwick
