/*
 * Edits a string at a caret that is counted in characters, and draws it, its mask or a
 * placeholder. Typing and deleting both go through Replace, which turns character positions into
 * bytes, moves the caret, asks for a new layout and notifies. Moving the caret does none of that.
 * Finding the tapped character, sliding a long line and drawing the caret all rely on the shape
 * made in the last layout pass.
 */
#include "engine/widgets/InputField.h"

#include <algorithm>
#include <cmath>

#include "base/Strings.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/InputRouter.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {
namespace {

constexpr float kCaretWidth = 1.5f;
// Also the opacity of the border that marks the focused field.
constexpr float kPlaceholderOpacity = 0.4f;

// A position past the end gives the size of the text. In UTF-8, one character into "éa" is byte 2.
size_t ByteOffset(std::string_view text, size_t characters) {
    size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters) NextCharacter(text, offset);
    return offset;
}

}  // namespace

void InputField::Configure(Attributes& attributes) {
    Control::Configure(attributes);
    ReadLettering(attributes, style, color);
    attributes.Read("text", text);
    attributes.Read("placeholder", placeholder);
    attributes.Read("password", password);
    attributes.Read("digitsOnly", digitsOnly);
    attributes.Read("maxLength", maxLength);
}

void InputField::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    // The old caret could lie beyond the end of a shorter text.
    caret = CountCharacters(text);
    InvalidateLayout();
}

std::string InputField::ShownText() const {
    if (text.empty()) return placeholder;
    if (!password) return text;
    std::string mask;
    // One dot for each character keeps the caret's index the same in the mask as in the text.
    for (size_t count = CountCharacters(text); count > 0; --count) mask += "•";
    return mask;
}

void InputField::Click() {
    Engine::Current().input->Focus(this);
    // Paint shifts the line left by Overflow, so the shift is added back here. This has to be
    // worked out before the caret changes, because Overflow depends on it.
    const Vec2 point = pressPosition - ScreenRect().Origin() + Vec2{Overflow(), 0};
    const auto distance = [&](size_t index) { return (shaped.CaretAt(index).Center() - point).Length(); };
    caret = CountCharacters(text);
    // Walks from the end to the start; on a tie the later position stays. An empty text leaves the
    // caret at 0, whatever the placeholder's shape.
    for (size_t index = caret; index-- > 0;) {
        if (distance(index) < distance(caret)) caret = index;
    }
}

bool InputField::Accepts(char32_t character) const {
    if (digitsOnly) return character >= '0' && character <= '9';
    // Leaves out control characters, line breaks among them, and U+FFFD, the Unicode replacement
    // character.
    return character >= ' ' && character != U'\x7F' && character != U'\uFFFD';
}

void InputField::Type(std::string_view typed) {
    std::string accepted;
    size_t length = CountCharacters(text);
    // Rejected characters do not count towards the limit: with 3 characters held and a limit of 5,
    // typing "a", a line break, "b" and "c" adds "ab". A text that SetText made longer than the
    // limit is kept but cannot grow.
    for (size_t position = 0; position < typed.size() && (maxLength == 0 || std::cmp_less(length, maxLength));) {
        const size_t start = position;
        if (!Accepts(NextCharacter(typed, position))) continue;
        accepted += typed.substr(start, position - start);
        ++length;
    }
    // Inserted in one go, so a long input notifies once, and one with nothing acceptable in it not
    // at all.
    if (!accepted.empty()) Replace(caret, caret, accepted);
}

void InputField::PressKey(Key key) {
    const size_t length = CountCharacters(text);
    if (key == Key::Backspace && caret > 0) Replace(caret - 1, caret, "");
    if (key == Key::Delete && caret < length) Replace(caret, caret + 1, "");
    if (key == Key::Left && caret > 0) --caret;
    if (key == Key::Right && caret < length) ++caret;
    if (key == Key::Home) caret = 0;
    if (key == Key::End) caret = length;
    if (key == Key::Enter) submitted.Fire(std::string(text));
}

void InputField::Replace(size_t from, size_t to, std::string_view inserted) {
    // Both offsets are measured before the text changes. Backspace after the "é" of "aéb" passes 1
    // and 2, which removes two bytes from byte 1 on.
    const size_t start = ByteOffset(text, from);
    text.replace(start, ByteOffset(text, to) - start, inserted);
    caret = from + CountCharacters(inserted);
    InvalidateLayout();
    // Handlers get a copy, because they may call SetText on this field and so change the string
    // they are reading. Comes last, so that they find the text and the caret in step.
    changed.Fire(std::string(text));
}

float InputField::ContentHeight(float width) {
    shaped.Shape(ShownText(), style, true);
    return shaped.HeightFor(width);
}

void InputField::PlaceContent(const Rect& area) {
    shaped.Shape(ShownText(), style, true);
    // A long line slides sideways instead of shrinking.
    const bool slides = !style.wrap && !text.empty();
    // A short text still gets the whole area to be aligned in, and the placeholder is fitted to
    // the area like ordinary text.
    shaped.Fit({area.x, area.y, slides ? std::max(area.width, shaped.NaturalWidth()) : area.width, area.height});
}

float InputField::Overflow() const {
    // With the padded right edge at 100, a caret at 130 moves the line by 30, and one at 80 leaves
    // it in place.
    return std::max(0.f, shaped.CaretAt(caret).x - LocalRect().Inset(layout.padding).Right());
}

void InputField::Paint(Canvas& canvas) const {
    const bool focused = Engine::Current().input->Focused() == this;
    Skin frame = skin;
    if (focused) frame.border = color.WithAlpha(kPlaceholderOpacity);
    canvas.DrawSkin(LocalRect(), frame);

    const Canvas::State outer = canvas.state;
    // Set before the shift, so that the window stays still while the line slides under it. Half of
    // the side padding stays visible, which leaves room for a caret at the very edge.
    canvas.ClipTo(LocalRect().Inset({0, layout.padding.right / 2, 0, layout.padding.left / 2}));
    canvas.state.transform = outer.transform * Transform{.origin = {-Overflow(), 0}};
    shaped.Paint(canvas, text.empty() ? color.WithAlpha(kPlaceholderOpacity) : color);
    // The caret blinks: it is shown for the first 0.6 of each second.
    if (focused && std::fmod(Time::RealNow(), 1) < 0.6) {
        Rect line = shaped.CaretAt(caret);
        line.width = kCaretWidth;
        canvas.DrawSkin(line, {.color = color});
    }
    canvas.state = outer;
}

}  // namespace tarnwick
