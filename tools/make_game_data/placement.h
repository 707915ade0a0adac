// The loader's placement of a stored element, forwards (stored position to model space) and
// backwards (a designed model-space position to the value to store), so parts can be designed
// where they sit and still be stored with a real scale, rotation and translation.
#pragma once

#include "engine/vec_math.h"
#include "model_format.h"

namespace vnr5::data {

Vec3 PlacePosition(Vec3 stored, const Placement& place);
Vec3 UnplacePosition(Vec3 modelSpace, const Placement& place);

// The entry for an element designed in model space: its positions stored so that the placement
// brings them back.
ElementEntry MakeEntry(StoredElement designed, const Placement& place, std::string firstLabel,
                       std::string secondLabel);

}  // namespace vnr5::data
