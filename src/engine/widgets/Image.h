#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Object.h"

namespace tarnwick {

// A tinted picture. Without a size of its own it asks for the sprite's.
class Image : public Object {
public:
    enum class Fit { Contain, Stretch, Tile };

    void SetSprite(Sprite value);
    Sprite GetSprite() const { return sprite; }
    void SetColor(Color value) { color = value; }
    Color GetColor() const { return color; }
    // A ring of that colour around the picture's shape; transparent for none.
    void SetOutline(Color value) { outline = value; }
    // Slides the pattern of a tiled image.
    void SetTileOffset(Vec2 value) { tileOffset = value; }

    void Configure(Attributes& attributes) override;

private:
    void Paint(Canvas& canvas) const override;
    void PaintTiles(Canvas& canvas, const Rect& area) const;
    float ContentWidth() override;
    float ContentHeight(float width) override;

    Sprite sprite;
    Color color;
    Color outline = Color::Clear();
    Fit fit = Fit::Contain;
    Vec2 tileOffset;
};

}  // namespace tarnwick
