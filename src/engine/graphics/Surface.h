/*
 * Gives an SDL surface a single owner that frees it through SDL, along with its conversion to a
 * bitmap.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/graphics/Bitmap.h"

namespace tarnwick {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace tarnwick
