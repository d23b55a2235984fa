/*
 * Runs the store's tabs: gives each a frame, fills that with shelves of tiles when it is first
 * opened, and hides what is not on offer. Awake collects the fixed tabs and then adds the seasons'
 * ones, and a tab is known from then on by its index in tabs. ActivateFrame sets openTab, and
 * UpdateShop works on that tab alone, after UpdateSeasons has had the chance to leave a closed
 * season.
 */
#include "game/progression/store/StoreMenu.h"

#include <algorithm>

#include "game/core/content/ItemDatabase.h"
#include "game/core/startup/GameManager.h"
#include "game/progression/store/ShopObject.h"
#include "game/progression/store/StoreRotation.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/MainWindow.h"

namespace tarnwick {
namespace {

using EventManager::Season;

// The shelf of a season's tab that is stocked only during the event itself.
constexpr std::string_view kEventShelf = "Event Offer";

}  // namespace

REGISTER_COMPONENT(StoreMenu);

void StoreMenu::Awake() {
    Widget<Button>("infoButton").OnClick(this, ShowInfo);
    // Positions in the bar become indices here, and kGoldFrame (0) and kPlatinumFrame (5) count on
    // that order. The season tabs must follow, or they would shift both.
    for (Toggle* button : tabBar.FindAll<Toggle>()) AddTab(*button, nullptr);
    for (const Season& season : EventManager::Seasons()) {
        const Item& currency = season.GetCurrency();
        Toggle& button = Instantiate<Toggle>("SeasonTab", seasonTabs, {{"id", season.name}});
        ShowItemIcon(button.Widget<Image>("icon"), currency);
        AddTab(button, &season);
        tabs.back().seasonCurrency = &Instantiate("Holding", currencies, {{"item", currency.name}});
    }
    ActivateFrame(kGoldFrame, false);
}

void StoreMenu::AddTab(Toggle& button, const Season* season) {
    // The index is taken before push_back, so it is the place that the new tab is about to get. It
    // stays right when tabs grows and moves its elements, which a pointer to the Tab would not.
    button.OnClick(this, [this, index = static_cast<int>(tabs.size())] { ActivateFrame(index, true); });
    tabs.push_back({.button = &button, .frame = &Instantiate("StoreFrame", frames), .season = season});
}

void StoreMenu::StockShelves(Tab& tab) {
    for (const ShopItem* offer : ItemDatabase::instance->shopItemList) {
        if (offer->tab != tab.button->Id()) continue;
        // An offer is compared with the last shelf alone, so the offers of a shelf must stand
        // together in shopItemList: titles A, A, B, A would give three shelves, two of them called
        // A.
        if (tab.shelves.empty() || tab.shelves.back().title != offer->shelf) {
            tab.shelves.push_back(
                {offer->shelf, &Instantiate("StoreShelf", *tab.frame, {{"title", offer->shelf}}), {}});
        }
        Shelf& shelf = tab.shelves.back();
        shelf.shopObjects.push_back(&Instantiate<ShopObject>("ShopTile", *shelf.section));
        shelf.shopObjects.back()->SetOffer(*offer);
    }
}

void StoreMenu::OpenShop(int index) {
    MainWindow::instance->ActivateContentPane(MainWindow::kStore, true);
    ActivateFrame(index, false);
}

void StoreMenu::ActivateFrame(int index, bool playSound) {
    openTab = index;
    tabs[index].button->SetOnWithoutNotify(true);
    for (const Tab& tab : tabs) tab.frame->SetActive(&tab == &tabs[index]);
    if (playSound) SoundManager::instance->PlayButtonSound();
}

void StoreMenu::ShowInfo() {
    InformationPrompt::instance->ShowMessage(
        "You can spend various currencies here. Some item prices reset daily, so be sure to come back for items you "
        "want.");
}

void StoreMenu::UpdateView() {
    if (shownMonth.To(GameManager::instance->GetUtcNow().Month())) UpdateSeasons();
    UpdateShop();
}

void StoreMenu::UpdateSeasons() {
    bool anyOpen = false;
    for (const Tab& tab : tabs) {
        if (!tab.season) continue;
        const Season::Phase phase = tab.season->GetPhase();
        tab.button->SetActive(phase != Season::Phase::Closed);
        tab.button->SetText(std::string(tab.season->name) + (phase == Season::Phase::ShopOnly ? "\n(Shop Only)" : ""));
        tab.seasonCurrency->SetActive(phase != Season::Phase::Closed);
        anyOpen |= phase != Season::Phase::Closed;
    }
    seasonTabs.SetActive(anyOpen);
    // The open tab may be that of a season that has just closed; its button is hidden by now, so
    // the store falls back to gold without a sound.
    if (!tabs[openTab].button->IsActive()) ActivateFrame(kGoldFrame, false);
}

void StoreMenu::UpdateShop() {
    Tab& tab = tabs[openTab];
    if (tab.shelves.empty()) StockShelves(tab);

    // Made anew at each update, so that a new day changes the tiles while the store is open.
    const StoreRotation today;
    for (const Shelf& shelf : tab.shelves) {
        const bool inSeason =
            !tab.season || shelf.title != kEventShelf || tab.season->GetPhase() == Season::Phase::Event;
        bool anyShown = false;
        for (ShopObject* tile : shelf.shopObjects) {
            const bool offered = inSeason && today.Offers(tile->GetOffer());
            tile->object.SetActive(offered);
            anyShown |= offered;
        }
        shelf.section->SetActive(anyShown);
    }
}

}  // namespace tarnwick
