#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tarnwick {

// Draws quads into a window, on the graphics card when there is one.
class WindowRenderer : public Renderer {
public:
    // Throws std::runtime_error.
    explicit WindowRenderer(SDL_Window& window);
    ~WindowRenderer() override;

    Vec2 Pixels() const;
    void Clear();
    void Present();

    std::unique_ptr<Texture> CreateTexture(int width, int height) override;
    void DrawQuads(const Texture& texture, std::span<const Quad> quads) override;

private:
    SDL_Renderer* renderer;
    std::vector<int> indices;
};

}  // namespace tarnwick
