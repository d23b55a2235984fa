#pragma once

#include <functional>
#include <string>

#include "backend/Error.h"

// Turns a backend's refusal into what the player sees: a message, a new login, a retry, or nothing.
namespace tarnwick::Errors {

// The error callback of almost every request.
void OnSharedError(const backend::Error& error);
// The same for a step of the start-up, whose message offers to start over where that can help. After a refusal that a
// retry cannot change, the start-up waits, and only the back key's question leads on.
void OnStartupError(const backend::Error& error);

// "Connection lost." in place of any message on show.
void OfferRetry(std::function<void()> retry);
// The same, starting over from the login.
void OfferRestart();

// A message after which the game cannot go on.
void ShowAndQuit(const std::string& message);

}  // namespace tarnwick::Errors
