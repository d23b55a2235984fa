#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/TextLayout.h"
#include "engine/scene/Object.h"

namespace tarnwick {

// Takes the attributes that every widget with letters shares.
void ReadLettering(Attributes& attributes, TextStyle& style, Color& color);

// Text that is never cut off: it wraps where the scene allows, and shrinks when it still does not fit.
// <color=#RRGGBB>...</color> colours a part of it.
class Text : public Object {
public:
    void SetText(std::string_view value);
    const std::string& GetText() const { return text; }
    // Without its tags.
    std::string PlainText() const;
    // Where its letters are drawn on the screen, as of the last layout.
    Rect LettersRect() const;
    void SetColor(Color value) { color = value; }
    Color GetColor() const { return color; }
    // In literal mode, which is for what players typed, tags are shown as they stand.
    void SetLiteral(bool value);
    // Wraps what a player typed so that it can stand, literally, inside a text that has tags.
    static std::string Escape(std::string_view typed);

    void Configure(Attributes& attributes) override;
    // Takes only the attributes of the lettering: for a caption, which shares its owner's element.
    void ConfigureLettering(Attributes& attributes);
    // Gives `owner` a centred caption, lettered by the owner's own attributes.
    static Text& AddCaption(Object& owner, Attributes& attributes);

private:
    void Paint(Canvas& canvas) const override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void PlaceContent(const Rect& area) override;
    TextLayout& Shaped();

    std::string text;
    Color color;
    TextStyle style;
    bool literal = false;
    TextLayout shaped;
    bool needsShaping = true;
};

}  // namespace tarnwick
