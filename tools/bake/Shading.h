#pragma once

#include <pugixml.hpp>

namespace tarnwick::bake {

// Gives flat shapes the house style. With an ink width above zero every filled shape gets an outline, a soft gradient
// and a shadow along its lower edge; without one, only the shapes of class "soft" get a gradient.
void Shade(pugi::xml_node drawing, pugi::xml_node definitions, double inkWidth);

}  // namespace tarnwick::bake
