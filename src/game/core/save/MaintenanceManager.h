#pragma once

namespace tarnwick {

class PlayerManager;

// Brings records written by earlier versions of the game up to date.
namespace MaintenanceManager {

// A new record is stamped with this level, so that no step ever runs on it.
inline constexpr int kMaintenanceLevel = 10;

// Runs every step that the live record has not had yet.
void PerformMaintenance(PlayerManager& manager);

}  // namespace MaintenanceManager
}  // namespace tarnwick
