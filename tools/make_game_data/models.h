// The five models the game loads. Ships point their nose along +z with y up; the game scales a
// ship by 0.3, a rocket by 0.08, a wreck piece by 0.1 and a fire square by 2 when it loads them.
#pragma once

#include "model_format.h"

namespace vnr5::data {

// "SHIP2.DES": the player's fighter; its first element lists the cross emblem (mount code 2108).
ModelFile MakePlayerShip();
// "SHIP2109_1.DES": the enemy fighter; "2109" in its name gives its mount code.
ModelFile MakeEnemyShip();
// "R2BODY.DES": the rocket, origin at the nose, tail 720 model units behind.
ModelFile MakeRocket();
// "CUBE128.DES": the rough chunk every wreck piece is cut from, about 128 units across.
ModelFile MakeWreckTemplate();
// "TEXAM2.DES": the square that shows the flame animation of a burning ship.
ModelFile MakeFireTemplate();

}  // namespace vnr5::data
