/*
 * Copies an item's sprite and colour onto an image and adds the outline that InterfaceManager
 * returns for its upgrade level.
 */
#include "game/ui/feedback/ItemIcon.h"

#include "engine/widgets/Image.h"
#include "game/core/content/Item.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

void ShowItemIcon(Image& image, const Item& item) {
    image.SetSprite(item.sprite);
    image.SetColor(item.color);
    image.SetOutline(InterfaceManager::GetOutlineMaterial(item.upgradeLevel));
}

}  // namespace tarnwick
