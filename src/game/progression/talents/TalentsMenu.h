#pragma once

#include <vector>

#include "engine/widgets/Widgets.h"

namespace tarnwick {

// The window of the four talent trees, in which the talents can also be reset.
class TalentsMenu : public Component, public Single<TalentsMenu> {
public:
    void ShowMenu();

private:
    void Awake() override;
    void UpdateView() override;
    void CloseMenu();
    void ActivateFrame(int index, bool playSound);
    static void ResetTalents();
    static void ShowInfo();

    Button& resetButton = Widget<Button>("resetButton");
    // Both in the order of the trees.
    const std::vector<Toggle*> tabButtons = object.FindAll<Toggle>();
    std::vector<Object*> tabFrames;
};

}  // namespace tarnwick
