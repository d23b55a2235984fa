#pragma once

#include <array>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/core/content/SkillsList.h"

namespace tarnwick {

// What the panes of all nine skills share: the title, the experience bar, the boosters, and a card with buttons that
// buy one or many of something. Its element is the template "SkillPaneFrame".
class SkillPane : public Component {
public:
    const SkillsList::Skills skill = ReadSkill(Setting<std::string>("skill"));

    // The skill of that name, for scene settings.
    static SkillsList::Skills ReadSkill(std::string_view name);

    void KeepBottomClear(float units) { resourceWindow.SetPadding({.bottom = units}); }

protected:
    struct UpgradeButton {
        int amount;
        Button& button;
        Text& costText;
    };

    // A subclass that overrides these two calls them first.
    void Awake() override;
    void UpdateView() override;

    // A tap on one of the buttons.
    virtual void Purchase(int amount) = 0;
    // Whether the bulk button for that amount is revealed.
    virtual bool OffersBulk(int /*amount*/) const { return true; }
    // Writes the cost and the state of a button that is on show.
    virtual void UpdateUpgradeButton(const UpgradeButton& upgrade) = 0;

    // Reveals the bulk buttons for two seconds, afresh at every call.
    void ShowUpgradeButtons();

    Object& detailsSection = Widget<Object>("detailsSection");
    Button& toolButton = Widget<Button>("toolButton");
    Image& toolImage = Widget<Image>("toolImage");
    Text& toolName = Widget<Text>("toolName");
    Text& toolText = Widget<Text>("toolText");

private:
    UpgradeButton FindUpgradeButton(int amount, std::string_view id) const;
    void ShowActiveBoosts() const;

    Object& resourceWindow = Widget<Object>("resourceWindow");
    Text& title = Widget<Text>("title");
    Object& upgradeBackground = Widget<Object>("upgradeBackground");
    const std::array<UpgradeButton, 7> upgradeButtons = {
        FindUpgradeButton(1, "upgradeButton"),        FindUpgradeButton(10, "upgradeButton10"),
        FindUpgradeButton(100, "upgradeButton100"),   FindUpgradeButton(1000, "upgradeButton1k"),
        FindUpgradeButton(10000, "upgradeButton10k"), FindUpgradeButton(100000, "upgradeButton100k"),
        FindUpgradeButton(1000000, "upgradeButton1M")};

    // In game time.
    double bulkShownUntil = 0;
    Changed<double> shownLevel;
};

}  // namespace tarnwick
