#pragma once

#include <vector>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Skin.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextLayout.h"

namespace tarnwick {

struct Display;

// The drawing code that both hosts share. It takes units, and hands the renderer batches of quads in pixels.
class Canvas {
public:
    struct State {
        // From units to pixels.
        Transform transform;
        Color tint;
        // In pixels.
        Rect clip;
    };

    explicit Canvas(Renderer& renderer) : renderer(renderer), atlas(renderer) {}

    void Begin(const Display& display);
    void End() { Flush(); }
    int DrawCalls() const { return drawCalls; }

    bool IsInView(const Rect& rect) const { return !state.transform.Apply(rect).Intersection(state.clip).Empty(); }
    bool IsWhollyInView(const Rect& rect) const {
        const Rect area = state.transform.Apply(rect);
        return area.Intersection(state.clip) == area;
    }
    void ClipTo(const Rect& rect) { state.clip = state.clip.Intersection(state.transform.Apply(rect)); }

    void DrawSkin(const Rect& rect, const Skin& skin, float fillAmount = 1);
    // `rect` takes the sprite's whole canvas. A ring is its shape alone, grown a little.
    void DrawSprite(Sprite sprite, const Rect& rect, Color color, bool ring = false);
    // `pen` is on the baseline.
    void DrawGlyph(Typeface face, char32_t character, float size, Vec2 pen, Color color, bool outline);

    State state;

private:
    // A vertical blend of two colours.
    struct Shade {
        Color top;
        Color bottom;
    };

    void DrawRounded(const Rect& rect, const Skin& skin, float lineWidth, const Shade& shade);
    void AddQuad(const Texture& texture, Rect rect, Rect uv, Shade shade);
    // Moves the rectangle's edges onto whole pixels.
    Rect Snapped(const Rect& rect) const;
    // The pixels to a unit at which to make a picture: the display's, times the scale in coarse steps.
    float Density() const;
    void Flush();

    Renderer& renderer;
    Atlas atlas;
    float pixelsPerUnit = 1;
    std::vector<Quad> batch;
    const Texture* batchTexture = nullptr;
    int drawCalls = 0;
};

}  // namespace tarnwick
