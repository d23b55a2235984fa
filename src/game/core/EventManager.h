#pragma once

namespace tarnwick {

struct Item;

// The seasonal events. Their months are in GameSettings, and the server's clock decides which month it is.
namespace EventManager {

// Null in a month without an event.
const Item* GetCurrentActiveEventCurrency();

}  // namespace EventManager
}  // namespace tarnwick
