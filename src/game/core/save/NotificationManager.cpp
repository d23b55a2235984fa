/*
 * Turns the state of the live record into delayed device notifications. Each helper works out the
 * seconds until one event, and Remind schedules those that lie ahead. SendNotifications first
 * clears the old set, so repeated calls leave no duplicates. Start registers the channel that the
 * reminders name.
 */
#include "game/core/save/NotificationManager.h"

#include "game/core/AppSettings.h"
#include "game/core/Platform.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/GameManager.h"

namespace tarnwick {
namespace {

// Shared by the channel and its reminders, which must name the same one.
constexpr const char* kChannelId = "tarnwick";
constexpr double kSecondsPerGuildEnergy = DateTime::kSecondsPerHour;

// Each of these gives the seconds until its event, or 0 or less when there is nothing to wait for.
double UntilAutosStop(const PlayerManager& players) {
    return players.player.activeAutos.empty() ? 0 : players.GetOfflineTimer();
}

double UntilGuildEnergyIsFull(const PlayerManager& players) {
    if (!players.Guilded()) return 0;
    const Item& energy = *ItemDatabase::instance->guildEnergy;
    // With room for 10 and 7 held, this gives 3 × 3600 = 10800 seconds. A full or overfull stock
    // gives 0 or less, hence no reminder.
    return (energy.GetUniqueAmount() - players.GetItemCount(energy)) * kSecondsPerGuildEnergy;
}

double UntilNewDay() {
    const DateTime now = GameManager::instance->GetUtcNow();
    // Counts to the next UTC midnight: 5400 seconds at 22:30, and a whole day at midnight itself.
    return now.Date().AddDays(1) - now;
}

void Remind(const char* title, const char* text, double seconds) {
    if (seconds > 0) ThisDevice().notifications.Schedule({kChannelId, title, text, seconds});
}

}  // namespace

REGISTER_COMPONENT(NotificationManager);

void NotificationManager::SendNotifications() {
    // Comes before the check, so that reminders already scheduled also go when the player has
    // turned them off.
    CancelNotifications();
    if (!SaveManager::instance->initialized || !AppSettings::notificationsEnabled) return;

    const PlayerManager& players = *PlayerManager::instance;
    Remind("Autos Stopped", "Your auto-collectors have stopped, come back and reactivate them!",
           UntilAutosStop(players));
    Remind("Mission Complete", "Your pets have returned from a mission!", players.GetSoonestMissionCompletion());
    Remind("Guild Energy Full", "Your guild energy has fully recharged!", UntilGuildEnergyIsFull(players));
    Remind("It's A New Day", "You have new challenges and free spins to claim!", UntilNewDay());
}

void NotificationManager::CancelNotifications() { ThisDevice().notifications.CancelAll(); }

// A running game needs no reminders.
void NotificationManager::Start() {
    ThisDevice().notifications.RegisterChannel({kChannelId, "Tarnwick", "Tarnwick Notifications"});
    CancelNotifications();
}

}  // namespace tarnwick
