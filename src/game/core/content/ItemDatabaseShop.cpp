/*
 * Turns the offers of the shop content into ShopItems. ReadOffer fills in the shared fields and
 * the price, then branches on the kind of offer to a reader that finds what is sold and takes the
 * sprite from it. Offers point into the item and pet databases, so both must be loaded before and
 * outlive the offers.
 */
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"

namespace tarnwick {

namespace {

using Section = ShopItem::PurchaseSection;

constexpr std::string_view kSectionNames[] = {"Item", "Upgrade", "PrestigeUpgrade", "Enchant", "PetSkin"};

// The sprite is always the item's, while the name may be overridden. Quantity and initialQuantity
// start equal; a tile changes the first on its own copy and still has the second to go back to.
void ReadItemOffer(ShopItem& offer, const ContentEntry& entry, const ItemDatabase& items) {
    offer.itemPurchase = items.ResolveItem(entry, entry.Text("item"));
    offer.name = entry.Text("name", offer.itemPurchase->name);
    offer.sprite = offer.itemPurchase->sprite;
    offer.quantity = offer.initialQuantity = entry.Number("quantity", 1);
}

void ReadEnchantOffer(ShopItem& offer, const ContentEntry& entry, const ItemDatabase& items) {
    offer.name = entry.Text("enchant");
    // Searches by the enchant's name, not its id, in the list that the constructor has already
    // filled.
    offer.enchantPurchase = FindBy(items.enchantList, &Enchant::enchantName, offer.name);
    if (!offer.enchantPurchase) entry.Fail("there is no enchant \"" + offer.name + "\"");
    offer.sprite = offer.enchantPurchase->enchantSprite;
}

void ReadSkinOffer(ShopItem& offer, const ContentEntry& entry, const PetDatabase& pets) {
    offer.pet = pets.GetPetByName(entry.Text("pet"));
    if (!offer.pet) entry.Fail("there is no pet \"" + entry.Text("pet") + "\"");
    offer.petSkin = entry.Text("skin");
    const Pet::PetSkin skin = offer.pet->GetSkinById(offer.petSkin);
    // GetSkinById reports a miss with an empty skin rather than null, so the empty id is the sign
    // that nothing was found.
    if (skin.id.empty()) entry.Fail("the pet has no skin \"" + offer.petSkin + "\"");
    // Joined without a separator: pet "Wolf" with skin "Red" is offered as "WolfRed".
    offer.name = offer.pet->petName + skin.id;
    offer.sprite = skin.icon;
}

// Without a "currency" key the currency stays null, and without a "price" key the price is 0. The
// initial price keeps the file's value when the working price changes.
void ReadPrice(ShopItem& offer, const ContentEntry& entry, const ItemDatabase& items) {
    if (entry.Has("currency")) offer.currency = items.ResolveItem(entry, entry.Text("currency"));
    offer.price = offer.initialPrice = entry.Number("price", 0);
    offer.priceGrowth = entry.Number("priceGrowth", 0);
    offer.powerPriceGrowth = entry.Flag("powerPriceGrowth");
    offer.priceResetsDaily = entry.Flag("daily");
    offer.maxDailyPurchases = entry.Number("maxDaily", ShopItem::kNoLimit);
    if (offer.maxDailyPurchases != ShopItem::kNoLimit && !offer.priceResetsDaily) {
        entry.Fail("'maxDaily' needs 'daily', or purchases are not counted");
    }
}

ShopItem ReadOffer(const ContentEntry& entry, const ItemDatabase& items, const PetDatabase& pets) {
    ShopItem offer{.tab = entry.Text("tab"),
                   .shelf = entry.Text("title"),
                   .description = entry.Text("description", ""),
                   .requiresConfirmation = entry.Flag("confirm"),
                   .informationMessage = entry.Text("message", ""),
                   .purchaseSection = entry.Choice("kind", kSectionNames, Section::Item)};
    ReadPrice(offer, entry, items);
    switch (offer.purchaseSection) {
        case Section::Item: ReadItemOffer(offer, entry, items); break;
        case Section::Enchant: ReadEnchantOffer(offer, entry, items); break;
        case Section::PetSkin: ReadSkinOffer(offer, entry, pets); break;
        // These two kinds refer to no definition, so the entry itself has to supply the name and
        // the sprite.
        case Section::Upgrade:
        case Section::PrestigeUpgrade:
            offer.name = entry.Text("name");
            offer.sprite = entry.Picture("sprite");
            break;
    }
    return offer;
}

}  // namespace

// Appends to the list without clearing it, so a second call would add every offer again.
void ItemDatabase::LoadShopItems(const PetDatabase& pets) {
    ReadContent("ShopItems", "shelf", [&](const ContentEntry& shelf) {
        for (const ContentEntry& entry : shelf.Members("offers")) {
            shopItemList.push_back(&shopItems.emplace_back(ReadOffer(entry, *this, pets)));
        }
    });
    ReportLoaded(shopItemList.size(), "shop items");
}

}  // namespace tarnwick
