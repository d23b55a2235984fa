#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "bake/Colors.h"

namespace tarnwick::bake {

struct Rig;

// The SVG sources. Turns a drawing, with its references, named colours and repeats, into plain SVG.
class Drawings {
public:
    explicit Drawings(std::filesystem::path folder) : folder(std::move(folder)) {}

    // Appends the drawing "id" of the file, or "other.svg#id", to the target.
    void Draw(const std::string& file, const std::string& reference, const Palette& palette, pugi::xml_node target);

private:
    pugi::xml_node Find(const std::string& file, const std::string& id);
    void Copy(pugi::xml_node source, const std::string& file, const Palette& outer, pugi::xml_node target);

    std::filesystem::path folder;
    std::map<std::string, pugi::xml_document> documents;
    int depth = 0;
};

// Moves every jointed element below the node to where the rig has it in that frame.
void ApplyPose(pugi::xml_node node, const Rig& rig, size_t frame);

// Gives an attribute its value, whether or not the element has it yet.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace tarnwick::bake
