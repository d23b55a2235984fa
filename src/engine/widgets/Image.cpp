/*
 * Draws a sprite within an object's padding and tells the layout what size the sprite asks for.
 * Paint puts the skin down first, then fits, stretches or tiles the sprite over it, and narrows
 * the clip for a partial fill or for tiles.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Canvas.h"
#include "engine/scene/Attributes.h"

namespace tarnwick {

void Image::Configure(Attributes& attributes) {
    Object::Configure(attributes);
    attributes.Read("sprite", sprite);
    attributes.Read("color", color);
    attributes.Read("ring", outline);
    // The names stand in the order of Fit's enumerators, so the two lists have to change together.
    attributes.ReadChoice("fit", fit, {"contain", "stretch", "tile"});
}

void Image::SetSprite(Sprite value) {
    if (sprite == value) return;
    const bool resized = sprite.Size() != value.Size();
    sprite = value;
    // A sprite of the same size, as is usual between an animation's frames, costs no new layout.
    if (resized && (layout.width.kind == Length::Kind::Auto || layout.height.kind == Length::Kind::Auto))
        InvalidateLayout();
}

float Image::ContentWidth() {
    const Vec2 natural = sprite.Size();
    if (!sprite || layout.height.kind != Length::Kind::Units) return natural.x;
    // A fixed height sets the width by the sprite's proportions: 64 by 32 in a height of 50 with
    // 10 of padding asks for 40 * 64 / 32 = 80.
    return (layout.height.value - layout.padding.Vertical()) * natural.x / natural.y;
}

float Image::ContentHeight(float width) {
    const Vec2 natural = sprite.Size();
    return sprite && fit == Fit::Contain && layout.width.kind != Length::Kind::Auto ? width * natural.y / natural.x
                                                                                    : natural.y;
}

void Image::Paint(Canvas& canvas) const {
    canvas.DrawSkin(LocalRect(), skin);
    if (!sprite) return;

    Rect area = LocalRect().Inset(layout.padding);
    if (fit == Fit::Contain) {
        // The tighter side decides: 64 by 32 in an area of 100 by 100 becomes 100 by 50, centred.
        const Vec2 size = sprite.Size() * std::min(area.width / sprite.Size().x, area.height / sprite.Size().y);
        area = Rect::Between(area.Center() - size * 0.5f, area.Center() + size * 0.5f);
    }
    const Rect outerClip = canvas.state.clip;
    // A partial fill cuts the picture off on the right and does not squeeze it. Tiles need the
    // clip even when full, as the outer ones reach past the area.
    if (fillAmount < 1 || fit == Fit::Tile) canvas.ClipTo({area.x, area.y, area.width * fillAmount, area.height});
    if (fit == Fit::Tile) {
        PaintTiles(canvas, area);
    } else {
        // Drawn first so that the picture covers it, and with the picture's alpha so that both
        // fade together.
        canvas.DrawSprite(sprite, area, outline.WithAlpha(outline.a * color.a), true);
        canvas.DrawSprite(sprite, area, color);
    }
    canvas.state.clip = outerClip;
}

void Image::PaintTiles(Canvas& canvas, const Rect& area) const {
    const Vec2 tile = sprite.Size();
    // Brings the start into the range above -size and up to 0, so that no strip is left bare at
    // the edge: an offset of 10 with tiles of 32 starts at -22.
    const auto first = [](float offset, float size) { return offset - std::ceil(offset / size) * size; };
    for (float y = first(tileOffset.y, tile.y); y < area.height; y += tile.y) {
        for (float x = first(tileOffset.x, tile.x); x < area.width; x += tile.x) {
            canvas.DrawSprite(sprite, {area.x + x, area.y + y, tile.x, tile.y}, color);
        }
    }
}

}  // namespace tarnwick
