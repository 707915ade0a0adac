// The points a finished game scores.
#include "records/table_changes.h"

namespace vnr5 {

int32_t ResultPoints(const ResultRecorded& result) {
  return result.Won ? result.WinPoints : 0;
}

}  // namespace vnr5
