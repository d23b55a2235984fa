#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Geometry.h"

namespace tarnwick {

struct Vertex {
    // In pixels of the window.
    Vec2 position;
    Pixel color;
    // From 0 to 1 across the texture.
    Vec2 uv;
};

// A parallelogram: top left, top right, bottom right, bottom left.
using Quad = std::array<Vertex, 4>;

class Texture {
public:
    virtual ~Texture() = default;
    virtual void Upload(int x, int y, const Bitmap& bitmap) = 0;
};

// What a host does with the canvas's quads.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
    virtual void DrawQuads(const Texture& texture, std::span<const Quad> quads) = 0;
};

}  // namespace tarnwick
