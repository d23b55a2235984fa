/*
 * Fills a Layout from a scene's attributes. Read goes from the general to the particular, so its
 * order matters: a fill anchor or a square length sets both sides first, and a width or height
 * read later replaces just its own.
 */
#include "engine/scene/Layout.h"

#include "base/Numbers.h"
#include "engine/scene/Attributes.h"

namespace tarnwick {
namespace {

// Without the attribute the length stays as it was, so calls for several names can refine one
// length in turn. "50%" loses its last character, parses as 50 and becomes a share of 0.5; "fit"
// goes back to Auto.
void ReadLength(Attributes& attributes, std::string_view name, Length& length) {
    std::string text;
    if (!attributes.Read(name, text)) return;
    if (text == "fill") text = "100%";
    if (text == "fit") {
        length = {};
        return;
    }
    const bool percent = text.ends_with('%');
    const auto number = ParseDouble(text.substr(0, text.size() - percent));
    if (!number) attributes.Fail(std::string(name) + " must be a number, a percentage, fill or fit");
    const auto value = static_cast<float>(*number);
    length = percent ? Length::Share(value / 100) : Length::Units(value);
}

bool ReadAlign(Attributes& attributes, std::string_view name, Align& align) {
    return attributes.ReadChoice(name, align, {"start", "center", "end", "stretch"});
}

}  // namespace

void Layout::Read(Attributes& attributes) {
    constexpr int kFill = 9;
    int point = 0;
    if (attributes.ReadChoice("anchor", point,
                              {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom",
                               "bottom-right", "fill"})) {
        // The names run row by row over a 3 by 3 grid: "right" is 5, so column 2 gives x = 1 and
        // row 1 gives y = 0.5.
        anchor = point == kFill ? Vec2() : Vec2{static_cast<float>(point % 3) / 2, static_cast<float>(point / 3) / 2};
        if (point == kFill) width = height = Length::Share(1);
    }

    ReadLength(attributes, "square", width);
    ReadLength(attributes, "square", height);
    ReadLength(attributes, "width", width);
    ReadLength(attributes, "height", height);
    attributes.Read("minWidth", minSize.x);
    attributes.Read("minHeight", minSize.y);
    attributes.Read("maxWidth", maxSize.x);
    attributes.Read("maxHeight", maxSize.y);
    attributes.Read("margin", margin);
    attributes.Read("grow", grow);
    if (Align own{}; ReadAlign(attributes, "alignSelf", own)) alignSelf = own;

    attributes.ReadChoice("flow", flow, {"stack", "row", "column", "grid"});
    // Set before align is read, so that an explicit align wins over a row's centring.
    if (flow == Flow::Row) align = Align::Center;
    attributes.Read("padding", padding);
    attributes.Read("gap", gap);
    ReadAlign(attributes, "align", align);
    attributes.ReadChoice("justify", justify, {"start", "center", "end", "between"});
    attributes.Read("cell", cell);
    attributes.Read("columns", columns);
}

}  // namespace tarnwick
