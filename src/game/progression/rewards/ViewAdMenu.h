/*
 * Declares a window with two descriptions, of which ShowScreen activates one and hides the other,
 * depending on the boosters.
 */
#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// Presents the platinum bundle.
class ViewAdMenu : public Component, public Single<ViewAdMenu> {
public:
    void ShowScreen(bool state);

private:
    void Awake() override;

    Object& platinumAdDescription = Widget<Object>("platinumAdDescription");
    Object& elixirPlatinumBundleDescription = Widget<Object>("elixirPlatinumBundleDescription");
};

}  // namespace tarnwick
