/*
 * Turns skins, sprites and glyphs into textured quads and sends them to the renderer in batches.
 * Begin resets transform, tint and clip for a frame. A draw method then works out the pixel size
 * it needs, has the atlas find or make a picture of that size, and hands it to AddQuad, which
 * clips, tints and collects quads until the texture changes and Flush draws them. Rectangles are
 * in units until AddQuad applies the transform, while the clip is in pixels.
 */
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <cmath>

#include "base/Files.h"
#include "base/Numbers.h"
#include "engine/graphics/Font.h"
#include "engine/host/Host.h"

namespace tarnwick {
namespace {

constexpr float kRimWidth = 1.2f;
constexpr float kLipShade = 0.5f;
// Shares of a sprite's width, and of the size of a letter.
constexpr float kRingWidth = 0.045f;
constexpr float kOutlineWidth = 0.11f;

// A disc, or a circle of that line width, whose middle pixel can be stretched into the sides of a rounded rectangle.
Bitmap MakeRoundedShape(int radius, float lineWidth) {
    // The middle three rows and columns count as distance 0, so stretching the middle pixel joins
    // the corners without a seam. Radius 4 gives 11 by 11 pixels: the middle of an edge has depth
    // 1 and is opaque, the outermost corner has distance 5.45 and is clear.
    Bitmap bitmap(2 * radius + 3, 2 * radius + 3);
    const auto fromCenter = [&](int pixel) { return std::max(0.f, std::abs(pixel - radius - 1) - 1.f); };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float across = fromCenter(x), down = fromCenter(y);
            const float distance =
                across > 0 && down > 0 ? std::hypot(across - 0.5f, down - 0.5f) + 0.5f : across + down;
            const float depth = static_cast<float>(radius) + 1 - distance;
            // A line is the disc less the same disc moved inwards by the line width; a width of 0
            // leaves the disc whole.
            bitmap.At(x, y).a = ToByte(255 * (Clamp01(depth) - (lineWidth > 0 ? Clamp01(depth - lineWidth) : 0)));
        }
    }
    return bitmap;
}

Pixel ToPixel(Color color) {
    return {ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255), ToByte(color.a * 255)};
}

// The part of `whole` that corresponds to `part` within `reference`.
Rect Corresponding(const Rect& whole, const Rect& part, const Rect& reference) {
    // For example, the part from 25 to 75 of a reference 100 wide, within a whole that starts at
    // 0.2 and is 0.4 wide, starts at 0.3 and is 0.2 wide.
    const float x = whole.width / reference.width, y = whole.height / reference.height;
    return {whole.x + (part.x - reference.x) * x, whole.y + (part.y - reference.y) * y, part.width * x,
            part.height * y};
}

}  // namespace

void Canvas::Begin(const Display& display) {
    // May destroy textures, so the last frame's batch has to be flushed by now, and no region of
    // this frame fetched.
    atlas.Tidy();
    drawCalls = 0;
    pixelsPerUnit = display.pixelsPerUnit;
    state.transform = {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, display.origin};
    state.tint = Color::White();
    state.clip = state.transform.Apply(Rect{0, 0, display.size.x, display.size.y});
}

float Canvas::Density() const {
    const float scale = std::max(state.transform.xAxis.Length(), state.transform.yAxis.Length()) / pixelsPerUnit;
    // Rounds the scale to a power of two, so that an animated zoom does not fill the atlas with a
    // picture for every frame: 1.3 gives 1, and 1.5 gives 2.
    return pixelsPerUnit * std::exp2(std::round(std::log2(std::clamp(scale, 0.25f, 4.f))));
}

Rect Canvas::Snapped(const Rect& rect) const {
    const Transform& transform = state.transform;
    // The way back from pixels to units divides by one axis at a time, which holds only without a
    // turn.
    if (!transform.IsUpright()) return rect;
    const auto snap = [&](Vec2 point) {
        const Vec2 pixel = transform.Apply(point);
        // At 2 pixels to the unit and origin 0, 1.3 lies at pixel 2.6, is rounded to 3 and comes
        // back as 1.5.
        return Vec2{(std::round(pixel.x) - transform.origin.x) / transform.xAxis.x,
                    (std::round(pixel.y) - transform.origin.y) / transform.yAxis.y};
    };
    return Rect::Between(snap(rect.Origin()), snap(rect.Origin() + rect.Size()));
}

void Canvas::DrawSkin(const Rect& whole, const Skin& skin, float fillAmount) {
    if ((skin.color.a <= 0 && skin.border.a <= 0) || fillAmount <= 0 || whole.Empty()) return;

    // A short fill keeps its round start, and is cut off on the right.
    const Rect outerClip = state.clip;
    Rect rect = whole;
    // Never narrower than its two round ends. A bar of 100 by 20 with radius 10, filled to 0.05,
    // is drawn 20 wide, and the clip then cuts it to 5.
    rect.width = std::min(whole.width, std::max(whole.width * fillAmount, std::min(2 * skin.radius, whole.height)));
    if (fillAmount < 1) ClipTo({whole.x - 1, whole.y - 1, whole.width * fillAmount + 1, whole.height + 2});

    if (skin.lip > 0) {
        // The darker shape goes down at full height and the shorter face on top, so that a strip
        // of it shows below.
        const Color lip = skin.color.Shaded(kLipShade);
        DrawRounded(rect, skin, 0, {lip, lip});
        rect.height -= skin.lip;
    }
    const Color light = Lerp(skin.color, Color::White().WithAlpha(skin.color.a), skin.gradient * 0.6f);
    DrawRounded(rect, skin, 0, {light, skin.color.Shaded(1 - skin.gradient)});
    const float rim = skin.rim * skin.color.a;
    DrawRounded(rect, skin, kRimWidth, {Color::White().WithAlpha(rim), Color::White().WithAlpha(rim / 2)});
    DrawRounded(rect, skin, skin.borderWidth, {skin.border, skin.border});
    // Undoes the clip of a partial fill, so nothing drawn later is cut by it.
    state.clip = outerClip;
}

void Canvas::DrawRounded(const Rect& unsnapped, const Skin& skin, float lineWidth, const Shade& shade) {
    if (shade.top.a <= 0 && shade.bottom.a <= 0) return;
    const Rect rect = Snapped(unsnapped);
    const float density = Density();
    const float largest = std::min(rect.width, rect.height) / 2;
    const int radius =
        static_cast<int>(std::min(std::max(skin.radius, lineWidth) * density + 0.5f, largest * density - 1));
    // Line widths are cut to quarter pixels, so that near ones share a shape: 1.2 at density 2
    // gives 9 quarters, or 2.25 pixels.
    const int quarterPixels = static_cast<int>(lineWidth * density * 4);
    const int pixels = std::max(radius, 0);
    // The null source keeps shapes apart from sprites and glyphs, whose keys hold a real address.
    // The radius sits above the low 16 bits, which hold the line width.
    const auto& shape = atlas.Get({nullptr, static_cast<uint64_t>(pixels) << 16 | quarterPixels},
                                  [&] { return Atlas::Picture{MakeRoundedShape(pixels, quarterPixels / 4.f)}; });

    // Nine slices: the corners keep their size, and the middle pixel is stretched between them.
    const float corner = std::min(static_cast<float>(pixels + 1) / density, largest);
    const float xs[] = {rect.x, rect.x + corner, rect.Right() - corner, rect.Right()};
    const float ys[] = {rect.y, rect.y + corner, rect.Bottom() - corner, rect.Bottom()};
    const float cornerShare = static_cast<float>(pixels + 1) / shape.size.x;
    // The middle slice starts at the centre and has no width, so it repeats a single spot of the
    // texture however far it is stretched.
    const float starts[] = {0, 0.5f, 1 - cornerShare};
    const float spans[] = {cornerShare, 0, cornerShare};
    for (int row = 0; row < 3; ++row) {
        const bool square =
            (row == 0 && skin.corners == Skin::Corners::Bottom) || (row == 2 && skin.corners == Skin::Corners::Top);
        // Taking the straight middle row in place of a rounded one makes that end square.
        const int sourceRow = square ? 1 : row;
        // Each row gets its share of the whole gradient, so the colours meet where rows join.
        const Shade rowShade{Lerp(shade.top, shade.bottom, (ys[row] - rect.y) / rect.height),
                             Lerp(shade.top, shade.bottom, (ys[row + 1] - rect.y) / rect.height)};
        for (int column = 0; column < 3; ++column) {
            // The inside of an outline is empty, and a quad there would only cost fill.
            if (lineWidth > 0 && sourceRow == 1 && column == 1) continue;
            const Rect slice{starts[column], starts[sourceRow], spans[column], spans[sourceRow]};
            AddQuad(*shape.texture, Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                    Corresponding(shape.uv, slice, {0, 0, 1, 1}), rowShade);
        }
    }
}

void Canvas::DrawSprite(Sprite sprite, const Rect& rect, Color color, bool ring) {
    if (!sprite || sprite.Data().file.empty() || color.a <= 0 || rect.Empty()) return;
    const SpriteData& data = sprite.Data();
    // The bitmap holds only the trimmed part of the canvas, while `rect` stands for the whole of
    // it.
    Rect area = Corresponding(rect, data.trim, {0, 0, data.canvas.x, data.canvas.y});
    if (!IsInView(area)) return;

    // Made a little larger than needed, in steps of a quarter octave, so that near sizes share one picture.
    const float wanted = std::max(rect.width / data.canvas.x, rect.height / data.canvas.y) * Density();
    // A wanted scale of 0.3 gives step 6 and a factor of 0.354, the next quarter octave above it.
    // Step 0 is full size, so a picture is never enlarged here.
    const int step = static_cast<int>(std::clamp(std::floor(-4 * std::log2(wanted)), 0.f, 24.f));
    const auto& region = atlas.Get({&data, static_cast<uint64_t>(step) << 1 | ring}, [&] {
        const float factor = std::exp2(static_cast<float>(-step) / 4);
        const Bitmap source = Bitmap::Load(AssetPath("art/" + data.file));
        const auto scaled = [&](int pixels) { return std::max(1, RoundToInt(static_cast<float>(pixels) * factor)); };
        Bitmap bitmap = source.Shrunk(scaled(source.width), scaled(source.height));
        if (!ring) return Atlas::Picture{std::move(bitmap)};
        const float radius = data.canvas.x * factor * kRingWidth;
        const auto margin = static_cast<float>(Bitmap::Margin(radius));
        // The margin is stored as a share of the bitmap, since the area is in units. A bitmap 100
        // wide with a margin of 5 makes an area 40 wide grow by 2 on each side.
        return Atlas::Picture{bitmap.Outline(radius), {margin / bitmap.width, margin / bitmap.height}};
    });

    const Vec2 margin{area.width * region.bearing.x, area.height * region.bearing.y};
    area = area.Inset({-margin.y, -margin.x, -margin.y, -margin.x});
    AddQuad(*region.texture, area, region.uv, {color, color});
}

void Canvas::DrawGlyph(Typeface face, char32_t character, float size, Vec2 pen, Color color, bool outline) {
    if (color.a <= 0 || !IsInView({pen.x - size, pen.y - 2 * size, 3 * size, 3 * size})) return;
    Font& font = Font::Get(face);
    const float density = Density();
    const int pixelSize = std::max(RoundToInt(size * density), 1);
    // Packs character, pixel size and outline into separate bits, so that no two of these glyphs
    // share a key.
    const auto& region = atlas.Get({&font, uint64_t{character} << 32 | pixelSize << 1 | outline}, [&] {
        Font::Glyph glyph = font.Render(character, pixelSize);
        if (!outline || glyph.bitmap.pixels.empty()) return Atlas::Picture{std::move(glyph.bitmap), glyph.bearing};
        const float radius = static_cast<float>(pixelSize) * kOutlineWidth;
        const auto margin = static_cast<float>(Bitmap::Margin(radius));
        // The outlined bitmap starts one margin further up and left, so the bearing moves back by
        // as much and the outline lies exactly round the letter.
        return Atlas::Picture{glyph.bitmap.Outline(radius), glyph.bearing - Vec2{margin, margin}};
    });
    // A character without a picture, such as a space, has no texture to draw from.
    if (!region.texture) return;

    // The baseline lies on a whole pixel, which keeps letters crisp; sideways they keep their true spacing.
    pen.y = Snapped({pen.x, pen.y, 0, 0}).y;
    // Bearing and size count the pixels of the glyph's bitmap; dividing by the density turns them
    // into units.
    const Vec2 corner = pen + region.bearing * (1 / density);
    AddQuad(*region.texture, Rect::Between(corner, corner + region.size * (1 / density)), region.uv, {color, color});
}

void Canvas::AddQuad(const Texture& texture, Rect rect, Rect uv, Shade shade) {
    const Transform& transform = state.transform;
    if (rect.Empty()) return;
    const Rect pixels = transform.Apply(rect);
    const Rect visible = pixels.Intersection(state.clip);
    if (visible.Empty()) return;

    // Clipping here, not in the renderer, keeps a scroll view from breaking the batch. A turned quad is left whole.
    constexpr float kTolerance = 0.01f;
    if (transform.IsUpright() &&
        (pixels.width - visible.width > kTolerance || pixels.height - visible.height > kTolerance)) {
        const auto toUnits = [&](Vec2 pixel) {
            return Vec2{(pixel.x - transform.origin.x) / transform.xAxis.x,
                        (pixel.y - transform.origin.y) / transform.yAxis.y};
        };
        const Rect kept = Rect::Between(toUnits(visible.Origin()), toUnits(visible.Origin() + visible.Size()));
        // Texture and gradient are cut in the same proportion as the quad, so the visible part
        // looks as it would uncut. Both are measured against the old `rect`, which is therefore
        // replaced last.
        uv = Corresponding(uv, kept, rect);
        shade = {Lerp(shade.top, shade.bottom, (kept.y - rect.y) / rect.height),
                 Lerp(shade.top, shade.bottom, (kept.Bottom() - rect.y) / rect.height)};
        rect = kept;
    }

    // Has to come before the new texture is noted, because Flush draws the waiting quads with
    // `batchTexture`.
    if (&texture != batchTexture) Flush();
    batchTexture = &texture;
    const Pixel top = ToPixel(shade.top * state.tint), bottom = ToPixel(shade.bottom * state.tint);
    batch.push_back({{{transform.Apply(Vec2{rect.x, rect.y}), top, {uv.x, uv.y}},
                      {transform.Apply(Vec2{rect.Right(), rect.y}), top, {uv.Right(), uv.y}},
                      {transform.Apply(Vec2{rect.Right(), rect.Bottom()}), bottom, {uv.Right(), uv.Bottom()}},
                      {transform.Apply(Vec2{rect.x, rect.Bottom()}), bottom, {uv.x, uv.Bottom()}}}});
}

void Canvas::Flush() {
    // Also covers the first quad of all, when no texture has been set yet.
    if (batch.empty()) return;
    renderer.DrawQuads(*batchTexture, batch);
    batch.clear();
    ++drawCalls;
}

}  // namespace tarnwick
