// Starting the window system, and what the player is told when it cannot start.
#include "ui/platform_start.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vnr5 {

namespace {

// What the guard's handler works with while it is installed.
struct PlatformStartState {
  PlatformRequest Request;
  QtMessageHandler Previous = nullptr;
};
PlatformStartState Start;

constexpr std::string_view kAvailableLead = "Available platform plugins are: ";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Qt's default platform, and any plugin name that starts with it ("xcb:option").
bool IsXcb(const std::string& platform) {
  return platform.empty() || platform.rfind("xcb", 0) == 0;
}

// Qt's list of plugins at the end of its fatal text, without the final full stop.
std::string AvailablePlugins(std::string_view text) {
  const std::size_t lead = text.find(kAvailableLead);
  if (lead == std::string_view::npos) return "";
  std::string_view list = text.substr(lead + kAvailableLead.size());
  while (!list.empty() && (list.back() == '.' || list.back() == '\n' || list.back() == ' ')) {
    list.remove_suffix(1);
  }
  return std::string(list);
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (Start.Previous) Start.Previous(type, context, message);
    return;
  }
  const std::string text =
      PlatformFailureText(Start.Request, AvailablePlugins(message.toStdString()));
  std::fprintf(stderr, "vnr5: %s\n", text.c_str());
  // Nothing the half-made application holds needs cleaning up, and Qt would abort on return.
  std::_Exit(1);
}

}  // namespace

PlatformRequest RequestedPlatform(int argc, char** argv) {
  PlatformRequest request{Environment("QT_QPA_PLATFORM"), Environment("DISPLAY")};
  for (int i = 1; i + 1 < argc; ++i) {
    // Qt takes its parameters with one dash or two.
    std::string_view name = argv[i];
    if (name.rfind("--", 0) == 0) name.remove_prefix(1);
    if (name == "-platform") request.Platform = argv[i + 1];
    if (name == "-display") request.Display = argv[i + 1];
  }
  return request;
}

std::string PlatformFailureText(const PlatformRequest& request, const std::string& available) {
  if (IsXcb(request.Platform)) {
    if (request.Display.empty()) return "no display: set DISPLAY or run under xvfb-run";
    return "cannot open the display \"" + request.Display +
           "\": check DISPLAY (and the X server's permission) or run under xvfb-run";
  }
  std::string text = "the window system \"" + request.Platform +
                     "\" could not be started: leave out -platform (and QT_QPA_PLATFORM) to play "
                     "on the X display";
  if (!available.empty()) text += "; Qt knows " + available;
  return text;
}

PlatformStartGuard::PlatformStartGuard(int argc, char** argv) {
  Start.Request = RequestedPlatform(argc, argv);
  previous_ = qInstallMessageHandler(Handler);
  Start.Previous = previous_;
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(previous_);
  Start = PlatformStartState();
}

}  // namespace vnr5
