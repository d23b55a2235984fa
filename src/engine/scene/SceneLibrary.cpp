/*
 * Parses the XML files under a folder and sorts out what they define. The constructor's order
 * matters: all files are parsed first, then definitions move from their trees into the tables, so
 * a file may use what another defines. Colours are checked and animators read only after that.
 * Nothing changes once construction is over, so the pointers that the Find functions return last
 * as long as the library.
 */
#include "engine/scene/SceneLibrary.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/widgets/Animator.h"

namespace tarnwick {
namespace {

// Runs of blanks become one, so that a long text may be spread over lines; "\n" is a line break.
std::string ReadText(std::string_view written) {
    std::string text;
    for (const std::string& word : Words(written)) text += (text.empty() ? "" : " ") + word;
    for (size_t at; (at = text.find("\\n")) != text.npos;) {
        // A blank after the marker goes with it, so that the new line does not start with one:
        // "one\n two" becomes "one", a line break and "two". A blank before the marker stays.
        text.replace(at, text.compare(at, 3, "\\n ") == 0 ? 3 : 2, "\n");
    }
    return text;
}

class FileParser {
public:
    FileParser(std::string name, std::string contents) : name(std::move(name)), contents(std::move(contents)) {}

    Element Parse() {
        pugi::xml_document document;
        // load_buffer parses a copy, so contents stays as it was read and SourceAt can count its
        // lines.
        const auto result = document.load_buffer(contents.data(), contents.size());
        if (!result) throw SceneError(fmt::format("{}: {}", SourceAt(result.offset), result.description()));
        return Read(document.document_element());
    }

private:
    Element Read(pugi::xml_node node) {
        // The source is worked out before the children are read; that keeps the offsets rising.
        Element element{.tag = node.name(), .source = SourceAt(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (element.Find(attribute.name())) element.Fail(fmt::format("{} is given twice", attribute.name()));
            element.attributes.emplace_back(attribute.name(), ReadText(attribute.value()));
        }
        if (node.text()) element.attributes.emplace_back("text", ReadText(node.text().get()));
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Read(child));
        }
        return element;
    }

    // Offsets come in rising order.
    std::string SourceAt(ptrdiff_t offset) {
        for (; counted < offset && counted < std::ssize(contents); ++counted) line += contents[counted] == '\n';
        return fmt::format("{}:{}", name, line);
    }

    const std::string name;
    const std::string contents;
    ptrdiff_t counted = 0;
    int line = 1;
};

template <class Table>
const Element* FindIn(const Table& table, std::string_view name) {
    // std::map does not move its entries, so the pointer survives later insertions.
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

const std::string* Element::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) return &value;
    }
    return nullptr;
}

void Element::Fail(std::string_view message) const { throw SceneError(fmt::format("{}: {}", source, message)); }

SceneLibrary::SceneLibrary(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        const std::string name = entry.path().lexically_relative(folder);
        // Where ReadFile gives nothing, an empty text is parsed. pugixml reports that as a
        // document without a root element, so the file fails here under its own name.
        files[name] = FileParser(name, ReadFile(entry.path()).value_or("")).Parse();
    }
    for (auto& [name, root] : files) TakeDefinitions(root);
    for (const auto& [name, color] : colors) {
        if (!FindColor(name)) color.Fail("a colour needs a value such as #4a6fd0");
    }
    for (const auto& [name, element] : animatorElements) animators.push_back(ReadAnimator(name, element));
}

// Defined here because the vector of animators needs the complete AnimatorController, which the
// header only declares.
SceneLibrary::~SceneLibrary() = default;

void SceneLibrary::TakeDefinitions(Element& parent) {
    std::vector<Element> others;
    for (Element& child : parent.children) {
        // Inner definitions leave first, while the child is still in place. So a style written
        // inside a template is known everywhere, and does not count when Define checks that the
        // template holds one element.
        TakeDefinitions(child);
        if (!Define(child)) others.push_back(std::move(child));
    }
    parent.children = std::move(others);
}

bool SceneLibrary::Define(Element& element) {
    const std::pair<std::string_view, Table*> kinds[] = {
        {"Color", &colors}, {"Style", &styles}, {"Template", &templates}, {"Animator", &animatorElements}};
    for (const auto& [tag, table] : kinds) {
        if (element.tag != tag) continue;
        if (!element.Find("name")) element.Fail("a definition needs a name");
        const std::string name = *element.Find("name");
        if (const Element* earlier = FindIn(*table, name))
            element.Fail(name + " is also defined at " + earlier->source);
        if (table == &templates && element.children.size() != 1) element.Fail("a template holds exactly one element");
        // What remains are a template's parameters or a style's settings, and the definition's
        // name is neither.
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.first == "name"; });
        table->emplace(name, std::move(element));
        return true;
    }
    return false;
}

AnimatorController SceneLibrary::ReadAnimator(const std::string& animatorName, const Element& element) const {
    AnimatorController controller{animatorName};
    for (const Element& child : element.children) {
        Attributes attributes(*this, child.source);
        for (const auto& [name, value] : child.attributes) attributes.Set({name, value, child.source});

        AnimatorState& state = controller.states.emplace_back();
        std::string frames;
        attributes.Read("name", state.name);
        attributes.Read("trigger", state.trigger);
        attributes.Read("flag", state.flag);
        attributes.Read("frames", frames);
        attributes.Read("fps", state.fps);
        attributes.Read("loop", state.loop);
        attributes.CheckAllTaken();

        // "0-5" gives the frames 0 and 5, while "7" is both first and last. A part that is no
        // number becomes -1, which the check below refuses, as it refuses "5-2".
        const auto ends = Split(frames, '-');
        state.firstFrame = ParseInt(ends.front()).value_or(-1);
        state.lastFrame = ParseInt(ends.back()).value_or(-1);
        if (state.firstFrame < 0 || state.lastFrame < state.firstFrame || state.fps <= 0) {
            child.Fail("a state needs frames such as 0-5, and fps above 0");
        }
    }
    if (controller.states.empty()) element.Fail("an animator needs a state");
    return controller;
}

const Element* SceneLibrary::FindFile(std::string_view path) const { return FindIn(files, path); }
const Element* SceneLibrary::FindStyle(std::string_view name) const { return FindIn(styles, name); }
const Element* SceneLibrary::FindTemplate(std::string_view name) const { return FindIn(templates, name); }

const AnimatorController* SceneLibrary::FindAnimator(std::string_view name) const {
    const auto found = std::ranges::find(animators, name, &AnimatorController::name);
    return found == animators.end() ? nullptr : &*found;
}

std::optional<Color> SceneLibrary::FindColor(std::string_view text) const {
    const Element* named = FindIn(colors, text);
    // The lookup goes one step: a colour's value is parsed as it stands, not looked up as another
    // name.
    const std::string* value = named ? named->Find("value") : nullptr;
    return Color::Parse(value ? std::string_view(*value) : text);
}

}  // namespace tarnwick
