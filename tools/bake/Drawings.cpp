/*
 * Expands a drawing into plain SVG by copying it element by element. Draw finds the source
 * element, Copy writes it to the target with its colours resolved, and each "use" leads back into
 * Draw. Parsed files stay in a map whose entries do not move, so source nodes remain valid while
 * nested references load more files. ApplyPose works on such a tree through data-joint and
 * data-pivot, which the copy keeps.
 */
#include "bake/Drawings.h"

#include <fmt/core.h>

#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "bake/Rig.h"

namespace tarnwick::bake {
namespace {

constexpr int kDeepestReference = 32;
// Copy and Places use these up, so they are left out of the copied element.
const std::set<std::string_view> kSpentAttributes = {"href", "data-colors", "data-at", "data-ring", "data-scatter"};

std::vector<double> Numbers(const std::string& text, size_t fewest) {
    std::vector<double> numbers;
    std::istringstream words(text);
    for (double number = 0; words >> number;) numbers.push_back(number);
    // Reading has to stop at the end of the text: "1 2 x" stops at the x and is refused.
    if (!words.eof() || numbers.size() < fewest) {
        throw std::runtime_error(fmt::format("\"{}\" must be {} or more numbers", text, fewest));
    }
    return numbers;
}

std::string Place(double x, double y, double scale, double turn) {
    // Only the horizontal scale keeps its sign, so -2 gives scale(-2 2), a mirror image that still
    // stands upright.
    return fmt::format("translate({:g} {:g}) rotate({:g}) scale({:g} {:g})", x, y, turn, scale, std::abs(scale));
}

std::vector<std::string> ListedPlaces(const std::string& list) {
    std::vector<std::string> places;
    std::istringstream entries(list);
    for (std::string entry; std::getline(entries, entry, ',');) {
        const auto n = Numbers(entry, 2);
        // Scale and turn are optional: "10 20, 30 40 0.5 90" gives one plain place and one at half
        // size with a quarter turn.
        places.push_back(Place(n[0], n[1], n.size() > 2 ? n[2] : 1, n.size() > 3 ? n[3] : 0));
    }
    return places;
}

std::vector<std::string> RingPlaces(int count) {
    std::vector<std::string> places;
    // A count of 4 gives turns of 0, 90, 180 and 270 degrees. A count of zero or less gives no
    // places, and Copy then leaves the element as it is.
    for (int i = 0; i < count; ++i) places.push_back(Place(0, 0, 1, 360.0 * i / count));
    return places;
}

// Each copy has a column of its own and the heights step by the golden ratio, so that no clumps or gaps form.
std::vector<std::string> ScatteredPlaces(const std::string& text) {
    // In order: count, seed, left, top, width, height, smallest scale, largest scale, and the
    // largest turn to either side.
    const auto n = Numbers(text, 9);
    // The standard fixes this generator's sequence, so one seed gives the same layout in each
    // bake.
    std::mt19937 random(std::lround(n[1]));
    const auto share = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
    std::vector<std::string> places;
    double down = share();
    for (int i = 0; i < n[0]; ++i) {
        // The step lies between 0.468 and 0.768 and wraps at 1: from 0.9, a middling step of 0.618
        // leads to 0.518.
        down = std::fmod(down + 0.618 + (share() - 0.5) * 0.3, 1);
        const double across = (i + share()) / n[0];
        // This draw has a statement of its own because the order in which arguments are evaluated
        // is unspecified; two draws in one call could trade values.
        const double scale = std::lerp(n[6], n[7], share());
        places.push_back(Place(n[2] + n[4] * across, n[3] + n[5] * down, scale, std::lerp(-n[8], n[8], share())));
    }
    return places;
}

std::vector<std::string> Places(pugi::xml_node element) {
    // When an element has several of these attributes, the first in this order decides.
    if (const auto at = element.attribute("data-at")) return ListedPlaces(at.value());
    if (const auto ring = element.attribute("data-ring")) return RingPlaces(ring.as_int());
    if (const auto scatter = element.attribute("data-scatter")) return ScatteredPlaces(scatter.value());
    return {};
}

std::optional<Point> OwnPivot(pugi::xml_node element) {
    const auto pivot = element.attribute("data-pivot");
    if (!pivot) return {};
    const auto n = Numbers(pivot.value(), 2);
    return Point{n[0], n[1]};
}

}  // namespace

void Drawings::Draw(const std::string& file, const std::string& reference, const Palette& palette,
                    pugi::xml_node target) {
    // Counts nested references across all files, as a cycle would otherwise recurse without end;
    // the 33rd level throws.
    if (++depth > kDeepestReference) throw std::runtime_error(fmt::format("\"{}\" uses itself", reference));
    const size_t mark = reference.find('#');
    const bool local = mark == 0 || mark == std::string::npos;
    // "leg" and "#leg" stay in the current file, while "other.svg#leg" makes other.svg the home
    // for references inside that drawing too.
    const std::string home = local ? file : reference.substr(0, mark);
    Copy(Find(home, mark == std::string::npos ? reference : reference.substr(mark + 1)), home, palette, target);
    --depth;
}

pugi::xml_node Drawings::Find(const std::string& file, const std::string& id) {
    const auto [entry, fresh] = documents.try_emplace(file);
    if (fresh) {
        const auto result = entry->second.load_file((folder / file).c_str());
        if (!result)
            throw std::runtime_error(fmt::format("{}: {} at byte {}", file, result.description(), result.offset));
    }
    // Looks only at the direct children of the root element, so a drawing nested in a group is not
    // found.
    const auto drawing = entry->second.document_element().find_child_by_attribute("id", id.c_str());
    if (!drawing) throw std::runtime_error(fmt::format("{} has no drawing \"{}\"", file, id));
    return drawing;
}

void Drawings::Copy(pugi::xml_node source, const std::string& file, const Palette& outer, pugi::xml_node target) {
    const auto colors = source.attribute("data-colors");
    // The element's own colours already apply to its own attributes, and they reach its children
    // and references but not its siblings.
    const Palette own = colors ? WithColors(outer, colors.value()) : Palette{};
    const Palette& palette = colors ? own : outer;
    const bool reference = std::string_view(source.name()) == "use";

    // A "use" becomes a group, so that its other attributes, such as a transform, still act on the
    // drawing put inside.
    pugi::xml_node copy = target.append_child(reference ? "g" : source.name());
    for (const auto attribute : source.attributes()) {
        if (kSpentAttributes.contains(attribute.name())) continue;
        SetAttribute(copy, attribute.name(), ResolveColor(attribute.value(), palette));
    }
    if (reference) Draw(file, source.attribute("href").value(), palette, copy);
    for (const auto child : source.children()) Copy(child, file, palette, copy);

    const auto places = Places(source);
    // The places are filled from the finished copy, so repeats multiply: a ring of 4 inside a list
    // of 2 gives 8. The element's own transform acts inside that of its place.
    for (const std::string& place : places) {
        pugi::xml_node placed = target.append_child("g");
        SetAttribute(placed, "transform", place);
        placed.append_copy(copy);
    }
    if (!places.empty()) target.remove_child(copy);
}

void ApplyPose(pugi::xml_node node, const Rig& rig, size_t frame) {
    for (pugi::xml_node child = node.first_child(), next; child; child = next) {
        // Fetched first, because the child may be removed below.
        next = child.next_sibling();
        ApplyPose(child, rig, frame);
        const std::string joint = child.attribute("data-joint").value();
        if (joint.empty()) continue;
        const double opacity = rig.Opacity(joint, frame);
        if (opacity <= 0) {
            node.remove_child(child);
            continue;
        }
        if (opacity < 1) {
            // The two opacities multiply: 0.5 from the rig and 0.8 on the element give 0.4.
            SetAttribute(child, "opacity", fmt::format("{:g}", opacity * child.attribute("opacity").as_double(1)));
        }
        // The joint's transform goes in front, so it moves the element as its own transform has
        // already placed it.
        SetAttribute(child, "transform",
                     rig.Transform(joint, frame, OwnPivot(child)) + child.attribute("transform").value());
    }
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // An existing attribute is reused, since XML does not allow the same name twice on one
    // element.
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

}  // namespace tarnwick::bake
