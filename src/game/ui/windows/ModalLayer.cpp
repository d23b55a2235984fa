/*
 * Keeps a list of the living layers, which each one joins when built and leaves when destroyed.
 * Hidden layers stay listed, so the queries check what is shown.
 */
#include "game/ui/windows/ModalLayer.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Built on first use, so the list exists before the first layer joins it.
std::vector<ModalLayer*>& Open() {
    static std::vector<ModalLayer*> all;
    return all;
}

}  // namespace

REGISTER_COMPONENT(ModalLayer);

ModalLayer::ModalLayer() { Open().push_back(this); }

ModalLayer::~ModalLayer() { std::erase(Open(), this); }

void ModalLayer::Awake() {
    if (!back.empty()) backButton = &Widget<Button>(back);
}

ModalLayer* ModalLayer::Topmost() {
    ModalLayer* top = nullptr;
    for (ModalLayer* each : Open()) {
        // What is drawn later lies on top.
        if (each->object.IsShown() && (!top || top->object.IsDrawnBefore(each->object))) top = each;
    }
    return top;
}

bool ModalLayer::AnyOpen() {
    return std::ranges::any_of(Open(), [](const ModalLayer* each) { return each->object.IsShown(); });
}

bool ModalLayer::Close() {
    // The pointer is null if the id is empty.
    if (!backButton || !backButton->IsShown() || !backButton->IsInteractable()) return false;
    backButton->Click();
    return true;
}

}  // namespace tarnwick
