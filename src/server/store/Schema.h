#pragma once

#include <cstdint>
#include <string>

namespace tarnwick::server {

class Database;

// Gives a new database its tables and says so; throws for one that this build does not understand.
bool EnsureSchema(Database& db);

enum class IdKind { Master, Title, Guild, News };

// The id by which the wire knows a row. Ids are no secrets; deriving them from row numbers, which are never used
// twice, makes a run repeat exactly.
std::string PublicId(IdKind kind, int64_t number);

}  // namespace tarnwick::server
