// vnr5tool flame: writes the explosion animation the game pre-renders, frame by frame, as BMP
// files, so the fire can be looked at and compared between seeds.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "effects/flame_frames.h"
#include "engine/random.h"

namespace vnr5::tool {

namespace {

struct FlameOptions {
  std::string Out;
  uint32_t Seed = 0;
};

int RunFlame(const FlameOptions& options) {
  std::error_code error;
  std::filesystem::create_directories(options.Out, error);
  // The outcome is tested rather than the error code: a folder that was already there is fine,
  // while a file of that name ends the command with 1.
  if (!std::filesystem::is_directory(options.Out)) {
    std::fprintf(stderr, "vnr5tool flame: cannot make the folder \"%s\"\n", options.Out.c_str());
    return 1;
  }

  // Set before the frames are built, as the seed has to be in place when the build draws its
  // random numbers.
  Random.Seed = options.Seed;
  BuildFlameFrames(kFlameFrameSize, kFlameFrameSize, kFlameFramesPerGame);
  int status = 0;
  // Frames are numbered from 1 up to and including the count, and the file names follow: frame 7
  // goes to flame07.bmp.
  for (int32_t f = 1; f <= FlameCache.FlameFrameCount; ++f) {
    const Bitmap frame = FlameFramePicture(f);
    char name[32];
    std::snprintf(name, sizeof name, "flame%02d.bmp", static_cast<int>(f));
    const std::string path = (std::filesystem::path(options.Out) / name).string();
    if (!frame.SaveToFile(path)) {
      std::fprintf(stderr, "vnr5tool flame: cannot write \"%s\"\n", path.c_str());
      status = 1;
      // Leaves the loop instead of returning, so the frames are still freed below.
      break;
    }
    PrintJsonLine({{"file", name}, {"width", frame.Width}, {"height", frame.Height}});
  }
  FreeFlameFrames();
  return status;
}

CommandRunner DefineFlame(CLI::App& command) {
  auto options = std::make_shared<FlameOptions>();
  command.add_option("--out", options->Out, "folder the frames are written into")->required();
  command.add_option("--seed", options->Seed, "seed of the random generator (default 0)");
  // The runner shares ownership of the options, because parsing writes into them after this
  // function has returned.
  return [options] { return RunFlame(*options); };
}

}  // namespace

const Command kFlameCommand = {"flame", "writes the explosion animation as BMP frames",
                               DefineFlame};

}  // namespace vnr5::tool
