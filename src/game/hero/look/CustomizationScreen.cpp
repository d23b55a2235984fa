/*
 * Drives the trying on of looks, with one working look per gender that stays apart from the
 * player's record until it is confirmed. A table ties each pair of arrows to a field of the look
 * and to a function that lists its choices. A press changes that field, dresses the preview and
 * then rewrites the labels, which also settles every field on a choice that exists. Opening or
 * closing the screen goes through the same refresh, after reloading the saved look if a character
 * has been created.
 */
#include "game/hero/look/CustomizationScreen.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/content/Formulas.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/equipment/EquipmentMenu.h"
#include "game/hero/look/CustomizationManager.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

using Choices = CustomizationManager::Parts;

// These return lists by value so that they share one signature with the unlocked lists, which the
// manager also hands out by value.
Choices Skins(int gender) { return CustomizationManager::instance->GetCatalogue(gender).skins; }
Choices Eyes(int gender) { return CustomizationManager::instance->GetCatalogue(gender).eyes; }
Choices Hair(int gender) { return CustomizationManager::instance->GetCatalogue(gender).hair; }
Choices Outfits(int gender) { return CustomizationManager::instance->GetUnlockedOutfits(gender); }
Choices Hats(int gender) { return CustomizationManager::instance->GetUnlockedHats(gender); }

// The size before each insertion becomes the id, which matches the position in the colour table:
// White gets 0 and Violet 9. The gender is ignored, as both share the colours.
Choices Colors(int /*gender*/) {
    Choices choices;
    for (const CustomizationColor& color : CustomizationManager::colors) {
        choices.push_back({.textureId = static_cast<int>(choices.size()), .textureName = std::string(color.colorName)});
    }
    return choices;
}

struct Selector {
    std::string_view id;
    std::string_view title;
    int Look::*field;
    Choices (*choices)(int gender);
    // Outfits and hats are offered once the player owns one, or wears one that is no longer owned.
    int Player::*worn = nullptr;
    // What the left arrow does: the parts step back on it, the colours forward.
    int leftStep = -1;
};

// Step and the arrow handlers address a row by its index. With a left step of 1, the left arrow
// takes a colour from White (0) to Gray (1), and the right arrow wraps round to Violet (9).
constexpr Selector kSelectors[] = {
    {"skinSelector", "Skin:", &Look::skin, Skins},
    {"eyeSelector", "Eyes:", &Look::eyes, Eyes},
    {"hairSelector", "Hair:", &Look::hairStyle, Hair},
    {"hairColorSelector", "Hair Color:", &Look::hairColor, Colors, nullptr, 1},
    {"shirtSelector", "Shirt:", &Look::shirtColor, Colors, nullptr, 1},
    {"pantsSelector", "Pants:", &Look::pantsColor, Colors, nullptr, 1},
    {"shoesSelector", "Shoes:", &Look::shoesColor, Colors, nullptr, 1},
    {"outfitSelector", "Outfit:", &Look::outfit, Outfits, &Player::outfit},
    {"hatSelector", "Hat:", &Look::hat, Hats, &Player::hat},
};

bool IsOffered(const Selector& selector, const Choices& choices) {
    if (!selector.worn) return true;
    // The list begins with "None", so a size above 1 means that something is owned. The worn part
    // is read from the saved record, not from the look being tried.
    return choices.size() > 1 || PlayerManager::instance->player.*selector.worn > Player::kNoPart;
}

// An id that is not on offer, such as that of an outfit no longer owned, counts as the first choice.
int PositionOf(const Choices& choices, int id) {
    const auto choice = std::ranges::find(choices, id, &CustomizationTexture::textureId);
    return choice == choices.end() ? 0 : static_cast<int>(choice - choices.begin());
}

}  // namespace

REGISTER_COMPONENT(CustomizationScreen);

void CustomizationScreen::Awake() {
    // The labels come after the action, because Step changes the id and the preview but leaves the
    // text alone.
    const auto bind = [this](std::string_view selector, std::string_view button, Action action) {
        Widget<Object>(selector).Widget<Button>(button).OnClick(this, [this, action] {
            action();
            SoundManager::instance->PlayButtonSound();
            UpdateSelectorTexts();
        });
    };
    bind("genderSelector", "left", [this] { SetGender(0); });
    bind("genderSelector", "right", [this] { SetGender(1); });
    for (int selector = 0; selector < std::ssize(kSelectors); ++selector) {
        const int step = kSelectors[selector].leftStep;
        // Index and step are captured by value, since the handler runs long after the loop has
        // ended.
        bind(kSelectors[selector].id, "left", [this, selector, step] { Step(selector, step); });
        bind(kSelectors[selector].id, "right", [this, selector, step] { Step(selector, -step); });
    }

    Widget<Button>("confirmChanges").OnClick(this, [this] {
        ConfirmationPrompt::instance->ShowDecision("Are you sure you want to apply this look?",
                                                   Bind(&CustomizationScreen::SaveChanges));
    });
    // Hiding through ShowScreen, rather than directly, puts the saved look back in place of the
    // tried one once a character exists.
    cancelChanges.OnClick(this, [this] {
        ShowScreen(false, true);
        SoundManager::instance->PlayButtonSound();
    });
}

// Before a character exists nothing is loaded, so the choices made so far survive closing and
// reopening.
void CustomizationScreen::ShowScreen(bool state, bool cancelButton) {
    if (PlayerManager::instance->player.createdCharacter) LoadSavedLook();
    SetGender(currentGender);
    cancelChanges.SetActive(cancelButton);
    object.SetActive(state);
}

// Replaces the working look of the saved gender and leaves the other one as it was. The gender is
// set again after the copy because Look::Of passes on any value from zero up: a stored 7 selects
// slot 1, and must read 1 there too.
void CustomizationScreen::LoadSavedLook() {
    const Player& player = PlayerManager::instance->player;
    currentGender = player.gender == 0 ? 0 : 1;
    looks[currentGender] = Look::Of(player);
    looks[currentGender].gender = currentGender;
}

void CustomizationScreen::Step(int selector, int direction) {
    const Choices choices = kSelectors[selector].choices(currentGender);
    const int count = static_cast<int>(choices.size());
    int& id = looks[currentGender].*kSelectors[selector].field;
    // Adding the count keeps the left operand of the remainder from going negative: from position
    // 0 of 4, a step of -1 gives (0 - 1 + 4) % 4 = 3. The list must not be empty, as its size is
    // the divisor.
    id = choices[(PositionOf(choices, id) + direction + count) % count].textureId;
    CustomizationManager::instance->Dress(preview, looks[currentGender]);
}

void CustomizationScreen::SetGender(int gender) {
    currentGender = gender == 0 ? 0 : 1;
    // The labels go first here, because they replace ids that are not on offer, and Dress refuses
    // a look that names a missing part.
    UpdateSelectorTexts();
    CustomizationManager::instance->Dress(preview, looks[currentGender]);
}

// Also settles each choice on one that is on offer, so that the preview and the record never name a missing part.
void CustomizationScreen::UpdateSelectorTexts() {
    const CustomizationManager& manager = *CustomizationManager::instance;
    Look& look = looks[currentGender];
    Widget<Object>("genderSelector")
        .Widget<Text>("value")
        .SetText("Gender: " + Formulas::GetColoredTextGreen(manager.GetCatalogue(currentGender).genderName));
    for (const Selector& selector : kSelectors) {
        const Choices choices = selector.choices(currentGender);
        const CustomizationTexture& chosen = choices[PositionOf(choices, look.*selector.field)];
        // This happens for hidden selectors as well, so an outfit that is no longer owned turns
        // into "None" in the working look, and in the record once that is saved.
        look.*selector.field = chosen.textureId;
        Object& view = Widget<Object>(selector.id);
        view.SetActive(IsOffered(selector, choices));
        view.Widget<Text>("value").SetText(
            fmt::format("{}\n{}", selector.title, Formulas::GetColoredTextGreen(chosen.textureName)));
    }
}

// Writes the look of the gender on show; the other gender's choices stay in the screen. Setting
// createdCharacter makes later openings start from the record.
void CustomizationScreen::SaveChanges() {
    Player& player = PlayerManager::instance->player;
    looks[currentGender].ApplyTo(player);
    player.createdCharacter = true;
    EquipmentMenu::instance->LoadPlayerAvatar();
    object.SetActive(false);
}

}  // namespace tarnwick
