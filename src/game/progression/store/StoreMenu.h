#pragma once

#include <string>
#include <vector>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/core/EventManager.h"

namespace tarnwick {

class ShopObject;

// The store's pane: a frame of shelves for each tab, showing the offers whose turn it is today.
class StoreMenu : public Component, public Single<StoreMenu> {
public:
    // Each brings the store to the front.
    void OpenShopGoldFrame() { OpenShop(kGoldFrame); }
    void OpenShopPlatinumFrame() { OpenShop(kPlatinumFrame); }

private:
    static constexpr int kGoldFrame = 0;
    static constexpr int kPlatinumFrame = 5;

    struct Shelf {
        std::string title;
        Object* section;
        std::vector<ShopObject*> shopObjects;
    };

    struct Tab {
        Toggle* button;
        Object* frame;
        // Null for a tab that is there all year.
        const EventManager::Season* season = nullptr;
        Object* seasonCurrency = nullptr;
        // Empty until the tab is first opened.
        std::vector<Shelf> shelves;
    };

    void Awake() override;
    void AddTab(Toggle& button, const EventManager::Season* season);
    static void StockShelves(Tab& tab);
    void OpenShop(int index);
    void ActivateFrame(int index, bool playSound);
    static void ShowInfo();

    void UpdateView() override;
    void UpdateSeasons();
    void UpdateShop();

    Object& tabBar = Widget<Object>("storeTabs");
    Object& seasonTabs = Widget<Object>("seasonTabs");
    Object& frames = Widget<Object>("frames");
    Object& currencies = Widget<Object>("currencies");

    std::vector<Tab> tabs;
    int openTab = kGoldFrame;
    Changed<int> shownMonth;
};

}  // namespace tarnwick
