#pragma once

#include "backend/GuildDocument.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// One guild in the finder, to be joined or applied to.
class GuildElement : public Component {
public:
    void SetGuild(const backend::GuildDocument& value);

private:
    void Awake() override { joinButton.OnClick(this, &GuildElement::ApplyToGuild); }
    void Offer();
    void ApplyToGuild();
    void SetApplied();

    Button& joinButton = Widget<Button>("joinButton");

    backend::GuildDocument guild;
};

}  // namespace tarnwick
