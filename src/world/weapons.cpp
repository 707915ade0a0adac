// The weapons' shared state.
#include "world/weapons.h"

namespace vnr5 {

WeaponState Weapons;

void ResetWeapons() {
  Weapons = WeaponState();
}

}  // namespace vnr5
