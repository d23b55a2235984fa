/*
 * Draws textured quads into the target bitmap on the processor. For each pixel in a quad's
 * bounding box it works back to a place within the quad, samples the texture there, tints the
 * sample and blends it over what the target holds. Quads are drawn in the order given, so later
 * ones cover earlier ones.
 */
#include "engine/graphics/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

// A pixel in floats, still on the scale of 0 to 255, so that chained blends do not round at every
// step.
struct Channels {
    Channels(Pixel pixel) : r(pixel.r), g(pixel.g), b(pixel.b), a(pixel.a) {}

    Channels Toward(const Channels& other, float t) const {
        Channels mixed = *this;
        mixed.r += (other.r - r) * t;
        mixed.g += (other.g - g) * t;
        mixed.b += (other.b - b) * t;
        mixed.a += (other.a - a) * t;
        return mixed;
    }

    float r, g, b, a;
};

// Holds only the rows that have been written, since most of an atlas page stays empty.
class SoftwareTexture : public Texture {
public:
    // Room for the full page is reserved at once, so rows added within it do not move the pixels,
    // while the height starts at 0.
    SoftwareTexture(int width, int height)
        : size{static_cast<float>(width), static_cast<float>(height)}, rows(width, 0) {
        rows.pixels.reserve(static_cast<size_t>(width) * height);
    }

    void Upload(int x, int y, const Bitmap& bitmap) override {
        rows.height = std::max(rows.height, y + bitmap.height);
        // The width never changes, so growing the vector leaves the earlier rows where they were.
        rows.pixels.resize(static_cast<size_t>(rows.width) * rows.height);
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(&bitmap.At(0, row), bitmap.width, &rows.At(x, y + row));
    }

    // Blends the four nearest texels. `uv` spans the full page, but the clamp uses the rows
    // written so far. It needs at least two columns and two rows, as the next one is read too: at
    // a width of 4, x stops at 2.999, so the columns read are 2 and 3.
    Channels Sample(Vec2 uv) const {
        const float x = std::clamp(uv.x * size.x - 0.5f, 0.f, static_cast<float>(rows.width) - 1.001f);
        const float y = std::clamp(uv.y * size.y - 0.5f, 0.f, static_cast<float>(rows.height) - 1.001f);
        const int left = static_cast<int>(x), top = static_cast<int>(y);
        const auto across = [&](int row) {
            return Channels(rows.At(left, row)).Toward(rows.At(left + 1, row), x - left);
        };
        return across(top).Toward(across(top + 1), y - top);
    }

private:
    Vec2 size;
    Bitmap rows;
};

void DrawQuad(Bitmap& target, const SoftwareTexture& texture, const Quad& quad) {
    const Vertex& origin = quad[0];
    const Transform shape{quad[1].position - origin.position, quad[3].position - origin.position, origin.position};
    const float determinant = shape.xAxis.x * shape.yAxis.y - shape.xAxis.y * shape.yAxis.x;
    // Sides that are parallel or of no length enclose no area, and the divisions below would be by
    // zero.
    if (determinant == 0) return;
    const Rect box = shape.Apply(Rect{0, 0, 1, 1})
                         .Intersection({0, 0, static_cast<float>(target.width), static_cast<float>(target.height)});
    const Vec2 uvSize = quad[2].uv - origin.uv;

    // A pixel belongs to the quad that holds a point just beside its centre, so neighbours neither overlap nor part.
    constexpr float kCenter = 0.503f;
    for (int y = static_cast<int>(box.y); y < box.Bottom() && y < target.height; ++y) {
        for (int x = static_cast<int>(box.x); x < box.Right() && x < target.width; ++x) {
            const Vec2 point = Vec2{x + kCenter, y + kCenter} - shape.origin;
            // Solves for the point's share of each side. With sides (10, 0) and (0, 20) the
            // determinant is 200, and the point (5, 5) lies 0.5 across and 0.25 down.
            const float across = (point.x * shape.yAxis.y - point.y * shape.yAxis.x) / determinant;
            const float down = (point.y * shape.xAxis.x - point.x * shape.xAxis.y) / determinant;
            if (across < 0 || across >= 1 || down < 0 || down >= 1) continue;

            const Channels texel = texture.Sample(origin.uv + Vec2{uvSize.x * across, uvSize.y * down});
            // The tint runs from the top left corner to the bottom left one; the colours of the
            // right corners are not read.
            const Channels tint = Channels(origin.color).Toward(quad[3].color, down);
            // Both opacities run to 255, so the division brings their product to 0 to 1.
            const float alpha = texel.a * tint.a / (255 * 255);
            Pixel& pixel = target.At(x, y);
            // `over` is a product of two channels, and dividing by 255 brings it back to their
            // scale. At half opacity, 200 over 100 gives 150.
            const auto blend = [&](float under, float over) { return ToByte(under + (over / 255 - under) * alpha); };
            pixel = {blend(pixel.r, texel.r * tint.r), blend(pixel.g, texel.g * tint.g),
                     blend(pixel.b, texel.b * tint.b), 255};
        }
    }
}

}  // namespace

std::unique_ptr<Texture> SoftwareRenderer::CreateTexture(int width, int height) {
    return std::make_unique<SoftwareTexture>(width, height);
}

void SoftwareRenderer::DrawQuads(const Texture& texture, std::span<const Quad> quads) {
    if (target.pixels.empty()) return;
    // The cast is unchecked, so the texture must come from this class's CreateTexture.
    for (const Quad& quad : quads) DrawQuad(target, static_cast<const SoftwareTexture&>(texture), quad);
}

}  // namespace tarnwick
