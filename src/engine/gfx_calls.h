// A run of graphics device calls that stops at the first refused one and keeps its result for
// the caller, who stops too or reports it.
#pragma once

#include "engine/gfx_device.h"

namespace vnr5 {

// Each call's result goes through Ok, which says whether to go on:
//   GfxCalls calls;
//   if (!calls.Ok(device.BeginScene()) || !calls.Ok(device.EndScene())) return calls.Result;
// Result is the refused call's result, or kGfxOk while every call made succeeded.
struct GfxCalls {
  GfxResult Result = kGfxOk;
  bool Ok(GfxResult result) {
    Result = result;
    return result == kGfxOk;
  }
};

}  // namespace vnr5
