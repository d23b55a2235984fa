#include "game/ui/windows/ModalLayer.h"

#include <algorithm>

namespace tarnwick {
namespace {

std::vector<ModalLayer*>& Open() {
    static std::vector<ModalLayer*> all;
    return all;
}

// Whether `first` is drawn before `second`: parents before their children, and siblings in their order.
bool IsDrawnBefore(const Object& first, const Object& second) {
    std::vector<const Object*> firstLine, secondLine;
    for (const Object* each = &first; each; each = each->Parent()) firstLine.push_back(each);
    for (const Object* each = &second; each; each = each->Parent()) secondLine.push_back(each);
    auto a = firstLine.rbegin(), b = secondLine.rbegin();
    while (a != firstLine.rend() && b != secondLine.rend() && *a == *b) ++a, ++b;
    if (a == firstLine.rend() || b == secondLine.rend()) return b != secondLine.rend();
    return (*a)->SiblingIndex() < (*b)->SiblingIndex();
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
        if (each->object.IsShown() && (!top || IsDrawnBefore(top->object, each->object))) top = each;
    }
    return top;
}

bool ModalLayer::AnyOpen() {
    return std::ranges::any_of(Open(), [](const ModalLayer* each) { return each->object.IsShown(); });
}

bool ModalLayer::Close() {
    if (!backButton || !backButton->IsShown() || !backButton->IsInteractable()) return false;
    backButton->Click();
    return true;
}

}  // namespace tarnwick
