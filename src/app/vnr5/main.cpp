// The game: the window on Qt, the OpenGL renderer and the OpenAL sound, run in the current folder
// (the game's data folder).
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "framework/message_box.h"
#include "platform/gl/gl_platform.h"
#include "platform/openal/openal_sound_device.h"
#include "platform/qt/qt_canvas.h"
#include "shell/folder_choice.h"
#include "shell/prepare_game.h"
#include "shell/replay_controls.h"
#include "shell/window_options.h"
#include "ui/error_dialog.h"
#include "ui/main_window.h"
#include "ui/message_box_installer.h"
#include "ui/platform_start.h"

namespace {

// --help and --version need no window system; Qt's options are not looked at here.
int PrintRequestedText(const std::vector<std::string>& parameters) {
  const vnr5::WindowStart start = vnr5::ReadWindowOptions(parameters).Start;
  if (start != vnr5::WindowStart::Help && start != vnr5::WindowStart::Version) return -1;
  const std::string text =
      start == vnr5::WindowStart::Help ? vnr5::WindowUsageText() : vnr5::WindowVersionText();
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int printed = PrintRequestedText({argv + 1, argv + argc}); printed >= 0) return printed;
  // Without a window system the program ends here, saying why.
  std::optional<vnr5::PlatformStartGuard> platformStart(std::in_place, argc, argv);
  // Takes Qt's own parameters (-platform, -display, ...) out of argv.
  QApplication application(argc, argv);
  platformStart.reset();
  QApplication::setApplicationName("VNR5");
  vnr5::MessageBoxInstaller messages;
  vnr5::ErrorFormInstaller errorForm;
  vnr5::QtCanvasInstaller canvas;
  vnr5::GlGfxPlatform graphics;
  vnr5::OpenAlSoundDevice sound;

  std::vector<std::string> parameters(argv + 1, argv + argc);
  // What Qt left: an option now is none of Qt's or ours.
  const vnr5::WindowOptions options = vnr5::ReadWindowOptions(parameters);
  if (options.Start == vnr5::WindowStart::Refused) {
    std::fputs(vnr5::RefusalText(options.Problem).c_str(), stderr);
    return 2;
  }
  if (const std::string problem =
          vnr5::UseFolders(vnr5::ChooseFolders(vnr5::PlacesOfThisProgram(options.DataFolder)));
      !problem.empty()) {
    vnr5::ShowMessage(problem + ".");
    return 1;
  }
  int exitCode = 1;
  {
    vnr5::MainWindow form(options.Words, {&graphics, &sound});
    vnr5::PlayReplayWhenReady(options.ReplayFile);
    // A device that failed has been reported; the program ends without showing the window.
    if (!vnr5::Application.TerminateRequested) {
      form.show();
      exitCode = QApplication::exec();
    }
    // Before the window goes: the devices came up with it.
    vnr5::ShutDown();
  }
  return exitCode;
}
