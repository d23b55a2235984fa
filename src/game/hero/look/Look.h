#pragma once

#include "game/core/player/Player.h"

namespace tarnwick {

// The part and colour ids that make up a hero's appearance, apart from any record so that one can be tried on.
struct Look {
    static Look Of(const Player& player) {
        return {player.gender,     player.skin,       player.eyes,       player.hairStyle, player.hairColor,
                player.shirtColor, player.pantsColor, player.shoesColor, player.outfit,    player.hat};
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
