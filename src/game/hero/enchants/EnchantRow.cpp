/*
 * Fills in the parts that enchant rows share. The template must hold the widgets named here, and
 * the caller adds what is its own, such as button handlers, to the returned row.
 */
#include "game/hero/enchants/EnchantRow.h"

#include "engine/widgets/Widgets.h"
#include "game/core/content/Enchant.h"
#include "game/hero/RankStars.h"

namespace tarnwick {

Object& SpawnEnchantRow(const char* rowTemplate, Object& area, const Enchant& enchant, const std::string& description) {
    Object& row = Instantiate(rowTemplate, area);
    row.SetId(enchant.enchantName);
    Image& icon = row.Widget<Image>("enchantIconImage");
    icon.SetSprite(enchant.enchantSprite);
    icon.SetColor(enchant.color);
    row.Widget<RankStars>("rankStars").SetRank(enchant.GetRank());
    row.Widget<Text>("enchantNameText").SetText(enchant.enchantName);
    row.Widget<Text>("descriptionText").SetText(description);
    return row;
}

}  // namespace tarnwick
