#pragma once

#include <string_view>

// What the login screen and the account screen share.
namespace tarnwick {

class Object;

namespace AccountForms {

inline constexpr const char* kUsernameRules =
    "Username is invalid. Please enter a valid username. Valid usernames are 3-20 characters long and contain letters "
    "and/or numbers.";

// These test the length only; what else is wrong, the backend says.
bool IsUsernameValid(std::string_view username);
bool IsPasswordValid(std::string_view password);

// Gives `holds` back, having shown the message when it is false.
bool Require(bool holds, const char* message);

// Opens or closes a panel with its sound.
void ShowPanel(Object& panel, bool state);

}  // namespace AccountForms
}  // namespace tarnwick
