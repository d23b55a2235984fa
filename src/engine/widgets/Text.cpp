/*
 * Holds a string with its style and a shaped form of it for measuring and drawing. Changing the
 * string or the literal flag marks the shape as stale and invalidates the layout. The layout's
 * questions then go through Shaped, which shapes again when needed, while Paint and LettersRect
 * take the last shape as it is.
 */
#include "engine/widgets/Text.h"

#include "engine/scene/Attributes.h"

namespace tarnwick {

// InputField reads its attributes through this too, so a lettering attribute added here reaches
// both widgets.
void ReadLettering(Attributes& attributes, TextStyle& style, Color& color) {
    attributes.Read("size", style.size);
    attributes.ReadChoice("font", style.face, {"bold", "black"});
    attributes.Read("color", color);
    attributes.Read("outline", style.outlined);
    attributes.Read("wrap", style.wrap);
    attributes.ReadChoice("textAlign", style.horizontal, {"start", "center", "end"});
    attributes.ReadChoice("verticalAlign", style.vertical, {"start", "center", "end"});
}

void Text::Configure(Attributes& attributes) {
    Object::Configure(attributes);
    ConfigureLettering(attributes);
}

void Text::ConfigureLettering(Attributes& attributes) {
    ReadLettering(attributes, style, color);
    attributes.Read("text", text);
    attributes.Read("literal", literal);
}

Text& Text::AddCaption(Object& owner, Attributes& attributes) {
    auto caption = std::make_unique<Text>();
    // Set before the attributes are read, so that a textAlign among them still wins.
    caption->style.horizontal = TextStyle::Alignment::Center;
    // The attributes belong to the owner's element, so only the lettering is taken.
    // Text::Configure would apply the owner's object settings to the caption as well.
    caption->ConfigureLettering(attributes);
    return static_cast<Text&>(owner.AddChild(std::move(caption)));
}

void Text::SetText(std::string_view value) {
    // Setting the same text again costs no shaping and no layout, so callers may do it freely.
    if (text == value) return;
    text = value;
    needsShaping = true;
    InvalidateLayout();
}

void Text::SetLiteral(bool value) {
    if (literal == value) return;
    literal = value;
    needsShaping = true;
    InvalidateLayout();
}

std::string Text::PlainText() const { return literal ? text : TextLayout::WithoutTags(text); }

Rect Text::LettersRect() const {
    const Rect screen = ScreenRect();
    const Rect letters = shaped.Extent();
    // Turns the text's own units into screen units: 100 wide but shown 95 wide gives 0.95, so
    // letters that start at 20 start 19 in. A side of zero keeps a scale of 1 to avoid dividing by
    // it.
    const Vec2 scale{Size().x > 0 ? screen.width / Size().x : 1, Size().y > 0 ? screen.height / Size().y : 1};
    return {screen.x + letters.x * scale.x, screen.y + letters.y * scale.y, letters.width * scale.x,
            letters.height * scale.y};
}

std::string Text::Escape(std::string_view typed) {
    std::string escaped;
    for (const char byte : typed) {
        escaped += byte;
        // Going byte by byte is enough, as no part of a longer UTF-8 character equals '<'.
        if (byte == '<') escaped += TextLayout::kTagBreaker;
    }
    return escaped;
}

TextLayout& Text::Shaped() {
    // Width, height and placement are asked for in turn, and the flag lets them share one shaping.
    if (needsShaping) shaped.Shape(text, style, literal);
    needsShaping = false;
    return shaped;
}

float Text::ContentWidth() { return Shaped().NaturalWidth(); }
float Text::ContentHeight(float width) { return Shaped().HeightFor(width); }
void Text::PlaceContent(const Rect& area) { Shaped().Fit(area); }

void Text::Paint(Canvas& canvas) const {
    Object::Paint(canvas);
    // Being const, this cannot shape anew, so it counts on a layout having run since the last
    // change.
    shaped.Paint(canvas, color);
}

}  // namespace tarnwick
