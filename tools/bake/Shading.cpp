/*
 * Rewrites the shapes of an SVG tree in place so that plainly filled ones gain depth. Shade puts
 * line and fill defaults on the root, which SVG hands down to the shapes below it, then a Shader
 * walks the tree and picks a treatment by class, element name and fill. Gradients land in the
 * definitions node under ids made from their colours, so shapes can share them, while a clip path
 * is stored beside the shape it cuts.
 */
#include "bake/Shading.h"

#include <fmt/core.h>

#include <set>
#include <string>

#include "bake/Colors.h"
#include "bake/Drawings.h"
#include "bake/Picture.h"

namespace tarnwick::bake {
namespace {

const std::set<std::string_view> kShapes = {"path", "rect", "circle", "ellipse", "polygon"};
const std::set<std::string_view> kUnpainted = {"mask", "clipPath"};
constexpr const char* kLight = "#fffbe8";
constexpr const char* kShadow = "#2a1a4a";

class Shader {
public:
    Shader(pugi::xml_node definitions, double inkWidth) : definitions(definitions), inkWidth(inkWidth) {}

    void Visit(pugi::xml_node node) {
        for (pugi::xml_node child = node.first_child(), next; child; child = next) {
            // Read before the child is treated, because Model moves the child into a new group,
            // where its next sibling is no longer the one to visit.
            next = child.next_sibling();
            const std::string_view style = child.attribute("class").value();
            const std::string fill = child.attribute("fill").value();
            if (kUnpainted.contains(child.name())) continue;

            if (style == "flat") {
                // "flat" and "line" are tested before the element name, so a group of either class
                // is styled as a whole and its children are not visited.
                SetAttribute(child, "stroke", "none");
            } else if (style == "line") {
                SetAttribute(child, "fill", "none");
            } else if (!kShapes.contains(child.name())) {
                Visit(child);
            } else if (style == "soft") {
                SetAttribute(child, "fill", Gradient(fill, MixColors(fill, kShadow, 0.3)));
            } else if (inkWidth > 0 && fill.starts_with('#')) {
                // A missing fill reads as empty text and, like "none" or a url(), fails the test
                // for '#', so such shapes stay as they are.
                Model(child, fill);
            }
        }
    }

private:
    std::string Gradient(const std::string& top, const std::string& bottom) {
        const std::string id = fmt::format("shade-{}-{}", top.substr(1), bottom.substr(1));
        // The id holds both colours without their first character: "#ff0000" over "#800000" gives
        // "shade-ff0000-800000", and a second shape with that pair finds the gradient already
        // there.
        if (!definitions.find_child_by_attribute("id", id.c_str())) {
            const std::string text = fmt::format(R"(<linearGradient id="{}" x2="0" y2="1"><stop stop-color="{}"/>)"
                                                 R"(<stop offset="1" stop-color="{}"/></linearGradient>)",
                                                 id, top, bottom);
            definitions.append_buffer(text.data(), text.size());
        }
        return fmt::format("url(#{})", id);
    }

    // The shape in shadow, its lit copy nudged toward the light and clipped to it, then the outline.
    void Model(pugi::xml_node shape, const std::string& fill) {
        pugi::xml_node group = shape.parent().insert_child_before("g", shape);
        // These move to the group so that they act once on the whole stack. Left on the shape,
        // they would be copied with it, and the opacity would apply to each layer separately.
        for (const char* name : {"transform", "opacity", "data-joint", "data-pivot"}) {
            if (const auto attribute = shape.attribute(name)) group.append_copy(attribute);
            shape.remove_attribute(name);
        }
        const std::string id = fmt::format("shape-{}", ++shapes);
        pugi::xml_node clip = group.append_child("clipPath");
        SetAttribute(clip, "id", id);
        clip.append_copy(shape);

        Paint(group, shape, MixColors(fill, kShadow, 0.24));
        pugi::xml_node clipped = group.append_child("g");
        SetAttribute(clipped, "clip-path", fmt::format("url(#{})", id));
        // An ink width of 2 moves the lit copy by -1.8 and -2.6, up and to the left. The clip sits
        // on the group around it, since a clip on the moved copy itself would move along.
        SetAttribute(Paint(clipped, shape, Gradient(MixColors(fill, kLight, 0.2), fill)), "transform",
                     fmt::format("translate({:g} {:g})", -inkWidth * 0.9, -inkWidth * 1.3));
        SetAttribute(group.append_move(shape), "fill", "none");
    }

    static pugi::xml_node Paint(pugi::xml_node parent, pugi::xml_node shape, const std::string& fill) {
        pugi::xml_node copy = parent.append_copy(shape);
        SetAttribute(copy, "fill", fill);
        SetAttribute(copy, "stroke", "none");
        return copy;
    }

    pugi::xml_node definitions;
    double inkWidth;
    int shapes = 0;
};

}  // namespace

void Shade(pugi::xml_node drawing, pugi::xml_node definitions, double inkWidth) {
    SetAttribute(drawing, "stroke-linejoin", "round");
    SetAttribute(drawing, "stroke-linecap", "round");
    if (inkWidth > 0) {
        SetAttribute(drawing, "stroke", kInk);
        SetAttribute(drawing, "fill", kInk);
        SetAttribute(drawing, "stroke-width", fmt::format("{:g}", inkWidth));
    }
    Shader(definitions, inkWidth).Visit(drawing);
}

}  // namespace tarnwick::bake
