/*
 * Loads rigs from a TOML file and works out a joint's transform and opacity in a frame. ReadRig
 * takes the joints before the clips, because AddClip gives each frame one pose for each joint. The
 * frames of all clips form one list: after a clip of 4 frames, the next clip begins at frame 4.
 * Transform and Opacity index that list directly, so the frame must be below its size.
 */
#include "bake/Rig.h"

#include <fmt/core.h>
#include <toml++/toml.h>

namespace tarnwick::bake {
namespace {

// Maps the channel names of the file to the pose members they set; a name that is not here is
// refused.
const std::map<std::string_view, double Rig::Pose::*> kChannels = {{"x", &Rig::Pose::x},
                                                                   {"y", &Rig::Pose::y},
                                                                   {"turn", &Rig::Pose::turn},
                                                                   {"scale", &Rig::Pose::scale},
                                                                   {"wide", &Rig::Pose::wide},
                                                                   {"tall", &Rig::Pose::tall},
                                                                   {"opacity", &Rig::Pose::opacity}};

template <typename Map>
auto& Find(Map& map, const typename Map::key_type& name, const char* kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error(fmt::format("no {} \"{}\"", kind, name));
    return found->second;
}

const toml::table& Table(const toml::node* node, std::string_view name) {
    if (!node || !node->is_table()) throw std::runtime_error(fmt::format("\"{}\" must be a table", name));
    return *node->as_table();
}

// A track is one number for the whole clip, or one for each frame.
double Sample(const toml::node& track, size_t frame, size_t length) {
    const toml::array* values = track.as_array();
    // A list has to match the clip's length exactly; it is neither repeated nor cut.
    if (values && values->size() != length) {
        throw std::runtime_error(fmt::format("line {} must list {} numbers", track.source().begin.line, length));
    }
    // Whole numbers are accepted too and converted.
    const auto value = (values ? (*values)[frame] : track).value<double>();
    if (!value) throw std::runtime_error(fmt::format("line {} must hold numbers", track.source().begin.line));
    return *value;
}

void AddClip(Rig& rig, const toml::table& clip) {
    // A clip that gives no frame count is a single still frame.
    const size_t length = clip["frames"].value_or(size_t{1});
    for (size_t index = 0; index < length; ++index) {
        Rig::Frame& frame = rig.frames.emplace_back();
        // Creates the pose of each joint, so the lookup below can tell a misspelt joint from a
        // real one. A hidden joint stays invisible unless the clip sets its opacity.
        for (const auto& [name, joint] : rig.joints) frame[name].opacity = joint.hidden ? 0 : 1;
        for (const auto& [name, tracks] : clip) {
            // The frame count shares the table with the joints, so no joint can be animated under
            // this name.
            if (name == "frames") continue;
            Rig::Pose& pose = Find(frame, std::string(name), "joint");
            for (const auto& [channel, track] : Table(&tracks, name)) {
                pose.*Find(kChannels, channel, "channel") = Sample(track, index, length);
            }
        }
    }
}

Rig ReadRig(const toml::table& table) {
    Rig rig;
    for (const auto& [name, node] : Table(table.get("joints"), "joints")) {
        const toml::table& joint = Table(&node, name);
        // Missing entries fall back to no parent, a pivot at 0, 0 and a visible joint.
        rig.joints[std::string(name)] = {joint["parent"].value_or(""),
                                         {joint["pivot"][0].value_or(0.0), joint["pivot"][1].value_or(0.0)},
                                         joint["hidden"].value_or(false)};
    }
    const toml::array* clips = table["clips"].as_array();
    if (!clips) throw std::runtime_error("no clips");
    for (const toml::node& clip : *clips) AddClip(rig, Table(&clip, "clips"));
    return rig;
}

}  // namespace

std::string Rig::Transform(const std::string& name, size_t frame, std::optional<Point> pivot) const {
    const Joint& joint = Find(joints, name, "joint");
    const Pose& pose = frames[frame].at(name);
    // A pivot from the caller replaces only this joint's; the parents use their own.
    const auto [x, y] = pivot.value_or(joint.pivot);
    // SVG applies the list from right to left: pivot to the origin, scale, turn, then back with
    // the pose's offset. With pivot 10, 20, y 5 and turn 90, the pivot ends at 10, 25. The
    // parent's transform stands in front, so a child follows its parent. The closing space lets
    // callers append another transform.
    return fmt::format("{}translate({:g} {:g}) rotate({:g}) scale({:g} {:g}) translate({:g} {:g}) ",
                       joint.parent.empty() ? "" : Transform(joint.parent, frame), x + pose.x, y + pose.y, pose.turn,
                       pose.scale * pose.wide, pose.scale * pose.tall, -x, -y);
}

double Rig::Opacity(const std::string& joint, size_t frame) const {
    return Find(frames[frame], joint, "joint").opacity;
}

std::map<std::string, Rig> LoadRigs(const std::filesystem::path& file) {
    std::map<std::string, Rig> rigs;
    // Having no rig file is allowed and gives an empty map.
    if (!std::filesystem::exists(file)) return rigs;
    try {
        for (const auto& [name, node] : toml::parse_file(file.string())) {
            rigs[std::string(name)] = ReadRig(Table(&node, name));
        }
    } catch (const std::exception& error) {
        // The errors from ReadRig name at most a line or a key, so the file's path is added here.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    return rigs;
}

}  // namespace tarnwick::bake
