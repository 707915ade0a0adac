// The computer pilot's target search. The pilot step itself and its steering are Body members
// (body.h): Pilot, Pursue, Evade, DropTarget and TargetRange.
#pragma once

#include <cstdint>

#include "engine/vec_math.h"

namespace vnr5 {

class Body;

// The slot of the listed ship that `self` should go for, or -1. A ship qualifies when it is not
// `self`, its Team is not `excludedTeam` (0 excludes none), the cosine between `direction` and
// the way to it exceeds `cone`, and its distance is below the best so far and above
// `minDistance`; ships outside a wide cone (cosine below 0.3) count as 40 per cent farther. The
// slots are scanned from the top down and every accepted ship raises `cone` to its cosine, so a
// later ship must be both better aligned and strictly nearer: of equals, the higher slot wins.
// `distance` receives the (penalised) distance of the result and is left alone when there is
// none.
int32_t ChooseTarget(const Body& self, Vec3 direction, int32_t excludedTeam, double& cone,
                     double& distance, int32_t minDistance);

}  // namespace vnr5
