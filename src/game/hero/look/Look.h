#pragma once

#include "game/core/player/Player.h"

namespace tarnwick {

// The part and colour ids that make up a hero's appearance, apart from any record so that one can be tried on.
struct Look {
    // Colour ids, as the colour table numbers them.
    enum Colour { kWhite, kGray, kBlack, kRed, kOrange, kYellow, kGreen, kBlue, kIndigo, kViolet };

    // What a hero wears before the player has chosen anything: the first of every part, and white throughout.
    static Look Default(int gender) { return {.gender = gender}; }

    // An id below zero, which only a damaged record holds, reads as the default look's (outfits and hats have -1 for
    // none, so only ids below that).
    static Look Of(const Player& player) {
        const int gender = player.gender < 0 ? 0 : player.gender;
        const Look fallback = Default(gender);
        const auto part = [](int id, int standard) { return id < 0 ? standard : id; };
        const auto worn = [](int id) { return id < Player::kNoPart ? Player::kNoPart : id; };
        return {gender,
                part(player.skin, fallback.skin),
                part(player.eyes, fallback.eyes),
                part(player.hairStyle, fallback.hairStyle),
                part(player.hairColor, fallback.hairColor),
                part(player.shirtColor, fallback.shirtColor),
                part(player.pantsColor, fallback.pantsColor),
                part(player.shoesColor, fallback.shoesColor),
                worn(player.outfit),
                worn(player.hat)};
    }

    void ApplyTo(Player& player) const {
        player.gender = gender;
        player.skin = skin;
        player.eyes = eyes;
        player.hairStyle = hairStyle;
        player.hairColor = hairColor;
        player.shirtColor = shirtColor;
        player.pantsColor = pantsColor;
        player.shoesColor = shoesColor;
        player.outfit = outfit;
        player.hat = hat;
    }

    int gender = 0;
    int skin = 0;
    int eyes = 0;
    int hairStyle = 0;
    int hairColor = 0;
    int shirtColor = 0;
    int pantsColor = 0;
    int shoesColor = 0;
    int outfit = Player::kNoPart;
    int hat = Player::kNoPart;
};

}  // namespace tarnwick
