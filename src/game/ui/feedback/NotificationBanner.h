#pragma once

#include <deque>
#include <string>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Slides in from the top with a piece of news. What arrives meanwhile is shown afterwards, one at a time, and so is
// what arrives while a dialog or the loading overlay covers the game: news must not hide what the player is reading.
class NotificationBanner : public Component, public Single<NotificationBanner> {
public:
    void ShowBanner(std::string message);

private:
    void Awake() override { Widget<Button>().OnClick(this, &NotificationBanner::Close); }
    void Update() override;
    void Open(std::string message);
    void Close();
    Routine CloseAfter(float delay);
    static bool GameIsCovered();

    Text& text = Widget<Text>("text");
    const float slideSpeed = Setting("slideSpeed", 500.f);
    const float openTime = Setting("openTime", 3.f);
    const float queueTime = Setting("queueTime", 0.5f);
    const Vec2 initialPosition = object.Offset();

    bool open = false;
    // The pause between one message and the next.
    bool resting = false;
    std::deque<std::string> notificationQueue;
};

}  // namespace tarnwick
