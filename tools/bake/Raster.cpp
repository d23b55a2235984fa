/*
 * Draws an SVG into memory, applies the picture's finish, trims the result to what shows and
 * encodes that part as PNG. Rasterize takes one canvas through these steps, and the finish comes
 * before the trim because it can change the pixels. Pixels lie row by row without padding, at y *
 * width + x, and the helpers rely on that layout.
 */
#include "bake/Raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tarnwick::bake {
namespace {

constexpr int kMeasuringPixels = 480;
constexpr double kFitMargin = 3;
constexpr double kLargestInkedHole = 0.05;  // As a share of the canvas: the gap in a bow or a ring stays open.
constexpr uint32_t kInkRgb = 0x14111c;

// Premultiplied ARGB, as cairo draws it.
struct Canvas {
    int width = 0;
    int height = 0;
    // Sized from the two members above, which therefore have to be declared first. The pixels
    // start as zero, fully see-through.
    std::vector<uint32_t> pixels = std::vector<uint32_t>(static_cast<size_t>(width) * height);
};

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

void Check(GError* error) {
    if (!error) return;
    // The error owns its message, so the text is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Canvas Render(const std::string& svg, int width, int height, const RsvgRectangle& viewport) {
    GError* error = nullptr;
    // On failure the handle is null and unique_ptr skips its deleter, so Check can throw without
    // anything to release.
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    Check(error);

    Canvas canvas{width, height};
    // Cairo draws straight into the canvas's vector, at four bytes a pixel, so the vector must not
    // be resized while the surface is in use.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    Check(error);
    // Completes any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return canvas;
}

Canvas RenderWhole(const std::string& svg, int width, int height) {
    return Render(svg, width, height, {0, 0, static_cast<double>(width), static_cast<double>(height)});
}

Box Content(const Canvas& canvas) {
    int left = canvas.width, right = -1, top = canvas.height, bottom = -1;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (Alpha(canvas.pixels[y * canvas.width + x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // With no visible pixel, right is still -1. Otherwise both ends count: columns 2 to 5 give a
    // width of 4.
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

Canvas RenderFitted(const Picture& picture) {
    // Measures on a square trial canvas, then draws the SVG afresh at the final scale instead of
    // enlarging pixels.
    const Box box = Content(RenderWhole(picture.svg, kMeasuringPixels, kMeasuringPixels));
    // A blank drawing has no size to divide by, so it yields a blank canvas.
    if (box.width == 0) return {picture.width, picture.height};
    const double scale =
        std::min((picture.width - 2 * kFitMargin) / box.width, (picture.height - 2 * kFitMargin) / box.height);
    // The viewport is scaled and shifted until the middle of the content meets the middle of the
    // canvas. On 100 by 100 pixels, content of 240 by 240 at 120, 120 gets a scale of 94 / 240, a
    // viewport 188 wide and a left edge at -44, so it covers 3 to 97.
    return Render(picture.svg, picture.width, picture.height,
                  {picture.width / 2.0 - (box.x + box.width / 2.0) * scale,
                   picture.height / 2.0 - (box.y + box.height / 2.0) * scale, kMeasuringPixels * scale,
                   kMeasuringPixels * scale});
}

// The see-through pixels that touch the first one; marks them as seen.
std::vector<int> Gap(const Canvas& canvas, int first, std::vector<bool>& seen) {
    std::vector<int> gap;
    const auto visit = [&](int x, int y) {
        const int at = y * canvas.width + x;
        if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
        // Anything short of fully opaque belongs to the gap, including the soft pixels along a
        // shape's edge.
        if (seen[at] || Alpha(canvas.pixels[at]) == 255) return;
        seen[at] = true;
        gap.push_back(at);
    };
    visit(first % canvas.width, first / canvas.width);
    // The list doubles as the queue: visit appends to it while the loop runs, hence the index
    // instead of iterators. Diagonal neighbours do not connect.
    for (size_t i = 0; i < gap.size(); ++i) {
        const int x = gap[i] % canvas.width, y = gap[i] / canvas.width;
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    return gap;
}

void InkHoles(Canvas& canvas) {
    const auto onEdge = [&](int at) {
        const int x = at % canvas.width, y = at / canvas.width;
        return x == 0 || y == 0 || x == canvas.width - 1 || y == canvas.height - 1;
    };
    std::vector<bool> seen(canvas.pixels.size());
    for (int first = 0; first < canvas.width * canvas.height; ++first) {
        // Comes back empty for an opaque pixel or one already seen, and the rest of the loop then
        // does nothing.
        const std::vector<int> gap = Gap(canvas, first, seen);
        // A gap that reaches the edge is the surroundings, not a hole. On 144 by 144 pixels the
        // limit is 1036.8, so a hole of 1036 pixels is filled and one of 1037 stays open.
        if (gap.size() > kLargestInkedHole * canvas.pixels.size() || std::ranges::any_of(gap, onEdge)) continue;
        for (const int at : gap) canvas.pixels[at] = 0xff000000 | kInkRgb;
    }
}

std::string EncodePng(const Canvas& canvas, const Box& box) {
    std::vector<uint8_t> straight;
    straight.reserve(static_cast<size_t>(box.width) * box.height * 4);
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            const uint32_t pixel = canvas.pixels[y * canvas.width + x];
            const uint32_t alpha = Alpha(pixel);
            for (const int shift : {16, 8, 0}) {
                // PNG wants colours that are not multiplied by alpha. Adding half of alpha rounds
                // the division: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. Zero alpha is
                // handled apart, as it cannot divide.
                straight.push_back(alpha == 0 ? 0 : (((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha);
            }
            straight.push_back(alpha);
        }
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(box.width),
                    .height = static_cast<png_uint_32>(box.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // Starts as the upper bound for the buffer; the write replaces it with the true size, to which
    // the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

}  // namespace

Raster Rasterize(const Picture& picture) {
    Canvas canvas =
        picture.finish == Finish::Fit ? RenderFitted(picture) : RenderWhole(picture.svg, picture.width, picture.height);
    if (picture.finish == Finish::InkHoles) InkHoles(canvas);
    const Box trim = Content(canvas);
    // An empty box has nothing to encode, so a blank picture gets an empty string.
    return {trim, trim.width > 0 ? EncodePng(canvas, trim) : ""};
}

}  // namespace tarnwick::bake
