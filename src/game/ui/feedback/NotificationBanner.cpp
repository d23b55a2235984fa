/*
 * Runs the banner from two flags and a queue. A message opens at once if no other is open and the
 * game is not covered; otherwise Update takes it from the queue later. A routine closes the banner
 * after its time and then holds a pause. Update also slides the object towards its goal and
 * deactivates it when it is back in its place with nothing waiting.
 */
#include "game/ui/feedback/NotificationBanner.h"

#include "game/core/startup/LoadingScreen.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/ModalLayer.h"

namespace tarnwick {

REGISTER_COMPONENT(NotificationBanner);

// While messages wait, the object stays active at scale zero, out of sight, so that its frames can show them.
void NotificationBanner::ShowBanner(std::string message) {
    if (!object.IsActive()) object.SetScale(0);
    object.SetActive(true);
    if (open || GameIsCovered()) {
        notificationQueue.push_back(std::move(message));
        return;
    }
    Open(std::move(message));
}

void NotificationBanner::Open(std::string message) {
    text.SetText(message);
    object.SetScale(1);
    open = true;
    StopAllRoutines();
    StartRoutine(CloseAfter(openTime));
    SoundManager::instance->PlayNotificationJingle();
}

void NotificationBanner::Close() {
    // The timed close may still be pending, and left running it could cut the next message short.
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
    // The object has to stay visible until it has slid all the way back.
    if (open || object.Offset() != goal) return;
    if (notificationQueue.empty()) return object.SetActive(false);
    object.SetScale(0);
}

}  // namespace tarnwick
