#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Color.h"
#include "engine/graphics/Geometry.h"

namespace tarnwick {

class Canvas;

enum class Typeface { Bold, Black };

struct TextStyle {
    enum class Alignment { Start, Center, End };

    Typeface face = Typeface::Bold;
    float size = 14;
    bool outlined = false;
    bool wrap = false;
    Alignment horizontal = Alignment::Start;
    Alignment vertical = Alignment::Center;
};

// Turns a text into lines of placed letters.
class TextLayout {
public:
    // An invisible character that, put after a "<", keeps it from opening a tag.
    static constexpr std::string_view kTagBreaker = "\u2060";

    static std::string WithoutTags(std::string_view text);

    void Shape(std::string_view text, const TextStyle& newStyle, bool literal);
    // Of the longest line, without wrapping.
    float NaturalWidth() const { return naturalWidth; }
    float HeightFor(float width);
    // Breaks the lines for the area, shrinking the letters as far as needed for all of them to fit.
    void Fit(const Rect& newArea);
    void Paint(Canvas& canvas, Color color) const;
    // Where the letter at `index` begins, as a line of no width. Only after Fit.
    Rect CaretAt(size_t index) const;
    // What the lines take of the area, at their drawn size. Only after Fit.
    Rect Extent() const;

private:
    struct Letter {
        char32_t character;
        // In units, at the style's size.
        float advance;
        std::optional<Color> color;
    };

    struct Line {
        size_t begin;
        size_t end;
        float width;
    };

    // Returns whether a word had to be split.
    bool BreakLines(float width, std::vector<Line>& broken) const;
    float LineHeight() const;
    Vec2 LineOrigin(size_t line) const;

    TextStyle style;
    std::vector<Letter> letters;
    float naturalWidth = 0;
    std::vector<Line> lines;
    Rect area;
    float shrink = 1;
};

}  // namespace tarnwick
