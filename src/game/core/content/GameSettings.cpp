/*
 * Reads the settings file into one constant object on first use and hands out the same object from
 * then on. A single pass fills every field, and the file is then checked for keys that nobody
 * knows, so a mistake surfaces at the first call and not when a value is used.
 */
#include "game/core/content/GameSettings.h"

#include "game/core/content/ContentFile.h"

namespace tarnwick {

namespace {

// In the order of the Month enumerators, with None first, so January is at 1 in both. Keep the two
// in step.
constexpr std::string_view kMonthNames[] = {"None", "January", "February",  "March",   "April",    "May",     "June",
                                            "July", "August",  "September", "October", "November", "December"};

GameSettings::Season ReadSeason(const ContentEntry& entry) {
    return {entry.Choice<Formulas::Month>("event", kMonthNames), entry.Choice<Formulas::Month>("shop", kMonthNames)};
}

GameSettings ReadSettings() {
    const ContentFiles file(ContentPath("Settings.toml"));
    const ContentEntry& root = file.Roots().front();
    const ContentEntry caps = root.Table("caps");
    const ContentEntry seasons = root.Table("seasons");
    const GameSettings settings{.maxSkillLevel = caps.Number("maxSkillLevel"),
                                .maxToolLevel = caps.Number("maxToolLevel"),
                                .maxPrestigePearls = caps.Number("maxPrestigePearls"),
                                .maxPlayerLevel = caps.Number("maxPlayerLevel"),
                                .halloween = ReadSeason(seasons.Table("halloween")),
                                .christmas = ReadSeason(seasons.Table("christmas")),
                                .valentines = ReadSeason(seasons.Table("valentines")),
                                .easter = ReadSeason(seasons.Table("easter")),
                                .lastStep = root.Table("tutorial").Int("lastStep"),
                                .maxMembers = root.Table("guild").Int("maxMembers")};
    // Comes last, after every key above has been read.
    file.RefuseUnknownKeys();
    return settings;
}

}  // namespace

const GameSettings& GameSettings::Get() {
    // Initialised once, even when threads race to the first call. If reading throws, nothing is
    // kept and the next call reads the file again.
    static const GameSettings settings = ReadSettings();
    return settings;
}

}  // namespace tarnwick
