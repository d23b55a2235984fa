#pragma once

namespace tarnwick {

class Image;
struct Item;

// Shows the item's picture in its colour, with the ring of its upgrade level.
void ShowItemIcon(Image& image, const Item& item);

}  // namespace tarnwick
