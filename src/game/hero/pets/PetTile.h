#pragma once

namespace tarnwick {

class Object;
class Slider;
class Text;
struct Pet;

// Gives a tile the pet's name as its id, its rarity's colour, and in its "iconImage" the skin that the pet wears.
void DressPetTile(Object& tile, const Pet& pet);

// Shows how far that many medals have come from their rank towards the next.
void ShowMedalProgress(Slider& bar, Text& text, double medals);

}  // namespace tarnwick
