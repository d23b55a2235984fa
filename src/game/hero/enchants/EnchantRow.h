#pragma once

#include <string>

namespace tarnwick {

class Object;
struct Enchant;

// Builds a row of that template, which shows the enchant's icon, rank and name over the description.
Object& SpawnEnchantRow(const char* rowTemplate, Object& area, const Enchant& enchant, const std::string& description);

}  // namespace tarnwick
