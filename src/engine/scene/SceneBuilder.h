/*
 * Declares the builder that makes live objects from a library's parsed elements. BuildFile adds a
 * whole file to a parent and Instantiate adds a single template; both wake the new components once
 * everything is built. The library is held by reference and must outlive the builder.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneLibrary.h"

namespace tarnwick {

// Turns elements into objects and components. All of it throws SceneError.
class SceneBuilder {
public:
    explicit SceneBuilder(const SceneLibrary& library) : library(library) {}

    void BuildFile(std::string_view path, Object& parent);
    Object& Instantiate(std::string_view name, Object& parent, Overrides overrides);

    // Where the component that is being constructed finds its object and its settings.
    struct Site {
        Object* object = nullptr;
        Attributes* attributes = nullptr;
    };
    static const Site& UnderConstruction();

private:
    using Entries = std::vector<Attributes::Entry>;

    // One use of a template.
    struct Scope {
        std::string Expand(std::string value) const;

        const Element* use;
        // The scope in which the use itself was written, null outside any template. The use's
        // children are built in it.
        const Scope* outer;
        Entries parameters;
        // Scopes are handed down as const; BuildChildren still has to note here that it met a
        // slot.
        mutable bool slotFilled = false;
    };

    Object& Build(const Element& element, const Scope* scope, Object& parent, Entries added = {});
    Object& BuildTemplate(const Element& definition, const Element& use, const Scope* scope, Object& parent,
                          Entries given);
    Object& BuildWidget(const Element& element, const Scope* scope, Object& parent, Entries given);
    void BuildChildren(const Element& element, const Scope* scope, Object& parent);
    void ApplyStyles(std::string_view names, Attributes& attributes, int depth) const;
    void ApplyStyle(const Element& style, Attributes& attributes, int depth) const;
    static void AddComponents(Object& object, Attributes& attributes);
    static void Wake(Object& built);

    const SceneLibrary& library;
    int nesting = 0;
};

}  // namespace tarnwick
