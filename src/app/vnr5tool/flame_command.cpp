// vnr5tool flame: writes the explosion animation the game pre-renders, frame by frame, as BMP
// files, so the fire can be looked at and compared between seeds.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/vnr5tool/commands.h"
#include "effects/flame_frames.h"
#include "engine/random.h"

namespace vnr5::tool {

namespace {

struct FlameOptions {
  std::string Out;
  uint32_t Seed = 0;
};

bool ParseSeed(const std::string& text, uint32_t& seed) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value > UINT32_MAX) return false;
  seed = static_cast<uint32_t>(value);
  return true;
}

// False, with the reason on standard error, when the arguments do not fit the usage.
bool ParseOptions(const Arguments& arguments, FlameOptions& options) {
  bool haveOut = false;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    if (i + 1 >= arguments.size()) {
      std::fprintf(stderr, "vnr5tool flame: %s needs a value\n", name.c_str());
      return false;
    }
    const std::string& value = arguments[i + 1];
    if (name == "--out") {
      options.Out = value;
      haveOut = !value.empty();
    } else if (name == "--seed") {
      if (!ParseSeed(value, options.Seed)) {
        std::fprintf(stderr, "vnr5tool flame: the seed must be a number from 0 to %u\n",
                     UINT32_MAX);
        return false;
      }
    } else {
      std::fprintf(stderr, "vnr5tool flame: unknown option \"%s\"\n", name.c_str());
      return false;
    }
  }
  if (!haveOut) std::fprintf(stderr, "vnr5tool flame: --out FOLDER is required\n");
  return haveOut;
}

int RunFlame(const Arguments& arguments) {
  FlameOptions options;
  if (!ParseOptions(arguments, options)) return 2;
  std::error_code error;
  std::filesystem::create_directories(options.Out, error);
  if (!std::filesystem::is_directory(options.Out)) {
    std::fprintf(stderr, "vnr5tool flame: cannot make the folder \"%s\"\n", options.Out.c_str());
    return 1;
  }

  Random.Seed = options.Seed;
  BuildFlameFrames(kFlameFrameSize, kFlameFrameSize, kFlameFramesPerGame);
  int status = 0;
  for (int32_t f = 1; f <= FlameCache.FlameFrameCount; ++f) {
    const BMFast* frame = FlameFrame(f);
    char name[32];
    std::snprintf(name, sizeof name, "flame%02d.bmp", static_cast<int>(f));
    const std::string path = (std::filesystem::path(options.Out) / name).string();
    if (!frame->SaveToFile(path)) {
      std::fprintf(stderr, "vnr5tool flame: cannot write \"%s\"\n", path.c_str());
      status = 1;
      break;
    }
    std::printf("{\"file\":\"%s\",\"width\":%d,\"height\":%d}\n", name,
                static_cast<int>(frame->Width), static_cast<int>(frame->Height));
  }
  FreeFlameFrames();
  return status;
}

}  // namespace

const Command kFlameCommand = {"flame", "--out FOLDER [--seed N]", RunFlame};

}  // namespace vnr5::tool
