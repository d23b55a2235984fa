/*
 * Turns the TOML tables under the sheets folder into sprites that hold SVG text. ReadGroup settles
 * what a group's sheets share, Draw builds one shaded document for a sheet, and AddSheet poses
 * copies of that document, one for each frame of the rig, and adds a portrait where the group
 * wants one. The rigs are loaded first and must outlive the groups, which point into them. Errors
 * leave with the file and line they belong to.
 */
#include "bake/Sheets.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <cmath>
#include <sstream>

#include "bake/Drawings.h"
#include "bake/Files.h"
#include "bake/Rig.h"
#include "bake/Shading.h"

namespace tarnwick::bake {
namespace {

constexpr double kFigureDensity = 2.5;

// What the sheets of one [[group]] have in common.
struct Group {
    std::string source;
    // Joined to the sheet's name with nothing between, so a separator has to be part of the
    // folder's text.
    std::vector<std::string> folders;
    std::optional<std::string> portraits;
    // Left, top, width and height in drawing units, in the order of an SVG viewBox.
    std::array<double, 4> view{};
    // Pixels per drawing unit: a view 40 units wide at 2.5 becomes 100 pixels.
    double density = 1;
    double ink = 0;
    // Points into the map that ComposeSheets holds. Null means a still sheet of a single frame.
    const Rig* rig = nullptr;
    int repeatAt = 0;
    // Empty for no wrapping, "xy" for wrapping both ways; other text wraps sideways only.
    std::string tile;
    Palette colors;
};

// A name that is already there is overwritten, so whichever table is added later wins. Null adds
// nothing, which lets callers pass the result of as_table() unchecked.
void AddColors(Palette& palette, const toml::table* colors) {
    if (!colors) return;
    for (const auto& [name, color] : *colors) palette[std::string(name)] = color.value_or("");
}

Group ReadGroup(const toml::table& table, const std::map<std::string, Rig>& rigs) {
    const toml::array* view = table["view"].as_array();
    const toml::array* folders = table["folders"].as_array();
    // ComposeSheets dereferences the sheets table without a check of its own and relies on this
    // one.
    if (!view || view->size() != 4 || !folders || !table["sheets"].is_table()) {
        throw std::runtime_error("a group needs folders, sheets and a view of four numbers");
    }
    Group group{.source = table["source"].value_or(""),
                .portraits = table["portraits"].value<std::string>(),
                .density = table["density"].value_or(kFigureDensity),
                .ink = table["ink"].value_or(0.0),
                .repeatAt = table["repeatAt"].value_or(0),
                .tile = table["tile"].value_or(""),
                .colors = {{"ink", kInk}}};
    for (size_t i = 0; i < group.view.size(); ++i) group.view[i] = (*view)[i].value_or(0.0);
    for (const toml::node& folder : *folders) group.folders.push_back(folder.value_or(""));
    // Added after the default ink, so a group can replace that too.
    AddColors(group.colors, table["colors"].as_table());
    if (const auto rig = table["rig"].value<std::string>()) {
        if (!rigs.contains(*rig)) throw std::runtime_error(fmt::format("no rig \"{}\"", *rig));
        group.rig = &rigs.at(*rig);
    }
    return group;
}

// Whatever leaves the canvas on one side comes back in on the other. Each piece is repeated where it lies in the
// stack, or the next tile's ground would cover a tree that leans over the seam.
void Wrap(pugi::xml_node parent, const Group& group) {
    // With "xy" a piece ends up in 3 x 3 = 9 places, otherwise in 3 side by side.
    const int rows = group.tile == "xy" ? 1 : 0;
    for (pugi::xml_node piece = parent.first_child(), next; piece; piece = next) {
        next = piece.next_sibling();
        // A group without a transform is entered, so that its pieces are repeated one by one. A
        // group with one is repeated whole: inside it, the steps of a tile's width would be
        // subject to its transform.
        if (std::string_view(piece.name()) == "g" && !piece.attribute("transform")) {
            Wrap(piece, group);
            continue;
        }
        for (int row = -rows; row <= rows; ++row) {
            for (int column = -1; column <= 1; ++column) {
                pugi::xml_node moved = parent.insert_child_before("g", piece);
                // In a view 100 wide the copies stand at -100, 0 and 100; the middle one takes the
                // place of the original, which is removed below.
                SetAttribute(moved, "transform",
                             fmt::format("translate({:g} {:g})", column * group.view[2], row * group.view[3]));
                moved.append_copy(piece);
            }
        }
        parent.remove_child(piece);
    }
}

pugi::xml_document Draw(Drawings& drawings, const Group& group, const toml::node& sheet) {
    Palette palette = group.colors;
    // A sheet given as a table lends its entries to the palette, over the group's colours, and
    // names its drawing under "draw". A sheet given as a string is itself the name of the drawing
    // and adds no colours.
    AddColors(palette, sheet.as_table());
    const std::string id = sheet.is_string() ? sheet.value_or("") : palette["draw"];

    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    SetAttribute(svg, "xmlns", "http://www.w3.org/2000/svg");
    const auto [x, y, width, height] = group.view;
    SetAttribute(svg, "viewBox", fmt::format("{:g} {:g} {:g} {:g}", x, y, width, height));
    pugi::xml_node definitions = svg.append_child("defs");
    pugi::xml_node drawing = svg.append_child("g");
    drawings.Draw(group.source, id, palette, drawing);
    // Shading comes before wrapping, so a shape is modelled once and the copies repeat the
    // finished result.
    Shade(drawing, definitions, group.ink);
    if (!group.tile.empty()) Wrap(drawing, group);
    return document;
}

std::string PosedText(const pugi::xml_document& drawing, const Rig* rig, size_t frame) {
    pugi::xml_document posed;
    // The pose goes onto a copy, so that the next frame starts from the unposed drawing again.
    posed.reset(drawing);
    if (rig) ApplyPose(posed, *rig, frame);
    std::ostringstream text;
    posed.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

// A portrait stands on nothing, so it casts no shadow, and has no other layer to leave room for.
std::string PortraitText(const pugi::xml_document& drawing, const Rig* rig) {
    pugi::xml_document figure;
    figure.reset(drawing);
    // Searches afresh after each removal. In a list gathered beforehand, a shadow nested in
    // another would already be gone when its turn came. The masks below lose just an attribute, so
    // a single search serves for them.
    while (const auto shadow = figure.select_node("//*[@data-joint='shadow']").node())
        shadow.parent().remove_child(shadow);
    for (const auto& masked : figure.select_nodes("//*[@mask]")) masked.node().remove_attribute("mask");
    return PosedText(figure, rig, 0);
}

void AddSheet(const Group& group, const std::string& name, const pugi::xml_document& drawing,
              std::vector<Sprite>& sprites) {
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * group.density)); };
    const int frames = group.rig ? static_cast<int>(group.rig->frames.size()) : 1;
    for (int frame = 0; frame < frames; ++frame) {
        Sprite sprite{{PosedText(drawing, group.rig, frame), pixels(group.view[2]), pixels(group.view[3])},
                      group.density};
        for (const std::string& folder : group.folders) {
            sprite.slots.push_back({folder + name, frame});
            // With repeatAt 8, frame 1 fills slots 1 and 9 of a folder. They share one sprite, so
            // the picture is composed once however many slots it fills.
            if (group.repeatAt > 0) sprite.slots.push_back({folder + name, group.repeatAt + frame});
        }
        sprites.push_back(std::move(sprite));
    }
    if (group.portraits) {
        // Takes the pose of frame 0 and the icon's own size and density in place of the group's.
        sprites.push_back({{PortraitText(drawing, group.rig), kIconPixels, kIconPixels, Finish::Fit},
                           kIconDensity,
                           {{*group.portraits + name}}});
    }
}

}  // namespace

std::vector<Sprite> ComposeSheets(const std::filesystem::path& artFolder) {
    const auto rigs = LoadRigs(artFolder / "rigs.toml");
    Drawings drawings(artFolder);
    std::vector<Sprite> sprites;
    for (const auto& file : FilesBelow(artFolder / "sheets", {".toml"})) {
        // Follows the reading to the current group and then the current sheet, so that an error
        // thrown while a sheet is drawn is reported at that sheet's line.
        toml::source_index line = 1;
        try {
            const toml::table document = toml::parse_file(file.string());
            if (!document["group"].is_array_of_tables()) throw std::runtime_error("no [[group]]");
            for (const toml::node& node : *document["group"].as_array()) {
                line = node.source().begin.line;
                const toml::table& table = *node.as_table();
                const Group group = ReadGroup(table, rigs);
                for (const auto& [name, sheet] : *table["sheets"].as_table()) {
                    line = sheet.source().begin.line;
                    AddSheet(group, std::string(name), Draw(drawings, group, sheet), sprites);
                }
            }
        } catch (const toml::parse_error& error) {
            // A parse error knows its own position, which is more exact than the line kept here.
            // It is also a std::exception, so this handler has to come first.
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.what()));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, error.what()));
        }
    }
    return sprites;
}

}  // namespace tarnwick::bake
