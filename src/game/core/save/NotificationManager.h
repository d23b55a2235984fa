#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// Reminds a player who is away. The whole set is scheduled afresh at every save, so it always matches the record.
class NotificationManager : public Component {
public:
    static void SendNotifications();
    static void CancelNotifications();

private:
    void Start() override;
};

}  // namespace tarnwick
