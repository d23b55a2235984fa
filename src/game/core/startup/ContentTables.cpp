#include "engine/scene/Component.h"
#include "game/core/content/GameContent.h"

namespace tarnwick {
namespace {

// Gives the content the life of the scene. It stands first there, so every other component is built with it loaded.
class ContentTables : public Component {
    GameContent content;
};

}  // namespace

REGISTER_COMPONENT(ContentTables);

}  // namespace tarnwick
