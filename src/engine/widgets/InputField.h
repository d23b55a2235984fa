#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/TextLayout.h"
#include "engine/scene/Event.h"
#include "engine/scene/InputEvent.h"
#include "engine/widgets/Control.h"

namespace tarnwick {

// A place to type. What it holds is always shown literally.
class InputField : public Control {
public:
    // Both are called with the text: after each edit, and when Enter is pressed.
    template <class Owner, class Handler>
    void OnChange(Owner* owner, Handler handler) {
        changed.Add(owner, handler);
    }
    template <class Owner, class Handler>
    void OnSubmit(Owner* owner, Handler handler) {
        submitted.Add(owner, handler);
    }

    // Does not notify.
    void SetText(std::string_view value);
    const std::string& GetText() const { return text; }
    // In characters; 0 for none. It limits typing only.
    void SetMaxLength(int value) { maxLength = value; }
    // The text, its mask, or the placeholder.
    std::string ShownText() const;

    void Configure(Attributes& attributes) override;
    void Press(Vec2 position) override { pressPosition = position; }
    void Click() override;
    void Type(std::string_view typed);
    void PressKey(Key key);

private:
    void Paint(Canvas& canvas) const override;
    float ContentWidth() override { return 0; }
    float ContentHeight(float width) override;
    void PlaceContent(const Rect& area) override;
    void Replace(size_t from, size_t to, std::string_view inserted);
    bool Accepts(char32_t character) const;
    // How far a long line is moved left to keep the caret in view.
    float Overflow() const;

    Event<const std::string&> changed;
    Event<const std::string&> submitted;
    std::string text;
    std::string placeholder;
    // In characters.
    size_t caret = 0;
    int maxLength = 0;
    bool password = false;
    bool digitsOnly = false;
    Color color;
    TextStyle style;
    TextLayout shaped;
    Vec2 pressPosition;
};

}  // namespace tarnwick
