/*
 * Registers the window of skill panes, whose logic is in its header.
 */
#include "game/ui/windows/TabbedWindowSkills.h"

namespace tarnwick {

REGISTER_COMPONENT(TabbedWindowSkills);

}  // namespace tarnwick
