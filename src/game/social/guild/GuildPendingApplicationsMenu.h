#pragma once

#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct GuildMember;

// Lists the players who have applied, for Officers and the Admin.
class GuildPendingApplicationsMenu : public Component, public Single<GuildPendingApplicationsMenu> {
public:
    void Show();
    void Close(bool playSound);
    // One without a save gets no row.
    void SetApplicants(const std::vector<GuildMember>& applicants);
    bool HasApplicants() const { return applicantElements.ChildCount() > 0; }

private:
    void Awake() override;

    Object& applicantElements = Widget<Object>("applicantElements");
    Object& emptyNotice = Widget<Object>("emptyNotice");
};

}  // namespace tarnwick
