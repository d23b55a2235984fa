/*
 * Turns parsed scene elements into live objects with their components. BuildFile and Instantiate
 * both go through Build, which hands an element to an included file, a template or a widget, and
 * is called again for the children. Settings travel down as lists of entries: what a use gives is
 * merged into the element beneath, until a widget takes them. Components are made on the way, with
 * the shared site telling each constructor its object and attributes. Wake runs last, so that
 * Awake finds the whole new tree in place.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {
namespace {

// Styles, templates and includes that go deeper than this refer to themselves.
constexpr int kDeepestNesting = 100;

SceneBuilder::Site site;

std::map<std::string, ComponentFactory, std::less<>>& ComponentFactories() {
    static std::map<std::string, ComponentFactory, std::less<>> factories{{"Animator", MakeComponent<Animator>},
                                                                          {"AudioSource", MakeComponent<AudioSource>}};
    return factories;
}

template <class T>
std::unique_ptr<Object> Make() {
    return std::make_unique<T>();
}

struct WidgetKind {
    std::string_view tag;
    std::unique_ptr<Object> (*make)();
    std::string_view flow;
};

constexpr WidgetKind kWidgetKinds[] = {{"Box", Make<Object>, "stack"},     {"Row", Make<Object>, "row"},
                                       {"Column", Make<Object>, "column"}, {"Grid", Make<Object>, "grid"},
                                       {"Text", Make<Text>, "stack"},      {"Image", Make<Image>, "stack"},
                                       {"Button", Make<Button>, "row"},    {"Toggle", Make<Toggle>, "row"},
                                       {"Scroll", Make<Scroll>, "column"}, {"ToggleGroup", Make<ToggleGroup>, "row"},
                                       {"Slider", Make<Slider>, "stack"},  {"Input", Make<InputField>, "stack"},
                                       {"Dropdown", Make<Dropdown>, "row"}};

// A use of a template adds its styles and components to those of the template's root; all else it replaces.
void Merge(std::vector<Attributes::Entry>& entries, Attributes::Entry entry) {
    const auto earlier = std::ranges::find(entries, entry.name, &Attributes::Entry::name);
    if (earlier == entries.end()) {
        entries.push_back(std::move(entry));
    } else if (entry.name == "style" || entry.name == "component") {
        // A root with the style "card", used with the style "wide", ends up with "card wide", so
        // ApplyStyles sets the use's style after the root's.
        earlier->value += " " + entry.value;
    } else {
        *earlier = std::move(entry);
    }
}

}  // namespace

// False when the name is taken, built-in names included; the first factory then stays.
bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    return ComponentFactories().emplace(name, factory).second;
}

const SceneBuilder::Site& SceneBuilder::UnderConstruction() {
    if (!site.object) throw std::logic_error("Components are made, and read their settings, only as a scene is built.");
    return site;
}

std::string SceneBuilder::Scope::Expand(std::string value) const {
    if (value.find('{') == value.npos) return value;
    for (const Attributes::Entry& parameter : parameters) {
        const std::string marker = "{" + parameter.name + "}";
        // The search goes on behind the inserted value, so a value that holds its own marker
        // cannot loop. Parameters take their turn in order, so a marker brought in by one value is
        // still replaced if its parameter comes later. Markers without a parameter stay as
        // written.
        for (size_t at = 0; (at = value.find(marker, at)) != value.npos; at += parameter.value.size()) {
            value.replace(at, marker.size(), parameter.value);
        }
    }
    return value;
}

void SceneBuilder::BuildFile(std::string_view path, Object& parent) {
    const Element* root = library.FindFile(path);
    if (!root) throw SceneError("There is no scene file " + std::string(path));
    Wake(Build(*root, nullptr, parent));
}

Object& SceneBuilder::Instantiate(std::string_view name, Object& parent, Overrides overrides) {
    const Element* definition = library.FindTemplate(name);
    if (!definition) parent.Fail("unknown template: " + std::string(name));
    Entries given;
    for (const auto& [key, value] : overrides)
        given.push_back({std::string(key), std::string(value), definition->source});
    // No element stands behind this use. Without children it needs no slot, and with an empty
    // source BuildTemplate leaves the root's own source on the object.
    const Element use;
    Object& instance = BuildTemplate(*definition, use, nullptr, parent, std::move(given));
    if (instance.Id().empty()) instance.SetId(name);
    Wake(instance);
    return instance;
}

Object& SceneBuilder::Build(const Element& element, const Scope* scope, Object& parent, Entries added) {
    if (++nesting > kDeepestNesting) element.Fail("this contains itself");
    Entries given;
    given.reserve(element.attributes.size() + added.size());
    // Values are expanded in the scope where the element is written, before they are handed on, so
    // an inner template receives finished values rather than the outer one's markers.
    for (const auto& [name, value] : element.attributes) {
        given.push_back({name, scope ? scope->Expand(value) : value, element.source});
    }
    for (Attributes::Entry& entry : added) Merge(given, std::move(entry));

    Object* built = nullptr;
    if (element.tag == "Include") {
        const std::string* path = element.Find("file");
        const Element* root = path ? library.FindFile(*path) : nullptr;
        if (!root) element.Fail("the included file does not exist");
        // The other attributes are merged into the included root, which has no use for this one.
        std::erase_if(given, [](const Attributes::Entry& entry) { return entry.name == "file"; });
        built = &Build(*root, nullptr, parent, std::move(given));
    } else if (const Element* definition = library.FindTemplate(element.tag)) {
        built = &BuildTemplate(*definition, element, scope, parent, std::move(given));
    } else {
        built = &BuildWidget(element, scope, parent, std::move(given));
    }
    --nesting;
    return *built;
}

// The definition's attributes are its parameters, with their fallbacks. Given title="None" in the
// definition, a use with title="Shop" width="80" makes {title} "Shop" inside the template, while
// width, which is no parameter, is merged into the template's root element.
Object& SceneBuilder::BuildTemplate(const Element& definition, const Element& use, const Scope* scope, Object& parent,
                                    Entries given) {
    Scope inner{&use, scope};
    for (const auto& [name, fallback] : definition.attributes) {
        const auto passed = std::ranges::find(given, name, &Attributes::Entry::name);
        inner.parameters.push_back({name, passed == given.end() ? fallback : passed->value});
        if (passed != given.end()) given.erase(passed);
    }
    // Define has made sure that a template holds exactly one element, so front() is there.
    Object& built = Build(definition.children.front(), &inner, parent, std::move(given));
    if (!use.children.empty() && !inner.slotFilled) use.Fail(use.tag + " has no <Slot/> for these children");
    if (!use.source.empty()) built.source = use.source;
    return built;
}

Object& SceneBuilder::BuildWidget(const Element& element, const Scope* scope, Object& parent, Entries given) {
    const auto* kind = std::ranges::find(kWidgetKinds, element.tag, &WidgetKind::tag);
    if (kind == std::end(kWidgetKinds)) element.Fail("unknown element: " + element.tag);

    const auto named = std::ranges::find(given, "component", &Attributes::Entry::name);
    Attributes attributes(library, named == given.end() ? element.source : named->source);
    // Settings go in from the general to the particular: the kind's flow, the style named after
    // the tag, the listed styles in order, then the element's own entries.
    attributes.SetDefault("flow", kind->flow);
    if (const Element* defaults = library.FindStyle(element.tag)) ApplyStyle(*defaults, attributes, 0);
    if (const auto style = std::ranges::find(given, "style", &Attributes::Entry::name); style != given.end()) {
        ApplyStyles(style->value, attributes, 0);
        given.erase(style);
    }
    const std::string_view source = attributes.Source();
    for (Attributes::Entry& entry : given) attributes.Set(std::move(entry));

    Object& object = parent.AddChild(kind->make());
    object.source = source;
    object.Configure(attributes);
    // Children come before OnBuilt, and components after it, so both can look at the finished
    // subtree. A child's components are therefore made before its parent's.
    BuildChildren(element, scope, object);
    object.OnBuilt();
    AddComponents(object, attributes);
    // This must come last: the widget and its components read from the same attributes, and a
    // component's settings are still untaken until its factory has run.
    attributes.CheckAllTaken();
    return object;
}

void SceneBuilder::BuildChildren(const Element& element, const Scope* scope, Object& parent) {
    for (const Element& child : element.children) {
        if (child.tag != "Slot") {
            Build(child, scope, parent);
            continue;
        }
        if (!scope) child.Fail("a slot belongs in a template");
        scope->slotFilled = true;
        // The use's children take the slot's place but are built in the scope where they were
        // written, so their markers mean the outer template's parameters. A template with two
        // slots builds them twice; a use without children adds nothing.
        BuildChildren(*scope->use, scope->outer, parent);
    }
}

void SceneBuilder::ApplyStyles(std::string_view names, Attributes& attributes, int depth) const {
    for (const std::string& name : Words(names)) {
        const Element* style = library.FindStyle(name);
        if (!style) attributes.Fail("unknown style: " + name);
        ApplyStyle(*style, attributes, depth);
    }
}

void SceneBuilder::ApplyStyle(const Element& style, Attributes& attributes, int depth) const {
    if (depth > kDeepestNesting) style.Fail("this style is based on itself");
    // Bases go first, so a style's own settings follow those it builds on. Two styles based on
    // each other recurse until the depth check stops them.
    if (const std::string* bases = style.Find("style")) ApplyStyles(*bases, attributes, depth + 1);
    for (const auto& [name, value] : style.attributes) {
        // A style serves several kinds of widget, so it may hold what this one has no use for.
        if (name != "style") attributes.Set({name, value, style.source, true});
    }
}

void SceneBuilder::AddComponents(Object& object, Attributes& attributes) {
    std::string names;
    attributes.Read("component", names);
    for (const std::string& name : Words(names)) {
        const auto factory = ComponentFactories().find(name);
        if (factory == ComponentFactories().end()) attributes.Fail("unknown component: " + name);

        // A factory may build further objects, which sets the site again, or it may throw. The
        // destructor puts the outer site back in both cases.
        struct Restore {
            Site outer;
            ~Restore() { site = outer; }
        } restore{std::exchange(site, {&object, &attributes})};
        object.components.push_back(factory->second());
    }
}

void SceneBuilder::Wake(Object& built) {
    std::vector<Component*> sleepers;
    built.Walk([&](Object& object) {
        for (const auto& component : object.components) {
            // The flag keeps a component from waking twice, as when a constructor has already
            // instantiated and woken part of this tree.
            if (!std::exchange(component->awake, true)) sleepers.push_back(component.get());
        }
        return false;
    });
    for (Component* component : sleepers) Engine::Current().scheduler->Add(*component);
    // Awake may change the tree, so this goes through the list gathered beforehand. One Awake may
    // also destroy a component further on, hence the check before each call.
    for (Component* component : sleepers) {
        if (!component->Expired()) component->Awake();
    }
    for (Component* component : sleepers) component->ReportActivity();
}

}  // namespace tarnwick
