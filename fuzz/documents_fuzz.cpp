// Chart documents as the texture loader opens them. The picture is small: the reader's work does
// not depend on its size, and three 512 x 512 pictures a run would take most of the time.
#include "documents/drawing_documents.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vnr5;
  ResetDocuments();
  DrawChartTexture(fuzz::WriteInput("CHART.W4C", data, size), 8, 4);
  return 0;
}
