/*
 * Implements the engine's renderer on top of an SDL renderer. A frame goes from Clear through
 * calls of DrawQuads to Present, which shows it. Textures belong to the SDL renderer that made
 * them, and DrawQuads must be given only those from CreateTexture, since it casts without
 * checking.
 */
#include "engine/host/WindowRenderer.h"

#include <SDL.h>

#include <stdexcept>

namespace tarnwick {
namespace {

struct WindowTexture : Texture {
    WindowTexture(SDL_Renderer* renderer, int width, int height)
        : texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)) {
        if (!texture) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    ~WindowTexture() override { SDL_DestroyTexture(texture); }

    void Upload(int x, int y, const Bitmap& bitmap) override {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        // The pitch is the bare width in bytes, so rows must follow each other without padding.
        SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    }

    SDL_Texture* const texture;
};

}  // namespace

WindowRenderer::WindowRenderer(SDL_Window& window)
    : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
}

WindowRenderer::~WindowRenderer() { SDL_DestroyRenderer(renderer); }

Vec2 WindowRenderer::Pixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void WindowRenderer::Clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void WindowRenderer::Present() { SDL_RenderPresent(renderer); }

std::unique_ptr<Texture> WindowRenderer::CreateTexture(int width, int height) {
    return std::make_unique<WindowTexture>(renderer, width, height);
}

void WindowRenderer::DrawQuads(const Texture& texture, std::span<const Quad> quads) {
    const int count = static_cast<int>(quads.size());
    // A quad's indices depend only on its position, so the list grows to the largest batch and is
    // then reused. Quad 1 adds 4, 5, 6 and 4, 6, 7, two triangles sharing a diagonal.
    for (int quad = static_cast<int>(indices.size()) / 6; quad < count; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    // There must be at least one quad, as an empty span has no front. SDL steps through the
    // vertices by whole Vertex sizes.
    const Vertex& first = quads.front().front();
    SDL_RenderGeometryRaw(renderer, static_cast<const WindowTexture&>(texture).texture, &first.position.x,
                          sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), count * 4, indices.data(), count * 6, sizeof(int));
}

}  // namespace tarnwick
