#pragma once

#include <string_view>

#include "engine/widgets/Widgets.h"
#include "game/activities/combat/LootList.h"

namespace tarnwick {

// Lists what a fight or some caches gave, all of which is in the inventory already. After a fight it offers to double
// the loot, and after a boss to have its rewards again for a token.
class LootMenu : public Component, public Single<LootMenu> {
public:
    void ShowCombatLootMenu(const LootList& loot, std::string_view message, bool boss);
    void ShowCacheLootMenu(const LootList& loot, std::string_view message);
    // Grants the doubling offer.
    void DoubleLoot();

    Button& claimLootButton = Widget<Button>("claimLootButton");

private:
    void Awake() override;
    void UpdateView() override;
    void Show(std::string_view title, const LootList& loot, std::string_view message);
    void CloseMenu();
    void RefreshItemObjects();
    bool CanRushBoss() const;
    void HandleBossRushButton();

    Text& titleText = Widget<Text>("titleText");
    Text& statText = Widget<Text>("statText");
    Object& tileArea = Widget<Object>("tileArea");
    Object& noLootText = Widget<Object>("noLootText");
    Object& unboostedNote = Widget<Object>("unboostedNote");
    Button& viewAdButton = Widget<Button>("viewAdButton");
    Button& bossRushButton = Widget<Button>("bossRushButton");
    Text& tokenCountText = Widget<Text>("tokenCountText");

    LootList items;
    // There is nothing, or nothing more, to double.
    bool doubled = true;
};

}  // namespace tarnwick
