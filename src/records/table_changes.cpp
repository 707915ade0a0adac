// The points a finished game scores.
#include "records/table_changes.h"

namespace vnr5 {

int32_t ResultPoints(int32_t enemiesLeft, int32_t ownSideLeft, bool easy) {
  int64_t points = 10;
  if (ownSideLeft <= 0) {
    points = (int64_t{10} - enemiesLeft) / 4;
    if (enemiesLeft > 0) --points;
  }
  if (!easy) points *= 10;
  return static_cast<int32_t>(points);
}

}  // namespace vnr5
