// vnr5tool render: prepares a battle inside the data folder as the window does at a client size,
// runs frames of the frame routine with the OpenGL renderer headless, every frame due, and saves
// the whole client area as a BMP picture, so the game can be looked at without a screen; or, with
// --video, writes every frame and the battle's sound as a video file.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include "app/vnr5tool/battle_options.h"
#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "app/vnr5tool/video_export.h"
#include "platform/gl/gl_platform.h"
#include "platform/qt/qt_canvas.h"
#include "shell/headless_game.h"
#include "shell/shell_config.h"
#include "shell/view_layout.h"

namespace vnr5::tool {

namespace {

// The largest client size rendered.
constexpr int32_t kMaxClientSide = 8192;

struct RenderOptions {
  HeadlessOptions Battle;
  int32_t Frames = 1;
  std::string Out;
  // --video: the frames go into a video file instead.
  VideoExport Video;
};

// "W x H" as two whole numbers joined by an x, each within the window's range.
bool ParseSize(const std::string& text, int32_t& width, int32_t& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const auto whole = [](std::string_view part, int32_t& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size();
  };
  const std::string_view all = text;
  return whole(all.substr(0, x), width) && whole(all.substr(x + 1), height) &&
         width >= kMinClientWidth && height >= kMinClientHeight && width <= kMaxClientSide &&
         height <= kMaxClientSide;
}

int RunRender(const RenderOptions& options) {
  // Texts of the panels and the map through Qt's fonts, as in the window.
  QtCanvasInstaller canvas;
  GlGfxPlatform platform;
  HeadlessOptions headless = options.Battle;
  headless.Graphics = &platform;
  HeadlessGame game(headless);
  if (!game.Ready()) return 1;
  for (int32_t f = 0; f < options.Frames; ++f) game.Idle();
  const Bitmap& window = Layout.BackSurface;
  if (!window.SaveToFile(options.Out)) {
    std::fprintf(stderr, "vnr5tool render: cannot write \"%s\"\n", options.Out.c_str());
    return 1;
  }
  PrintJsonLine({{"file", JsonText(options.Out)},
                 {"width", window.Width},
                 {"height", window.Height},
                 {"game", options.Battle.Game},
                 {"mode", options.Battle.Show ? "show" : "play"},
                 {"frames", options.Frames},
                 {"route", platform.Route}});
  return 0;
}

CommandRunner DefineRender(CLI::App& command) {
  auto options = std::make_shared<RenderOptions>();
  AddBattleOptions(command, std::shared_ptr<HeadlessOptions>(options, &options->Battle),
                   "a Play game");
  command
      .add_option("--frames", options->Frames,
                  "frames of the frame routine to run (default 1; a video: to the battle's end)")
      ->check(CLI::Range(0, 1000000));
  command.add_option_function<std::string>(
      "--size",
      [options](const std::string& text) {
        if (!ParseSize(text, options->Battle.ClientWidth, options->Battle.ClientHeight)) {
          throw CLI::ValidationError("--size", "must be WxH, at least " +
                                                   std::to_string(kMinClientWidth) + "x" +
                                                   std::to_string(kMinClientHeight));
        }
      },
      "client size WxH (default 1232x672)");
  CLI::Option_group* output = command.add_option_group("output", "where the frames go");
  output->add_option("--out", options->Out, "the BMP file the client area is saved to");
  CLI::Option* video = output->add_option(
      "--video", options->Video.Path,
      "a video file (.mp4: H.264 and AAC, .webm: VP9 and Opus) of every frame with the sound");
  output->require_option(1);
  command
      .add_option("--fps", options->Video.FrameRate, "frames a second of the video (default 24)")
      ->check(CLI::Range(kMinFrameRate, kMaxFrameRate))
      ->needs(video);
  CLI::Option* frames = command.get_option("--frames");
  return [options, video, frames]() {
    if (video->count() == 0) return RunRender(*options);
    if (frames->count() > 0 && options->Frames == 0) {
      std::fprintf(stderr, "vnr5tool render: a video needs at least one frame\n");
      return 1;
    }
    options->Video.Frames = frames->count() > 0 ? options->Frames : 0;
    return ExportVideo(options->Battle, options->Video);
  };
}

}  // namespace

const Command kRenderCommand = {
    "render", "renders frames of a battle headless and saves the window", DefineRender};

}  // namespace vnr5::tool
