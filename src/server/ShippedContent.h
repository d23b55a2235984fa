#pragma once

#include <string>

#include "server/ServiceOptions.h"

// What the service takes from the game's content files. Both throw std::runtime_error when a file cannot be used.
namespace tarnwick::server {

std::string DefaultCloudVariables();

// Fills in the remote values and the guild talents where the options leave them empty.
ServiceOptions WithShippedContent(ServiceOptions options);

}  // namespace tarnwick::server
