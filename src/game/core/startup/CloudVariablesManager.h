#pragma once

#include "engine/scene/Single.h"
#include "game/core/content/CloudVariables.h"

namespace tarnwick {

// Holds the remote values in force: those shipped with the game until the backend's replace them.
struct CloudVariablesManager : Single<CloudVariablesManager> {
    CloudVariables cloudVariables = CloudVariables::Shipped();
};

}  // namespace tarnwick
