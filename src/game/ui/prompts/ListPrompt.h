#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Item;

// Lists the items that something needs, green where enough are held and red where not. A row opens an item's card.
class ListPrompt : public Component, public Single<ListPrompt> {
public:
    struct ListPromptElement {
        const Item* displayItem;
        const Item* interactItem;
        double amount;
    };

    // With `includeGear` a worn piece counts as held.
    void ShowMessage(const std::string& message, const std::vector<ListPromptElement>& elements, bool includeGear);
    void ClosePrompt();

private:
    void Awake() override;
    void AddRow(const ListPromptElement& element, bool includeGear);

    Text& messageText = Widget<Text>("messageText");
    Object& rows = Widget<Object>("rows");
};

}  // namespace tarnwick
