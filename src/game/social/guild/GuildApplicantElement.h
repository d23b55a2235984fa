#pragma once

#include "engine/widgets/Widgets.h"
#include "game/social/guild/Guild.h"

namespace tarnwick {

// One player who has applied, to be let in or turned away.
class GuildApplicantElement : public Component {
public:
    void SetPlayer(const GuildMember& value);

private:
    void Awake() override;
    void InviteApplicant();
    void RemoveApplicant();

    GuildMember applicant;
};

}  // namespace tarnwick
