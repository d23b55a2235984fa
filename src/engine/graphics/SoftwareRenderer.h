#pragma once

#include "engine/graphics/Renderer.h"

namespace tarnwick {

// Draws quads into a bitmap, with the smooth sampling that a graphics card gives.
class SoftwareRenderer : public Renderer {
public:
    std::unique_ptr<Texture> CreateTexture(int width, int height) override;
    void DrawQuads(const Texture& texture, std::span<const Quad> quads) override;

    // Nothing is drawn while it has no size.
    Bitmap target;
};

}  // namespace tarnwick
