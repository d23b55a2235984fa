#pragma once

#include <map>
#include <string>

namespace tarnwick::bake {

// Named colours, which a drawing refers to as "$name".
using Palette = std::map<std::string, std::string>;

// Looks up "$name"; any other text stands for itself.
std::string ResolveColor(const std::string& text, const Palette& palette);

// The palette with the colours of a "name=colour name=colour" list on top.
Palette WithColors(const Palette& palette, const std::string& list);

// The colour a share of the way between two "#rgb" or "#rrggbb" colours.
std::string MixColors(const std::string& from, const std::string& to, double share);

}  // namespace tarnwick::bake
