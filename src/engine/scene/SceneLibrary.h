#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Color.h"

namespace tarnwick {

struct AnimatorController;

// One element of a scene file.
struct Element {
    // Null when absent.
    const std::string* Find(std::string_view attribute) const;
    [[noreturn]] void Fail(std::string_view message) const;

    std::string tag;
    // Text inside the element stands here as the attribute "text".
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    // "file:line"
    std::string source;
};

// Every scene file of a folder, parsed, with the colours, styles, templates and animators that they define.
class SceneLibrary {
public:
    // Throws SceneError.
    explicit SceneLibrary(const std::string& folder);
    ~SceneLibrary();

    // These give null for a name that is not defined.
    const Element* FindFile(std::string_view path) const;
    const Element* FindStyle(std::string_view name) const;
    const Element* FindTemplate(std::string_view name) const;
    const AnimatorController* FindAnimator(std::string_view name) const;
    // A name, or "#rrggbb".
    std::optional<Color> FindColor(std::string_view text) const;

private:
    using Table = std::map<std::string, Element, std::less<>>;

    void TakeDefinitions(Element& parent);
    bool Define(Element& element);
    AnimatorController ReadAnimator(const std::string& animatorName, const Element& element) const;

    Table files, colors, styles, templates, animatorElements;
    std::vector<AnimatorController> animators;
};

}  // namespace tarnwick
