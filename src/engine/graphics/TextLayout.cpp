/*
 * Turns a text with colour tags into letters, breaks them into lines, fits them to a box and
 * paints them. Shape comes first: it stores the letters at full size and the lines as they fall
 * without wrapping. Fit then chooses the shrink and, for a wrapping text, breaks the lines anew;
 * it can be repeated for another box without shaping again. Painting, the caret and the extent
 * read what those two left, and multiply the stored widths by the shrink.
 */
#include "engine/graphics/TextLayout.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Font.h"

namespace tarnwick {
namespace {

// In ems.
constexpr float kLineHeight = 1.22f;
// Down from the top of the line: at size 20 the baseline lies 19.4 below it.
constexpr float kBaseline = 0.97f;
// Keeps a rounding error from breaking a line that was measured to fit.
constexpr float kSlack = 0.05f;
// A wrapping text shrinks this far to keep a word whole; a longer word is split.
constexpr float kLeastShrinkForWord = 0.7f;
constexpr float kLeastShrink = 0.3f;
constexpr float kShrinkStep = 0.94f;

constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";

// Calls `visit(character, its bytes, its colour)` for each letter of a text with tags.
template <class Visit>
void ForEachLetter(std::string_view text, bool literal, Visit visit) {
    // Tags nest, so a closing tag brings back the colour around it.
    std::vector<Color> colors;
    while (!text.empty()) {
        if (!literal && text.starts_with(kColorOpen)) {
            const size_t end = text.find('>');
            const auto color = Color::Parse(text.substr(kColorOpen.size(), end - kColorOpen.size()));
            // A tag with a bad colour or no '>' falls through and is shown letter by letter.
            if (color && end != text.npos) {
                colors.push_back(*color);
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // A closing tag with nothing open is shown as text.
        if (!literal && !colors.empty() && text.starts_with(kColorClose)) {
            colors.pop_back();
            text.remove_prefix(kColorClose.size());
            continue;
        }
        size_t length = 0;
        const char32_t character = NextCharacter(text, length);
        if (literal || text.substr(0, length) != TextLayout::kTagBreaker) {
            visit(character, text.substr(0, length), colors.empty() ? std::nullopt : std::optional(colors.back()));
        }
        text.remove_prefix(length);
    }
}

// The alignment's number counts halves of the spare room: of 30 units, 0 puts none in front, 1
// puts 15 and 2 puts all 30.
float Leading(TextStyle::Alignment alignment, float spare) { return spare * static_cast<float>(alignment) / 2; }

}  // namespace

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    ForEachLetter(text, false, [&](char32_t, std::string_view bytes, const auto&) { plain += bytes; });
    return plain;
}

void TextLayout::Shape(std::string_view text, const TextStyle& newStyle, bool literal) {
    style = newStyle;
    Font& font = Font::Get(style.face);
    letters.clear();
    ForEachLetter(text, literal, [&](char32_t character, std::string_view, const std::optional<Color>& color) {
        // Kerning goes into the advance of the letter before, so later code has a single number to
        // add up. Tags are not letters, so it also works across a change of colour.
        if (!letters.empty()) letters.back().advance += font.Kerning(letters.back().character, character) * style.size;
        // A line break stays in the list as a letter without width, so indexes count it too.
        letters.push_back({character, character < ' ' ? 0 : font.Advance(character) * style.size, color});
    });

    // At this width only line breaks end a line, so the widest line is the text's natural width. A
    // text that does not wrap keeps these lines in Fit.
    BreakLines(1e9f, lines);
    naturalWidth = 0;
    for (const Line& line : lines) naturalWidth = std::max(naturalWidth, line.width);
}

// Fills `broken` with half-open ranges of letters and their widths at full size. Returns whether a
// word had to be split.
bool TextLayout::BreakLines(float width, std::vector<Line>& broken) const {
    broken.clear();
    bool splitWord = false;
    Line line{0, 0, 0};
    std::optional<Line> atLastBlank;
    const auto finish = [&](const Line& done, size_t next) {
        broken.push_back(done);
        line = {next, next, 0};
        atLastBlank.reset();
    };

    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end];
        // Copied before the blank is added, so a line that ends here leaves the blank out of its
        // width.
        if (letter.character == ' ') atLastBlank = line;
        // A line takes at least one letter, however narrow the box; otherwise the loop would never
        // move on.
        const bool overflows = style.wrap && line.end > line.begin && line.width + letter.advance > width + kSlack;
        if (letter.character == '\n') {
            finish(line, line.end + 1);
        } else if (overflows && atLastBlank) {
            // Goes back to the blank and measures what follows it again. With letters and blanks
            // 10 wide and a limit of 45, "ab cd" overflows at "d", so "ab" ends with width 20 and
            // the next line starts at "c".
            finish(*atLastBlank, atLastBlank->end + 1);
        } else if (overflows) {
            splitWord = true;
            // The letter that did not fit is not skipped; it opens the next line.
            finish(line, line.end);
        } else {
            line.width += letter.advance;
            ++line.end;
        }
    }
    // Added even when empty, so an empty text has one line and a final line break opens another.
    broken.push_back(line);
    return splitWord;
}

float TextLayout::LineHeight() const { return style.size * kLineHeight; }

float TextLayout::HeightFor(float width) {
    // Breaks into a list of its own, so the fitted lines stay as they are. The list is shared
    // between calls to save allocations, so calls must not overlap.
    static std::vector<Line> trial;
    BreakLines(width, trial);
    return static_cast<float>(trial.size()) * LineHeight();
}

void TextLayout::Fit(const Rect& newArea) {
    area = newArea;
    shrink = 1;
    if (!style.wrap) {
        // Letters do not fill their line, so a box may be a little lower than it.
        const float height = static_cast<float>(lines.size()) * LineHeight() - style.size * (kLineHeight - 1);
        // The tighter direction decides: a text 200 wide in a box 100 wide gets 0.5 if the height
        // allows it. The lower bound on the width avoids a division by zero.
        shrink =
            std::clamp(std::min(area.width / std::max(naturalWidth, 1.f), area.height / height), kLeastShrink, 1.f);
        return;
    }
    for (;; shrink *= kShrinkStep) {
        // Letters are measured at full size, so the box is widened instead: 100 units at a shrink
        // of 0.5 hold 200.
        const bool splitWord = BreakLines(area.width / shrink, lines);
        const bool tooTall = static_cast<float>(lines.size()) * LineHeight() * shrink > area.height + kSlack;
        // Split words stop mattering at the sixth step, about 0.69. A text that is still too tall
        // ends at the twentieth, about 0.29, and overflows. Returning before the next step keeps
        // the lines and the shrink in agreement.
        if (shrink < kLeastShrink || !(tooTall || (splitWord && shrink > kLeastShrinkForWord))) return;
    }
}

Vec2 TextLayout::LineOrigin(size_t line) const {
    const float lineHeight = LineHeight() * shrink;
    // The spare room is negative when the text is too tall, so centred text sticks out equally
    // above and below.
    const float top = Leading(style.vertical, area.height - static_cast<float>(lines.size()) * lineHeight);
    return area.Origin() + Vec2{Leading(style.horizontal, area.width - lines[line].width * shrink),
                                top + static_cast<float>(line) * lineHeight};
}

void TextLayout::Paint(Canvas& canvas, Color color) const {
    const float size = style.size * shrink;
    // Every outline goes under every letter.
    for (const bool outline : {true, false}) {
        if (outline && !style.outlined) continue;
        for (size_t line = 0; line < lines.size(); ++line) {
            Vec2 pen = LineOrigin(line) + Vec2{0, size * kBaseline};
            for (size_t i = lines[line].begin; i < lines[line].end; ++i) {
                const Letter& letter = letters[i];
                // A plain letter starts opaque so that the text's opacity counts once; a tag's own
                // opacity is multiplied by it.
                Color ink = outline ? kInk.WithAlpha(color.a) : letter.color.value_or(color.WithAlpha(1));
                ink.a *= color.a;
                // Blanks and control characters draw nothing, but the pen still moves by their
                // advance.
                if (letter.character > ' ') canvas.DrawGlyph(style.face, letter.character, size, pen, ink, outline);
                pen.x += letter.advance * shrink;
            }
        }
    }
}

// `index` counts letters, blanks and line breaks included. An index where a line begins belongs to
// that line, one on a dropped blank sits at the end of its line, and one past the text sits after
// the last letter. Needs a shaped text, since it reads a line even at index 0.
Rect TextLayout::CaretAt(size_t index) const {
    size_t line = 0;
    while (line + 1 < lines.size() && index >= lines[line + 1].begin) ++line;
    Vec2 origin = LineOrigin(line);
    for (size_t i = lines[line].begin; i < std::min(index, lines[line].end); ++i)
        origin.x += letters[i].advance * shrink;
    return {origin.x, origin.y, 0, LineHeight() * shrink};
}

Rect TextLayout::Extent() const {
    if (lines.empty()) return {};
    // The edges start swapped, so the first line sets both.
    float left = area.Right(), right = area.x;
    for (size_t line = 0; line < lines.size(); ++line) {
        left = std::min(left, LineOrigin(line).x);
        right = std::max(right, LineOrigin(line).x + lines[line].width * shrink);
    }
    const float top = LineOrigin(0).y;
    return {left, top, std::max(0.f, right - left), static_cast<float>(lines.size()) * LineHeight() * shrink};
}

}  // namespace tarnwick
