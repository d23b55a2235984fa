/*
 * Checks the length of typed account details and shows messages and panels for the account forms.
 */
#include "game/core/account/AccountForms.h"

#include "base/Strings.h"
#include "engine/scene/Object.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick::AccountForms {
namespace {

constexpr size_t kShortestUsername = 3;
constexpr size_t kLongestUsername = 20;
constexpr size_t kShortestPassword = 8;

}  // namespace

bool IsUsernameValid(std::string_view username) {
    const size_t length = CountCharacters(username);
    // Both ends are included: 3 and 20 characters pass, 2 and 21 do not.
    return length >= kShortestUsername && length <= kLongestUsername;
}

bool IsPasswordValid(std::string_view password) { return CountCharacters(password) >= kShortestPassword; }

bool Require(bool holds, const char* message) {
    // Handing the result back lets callers chain checks with &&, which stops at the first failure
    // and so shows one message.
    if (!holds) InformationPrompt::instance->ShowMessage(message);
    return holds;
}

void ShowPanel(Object& panel, bool state) {
    // A panel already in the wanted state is left alone, so closing a closed panel plays no sound.
    if (panel.IsActive() == state) return;
    state ? SoundManager::instance->PlayButtonSound() : SoundManager::instance->PlayMenuCloseSound();
    panel.SetActive(state);
}

}  // namespace tarnwick::AccountForms
