/*
 * Measures and draws the letters of a font through two handles on one file. The measuring handle
 * stays at its opening size, so advances and kernings can be kept for good in ems. Render resizes
 * the other handle freely without upsetting those measures.
 */
#include "engine/graphics/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Files.h"
#include "engine/graphics/Surface.h"

namespace tarnwick {
namespace {

// The library gives measures in whole pixels; at this size that is fine enough.
constexpr int kMeasuringSize = 1000;

// Each call adds one to the library's count of initialisations, which the destructor takes back
// once per handle.
TTF_Font* Open(const char* file) {
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(AssetPath(file).c_str(), kMeasuringSize) : nullptr;
    if (!font) throw std::runtime_error(std::string("Cannot open the font: ") + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

}  // namespace

Font::Font(const char* file) : measuring(Open(file)), drawing(Open(file)) {}

Font::~Font() {
    for (TTF_Font* font : {measuring, drawing}) {
        TTF_CloseFont(font);
        TTF_Quit();
    }
}

Font& Font::Get(Typeface face) {
    // Both files are opened at the first call, whichever face it asks for, and stay open until the
    // program ends.
    static Font bold("fonts/Lato-Bold.ttf");
    static Font black("fonts/Lato-Black.ttf");
    return face == Typeface::Bold ? bold : black;
}

float Font::Advance(char32_t character) {
    // A new entry starts at 0 and is filled just once; a letter that cannot be measured keeps the
    // width 0.
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left letter takes the upper 32 bits, so "AV" and "VA" have separate entries.
    const auto [entry, isNew] = kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew)
        entry->second = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring, left, right)) / kMeasuringSize;
    return entry->second;
}

Font::Glyph Font::Render(char32_t character, int pixelSize) {
    // The new size is stored while the old one is compared, so the library's glyph cache is
    // dropped just when the size changes.
    if (std::exchange(drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(drawing, pixelSize);
    const Surface surface(TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}));
    if (!surface) return {};
    const Bitmap line = ToBitmap(*surface);

    // The bounds start inside out; if no pixel shows, `right` is still -1.
    int left = line.width, top = line.height, right = -1, bottom = -1;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};

    // A clear pixel all round keeps the edges soft between whole pixels.
    Glyph glyph{Bitmap(right - left + 3, bottom - top + 3)};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) glyph.bitmap.At(x - left + 1, y - top + 1).a = line.At(x, y).a;
    }
    // The library moves a letter that reaches left of the pen, or above the line, into its picture.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(drawing, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The extra 1 makes up for the clear border. With `top` 10 and an ascent of 40, the picture
    // starts 31 pixels above the baseline.
    glyph.bearing = {static_cast<float>(left - 1 + std::min(minX, 0)),
                     static_cast<float>(top - 1 - std::max(TTF_FontAscent(drawing), maxY))};
    return glyph;
}

}  // namespace tarnwick
