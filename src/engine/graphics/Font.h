#pragma once

#include <unordered_map>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TextLayout.h"

struct _TTF_Font;

namespace tarnwick {

// One typeface. Its measures are in ems, so a text takes the same room at any resolution.
class Font {
public:
    // Throws std::runtime_error when the font file is missing.
    static Font& Get(Typeface face);
    ~Font();

    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);

    // A letter's picture, and where its top left lies from the pen on the baseline, in pixels.
    struct Glyph {
        Bitmap bitmap;
        Vec2 bearing;
    };
    Glyph Render(char32_t character, int pixelSize);

private:
    explicit Font(const char* file);

    _TTF_Font* measuring;
    _TTF_Font* drawing;
    int drawingSize = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;
};

}  // namespace tarnwick
