#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::bake {

using Point = std::array<double, 2>;

// The joints of a kind of figure and how each of them stands in every frame of its sheet.
struct Rig {
    struct Joint {
        std::string parent;
        Point pivot{};
        bool hidden = false;  // Shown only by the clips that give it an opacity.
    };

    struct Pose {
        double x = 0;
        double y = 0;
        double turn = 0;
        double scale = 1;
        double wide = 1;
        double tall = 1;
        double opacity = 1;
    };

    using Frame = std::map<std::string, Pose>;

    // The SVG transform of a joint, its parents' included. A drawing may bring its own pivot.
    std::string Transform(const std::string& joint, size_t frame, std::optional<Point> pivot = {}) const;
    double Opacity(const std::string& joint, size_t frame) const;

    std::map<std::string, Joint> joints;
    std::vector<Frame> frames;
};

std::map<std::string, Rig> LoadRigs(const std::filesystem::path& file);

}  // namespace tarnwick::bake
