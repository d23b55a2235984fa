#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The card's row of amounts: 1, 10, 100, 1K and All.
class AmountPicker : public Component {
public:
    // `all` is what "All" stands for just now.
    double GetAmount(double all) const;
    // Enables the amounts that pass the test. "All" asks for as little as "1".
    void Offer(const std::function<bool(double minimumAmount)>& possible);

private:
    void Awake() override;

    const std::vector<Toggle*> toggles = object.FindAll<Toggle>();
};

}  // namespace tarnwick
