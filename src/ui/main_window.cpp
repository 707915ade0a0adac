// The game's window.
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <cstring>

#include "audio/sound_player.h"
#include "effects/flame_frames.h"
#include "framework/file_replace.h"
#include "framework/game_folders.h"
#include "framework/message_box.h"
#include "framework/text_lines.h"
#include "input/bindings.h"
#include "input/help_text.h"
#include "input/input_state.h"
#include "platform/qt/qt_text.h"
#include "records/championship_table.h"
#include "records/game_list.h"
#include "shell/championship_result.h"
#include "shell/controls.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/memo_texts.h"
#include "shell/prepare_game.h"
#include "shell/replay_controls.h"
#include "shell/replay_recorder.h"
#include "shell/settings.h"
#include "shell/start_game.h"
#include "shell/status_text.h"
#include "shell/view_layout.h"
#include "ui/controls_dialog.h"
#include "ui/dialog_hooks.h"
#include "ui/game_list_dialog.h"
#include "ui/memo_widget.h"
#include "ui/open_folder.h"
#include "ui/player_list.h"
#include "ui/replays_dialog.h"
#include "ui/small_dialogs.h"
#include "ui/window_input.h"
#include "world/game_state.h"

namespace vnr5 {

namespace {

constexpr int kTimerIntervalMs = 5;
// While no battle runs the menu is redrawn at every idle call but shown at most this often
// (milliseconds): it hardly changes, and a repaint at every call would keep the loop awake.
constexpr int kMenuRepaintMs = 40;
// The memos' places (window pixels) and text colours (0x00BBGGRR). The Help memo crosses the
// status texts, so it dims what is behind it.
const QRect kHelpMemoPlace(280, 32, 377, 505);
// Wide and tall enough for the folders of the player's files, with the button below it, above the
// "Enter = Show" text.
const QRect kAboutMemoPlace(296, 30, 440, 262);
const QRect kOpenFilesPlace(300, 294, 220, 24);
const QRect kHowToPlayPlace(190, 80, 520, 430);
constexpr int32_t kHelpMemoColor = 0x008080;
constexpr int32_t kAboutMemoColor = 0x808080;
constexpr int32_t kHowToPlayColor = 0x80D0F0;

// Room the start size leaves around the window in the screen's available area for a window
// manager's title bar and borders (points).
constexpr int kDecorationWidth = 16;
constexpr int kDecorationHeight = 48;

// The client size the window opens with: the start size, made smaller where the screen's
// available area cannot hold it with its decorations (a small screen, or few points on a screen
// of many pixels per point).
QSize OpeningSize(const QScreen* screen) {
  QSize size(kStartClientWidth, kStartClientHeight);
  if (!screen) return size;
  const QSize room =
      screen->availableGeometry().size() - QSize(kDecorationWidth, kDecorationHeight);
  return size.boundedTo(room).expandedTo(QSize(1, 1));
}

// The least client size in points: the layout's least size in device pixels, and never more
// than the window opens with.
QSize LeastSize(double pixelRatio, QSize opening) {
  const QSize least(static_cast<int>(std::ceil(kMinClientWidth / pixelRatio)),
                    static_cast<int>(std::ceil(kMinClientHeight / pixelRatio)));
  return least.boundedTo(opening);
}

bool IsMouseEvent(const QEvent& event) {
  const QEvent::Type type = event.type();
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseMove;
}

// The back surface's rows (bottom-up, blue-green-red-x) as an opaque top-down Qt image.
void CopySurface(const Bitmap& surface, QImage& image) {
  if (image.width() != surface.Width || image.height() != surface.Height) {
    image = QImage(surface.Width, surface.Height, QImage::Format_RGB32);
  }
  const std::size_t rowBytes = static_cast<std::size_t>(surface.Width) * 4;
  for (int32_t y = 0; y < surface.Height; ++y) {
    uchar* row = image.scanLine(y);
    std::memcpy(row, surface.Bits.data() + surface.Offset(0, y), rowBytes);
    for (std::size_t alpha = 3; alpha < rowBytes; alpha += 4) row[alpha] = 0xFF;
  }
}

// The capture folder's video of the replay.
std::string CaptureVideoFile(const std::string& replay) {
  return CaptureVideoName(SavesFile(kCaptureFolder), replay);
}

void RecordPlayedGame() {
  if (!Championship.Table) return;
  RecordGameResult(*Championship.Table, Game.GameResult == kResultWon, Game.Level);
}

}  // namespace

MainWindow::MainWindow(const std::vector<std::string>& parameters, const WindowDevices& devices)
    : idle_([this] { Idle(); }, kTimerIntervalMs) {
  setWindowTitle("VNR5");
  // The back surface covers the whole client area: nothing is erased before it is painted.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize opening = OpeningSize(screen);
  setMinimumSize(LeastSize(PixelRatio(), opening));
  resize(opening);
  if (screen) move(screen->availableGeometry().center() - rect().center());
  Dialogs.MainWindow = this;
  ReadBindings read = LoadBindings(ConfigFile(kBindingsFileName));
  Input.Bindings = read.Bindings;
  bindingProblems_ = ProblemsMessage(read);
  HelpMemo = MakeMemo(*this, "HelpMemo", kHelpMemoPlace, kHelpMemoColor, MemoBack::Dimmed);
  AboutMemo = MakeMemo(*this, "AboutMemo", kAboutMemoPlace, kAboutMemoColor, MemoBack::SeeThrough);
  HowToPlayMemo =
      MakeMemo(*this, "HowToPlayMemo", kHowToPlayPlace, kHowToPlayColor, MemoBack::Dimmed);
  SetMemoLines(*AboutMemo, AboutMemoLines());
  OpenFilesButton = new QPushButton("Open the folder of my files", this);
  OpenFilesButton->setObjectName("OpenFilesButton");
  OpenFilesButton->setGeometry(kOpenFilesPlace);
  // A mouse click only: the keys stay with the game.
  OpenFilesButton->setFocusPolicy(Qt::NoFocus);
  OpenFilesButton->hide();
  connect(OpenFilesButton, &QPushButton::clicked, this, [] { OpenFolder(SavesFolder()); });
  SetKeyTexts();

  // The native window exists from here on: a message of the start-up belongs to it.
  winId();
  StartUpOptions options;
  options.Parameters = parameters;
  options.Graphics = devices.Graphics;
  options.Sound = devices.Sound;
  options.ClientWidth = static_cast<int32_t>(std::lround(opening.width() * PixelRatio()));
  options.ClientHeight = static_cast<int32_t>(std::lround(opening.height() * PixelRatio()));
  options.AtWindow = true;
  StartUp(options);
  StatusText.RecordResult = RecordPlayedGame;
  ReplayRecorder.Finished = [this](const std::string& replay) { CaptureVideoOf(replay); };
  connect(&captureVideo_, &VideoExportProcess::Ended, this, [this](const QString& error) {
    if (!error.isEmpty()) {
      std::string text = "The capture video \"";
      text += captureVideo_.Out();
      text += "\" is not made: ";
      text += error.toStdString();
      vnr5::ShowMessageOnce("capture video", text);
    }
    StartNextCaptureVideo();
  });

  QGuiApplication::instance()->installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::FocusWindowChanged);
  idle_.Start();
}

MainWindow::~MainWindow() {
  QGuiApplication::instance()->removeEventFilter(this);
  if (Dialogs.MainWindow == this) Dialogs.MainWindow = nullptr;
  StatusText.RecordResult = nullptr;
  ReplayRecorder.Finished = nullptr;
  HandOverCaptureVideos();
}

void MainWindow::CaptureVideoOf(const std::string& replay) {
  if (!Settings.VideoCapture || Settings.CaptureVideo == 0) return;
  waitingReplays_.push_back(replay);
  if (!captureVideo_.Running()) StartNextCaptureVideo();
}

void MainWindow::StartNextCaptureVideo() {
  captureReplay_.clear();
  if (waitingReplays_.empty()) return;
  captureReplay_ = waitingReplays_.front();
  waitingReplays_.pop_front();
  const std::string out = CaptureVideoFile(captureReplay_);
  captureVideo_.Start(ToolBesideProgram(), ReplayVideoArguments(captureReplay_, out), out);
}

void MainWindow::HandOverCaptureVideos() {
  if (captureVideo_.Running()) {
    waitingReplays_.push_front(captureReplay_);
    captureVideo_.Cancel();
  }
  for (const std::string& replay : waitingReplays_) {
    QProcess::startDetached(ToolBesideProgram(),
                            ReplayVideoArguments(replay, CaptureVideoFile(replay)),
                            QDir::currentPath());
  }
  waitingReplays_.clear();
}

void MainWindow::ShowMemo(ShellMemo memo) {
  // The idle calls stop under a memo: the pointer is let go now.
  ReleaseMouse();
  HelpMemo->setVisible(memo == ShellMemo::Help);
  AboutMemo->setVisible(memo == ShellMemo::About);
  OpenFilesButton->setVisible(memo == ShellMemo::About);
  HowToPlayMemo->setVisible(memo == ShellMemo::HowToPlay);
}

void MainWindow::HideMemos() {
  HelpMemo->hide();
  AboutMemo->hide();
  OpenFilesButton->hide();
  HowToPlayMemo->hide();
}

void MainWindow::SetKeyTexts() {
  SetMemoLines(*HelpMemo, HelpLines(Input.Bindings));
  SetMemoLines(*HowToPlayMemo, HowToPlayLines(Input.Bindings));
}

void MainWindow::ShowPlayerList() {
  vnr5::ShowPlayerList(this);
  activateWindow();
}

void MainWindow::ShowGameList() {
  vnr5::ShowGameList(this);
  activateWindow();
}

std::string MainWindow::ChooseReplay() {
  const std::string file = vnr5::ChooseReplay(SavesFile(kReplaysFolder), this);
  activateWindow();
  return file;
}

bool MainWindow::AskValue(const std::string& caption, const std::string& label,
                          std::string& value) {
  const bool confirmed = vnr5::AskValue(caption, label, value);
  activateWindow();
  return confirmed;
}

void MainWindow::SetCaption(const std::string& caption) {
  setWindowTitle(FromWestern(caption));
}

std::string MainWindow::CurrentPlayerName() {
  return Championship.Table ? Championship.Table->CurrentName : std::string();
}

std::string MainWindow::CurrentPlayerCaption() {
  return Championship.Table ? Championship.Table->CurrentCaption() : std::string();
}

int32_t MainWindow::WindowLeft() {
  return static_cast<int32_t>(std::lround(frameGeometry().x() * PixelRatio()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!hooksInstalled_ || !Shell.IdleHooksInstalled) return false;
  // An event reaches the window first and its widgets after: act there, once. Keys count in
  // every window of the program (a dialog's included), clicks only in this one.
  const auto* window = qobject_cast<QWindow*>(watched);
  if (!window || (IsMouseEvent(*event) && window != windowHandle())) return false;
  return HandToGame(*event, PixelRatio(), *this);
}

void MainWindow::ToggleFullScreen() {
  // The layout follows the resize this brings, as for any other.
  if (isFullScreen()) {
    showNormal();
  } else {
    showFullScreen();
  }
}

void MainWindow::ShowControls() {
  ControlsDialog dialog(Input.Bindings, [this] { return pads_.Read(); });
  const bool accepted = RunHoldingKeys(dialog) == QDialog::Accepted;
  if (accepted) {
    Input.Bindings = dialog.Bindings();
    SetKeyTexts();
    std::error_code why;
    if (!SaveBindings(ConfigFile(kBindingsFileName), Input.Bindings, &why)) {
      const bool utf16 = why == std::errc::illegal_byte_sequence;
      vnr5::ShowMessage(
          "The controls are in use but not saved: " +
          (utf16 ? Utf16FileText(ConfigFile(kBindingsFileName)) + "; it is kept as it is"
                 : CannotWriteText(ConfigFile(kBindingsFileName), why)));
    }
  }
  activateWindow();
}

void MainWindow::paintEvent(QPaintEvent*) {
  const Bitmap& surface = Layout.BackSurface;
  if (surface.BytesPerPixel != 4 || surface.Width <= 0 || surface.Height <= 0) return;
  CopySurface(surface, screen_);
  // One surface pixel on one device pixel.
  screen_.setDevicePixelRatio(PixelRatio());
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), screen_);
}

void MainWindow::resizeEvent(QResizeEvent*) {
  const auto w = static_cast<int32_t>(std::lround(width() * PixelRatio()));
  const auto h = static_cast<int32_t>(std::lround(height() * PixelRatio()));
  if (w == Layout.Sizes.ClientWidth && h == Layout.Sizes.ClientHeight) return;
  // Below the least size the old layout stays.
  if (Relayout(w, h)) update();
}

void MainWindow::showEvent(QShowEvent*) {
  if (activation_.Shown()) FormActivate();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) FormCloseQuery();
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (closed_) return;
  WindowKeyDown(PressedKeyOf(*event), event->isAutoRepeat(), *this);
}

void MainWindow::FormActivate() {
  activating_ = true;
  // Frames are saved at the start size with its decorations, whatever the window's size and
  // pixels per point.
  const QSize decorations = frameGeometry().size() - size();
  CreateCaptureBitmap(kStartClientWidth + decorations.width(),
                      kStartClientHeight + decorations.height());
  // Read once: the list is written back only at the close, so reading it again at every
  // activation would throw away what the Game List dialog has just changed.
  if (!GameForm.Form) LoadGameList();
  PrepareGame();
  PlayWaitingReplay();
  const std::string message = PrepareChampionshipTable();
  FrameLoop.CurrentName = CurrentPlayerName();
  ShowPlayerInCaption(*this);
  // Keyed by its text: the same cut or damaged file is read again at every activation.
  if (!message.empty()) vnr5::ShowMessageOnce(message, message);
  if (!bindingProblems_.empty()) vnr5::ShowMessageOnce(bindingProblems_, bindingProblems_);
  // The focus coming back from that message is no new activation.
  activation_.Settle(windowHandle());
  activating_ = false;
  update();
}

void MainWindow::FormCloseQuery() {
  closed_ = true;
  idle_.Stop();
  hooksInstalled_ = false;
  std::error_code why;
  if (!CloseChampionshipTable(&why)) {
    vnr5::ShowMessage("The results and player changes since the game started are not saved: " +
                      CannotWriteText(SavesFile(kChampionshipFileName), why));
  }
  if (!SaveGameList(&why)) {
    vnr5::ShowMessage("The changes to the game list are not saved: " +
                      CannotWriteText(SavesFile(kGameListFileName), why));
  }
  FreeFlameFrames();
  ShutdownSound();
}

void MainWindow::Idle() {
  if (!hooksInstalled_ || !Shell.IdleHooksInstalled) return;
  ReadPad();
  bool done = true;
  AppIdle(done);
  // The first start's card goes over the first picture of the window, panel and all, and waits
  // there until a key puts it away.
  if (Settings.HowToPlay && Shell.VisibleMemo == ShellMemo::None) {
    update();
    vnr5::ShowMemo(ShellMemo::HowToPlay, *this);
    return;
  }
  SteerByMouse();
  // A routine that asks to run again at once (done false: no battle runs) is called again at
  // the next tick of WakeTimer at the latest instead of spinning a core on an unchanging menu.
  if (Game.GameMode == kModeRunning) {
    if (FrameLoop.LastFrameTick == paintedFrameTick_) return;
    paintedFrameTick_ = FrameLoop.LastFrameTick;
  } else {
    if (menuPainted_.isValid() && menuPainted_.elapsed() < kMenuRepaintMs) return;
    menuPainted_.start();
  }
  update();
}

void MainWindow::ReadPad() {
  // Like the keys, the pad steers only the window in front.
  if (!isActiveWindow()) return;
  SteerByPad(pads_.Read(), *this);
}

void MainWindow::SteerByMouse() {
  static const bool pointerMovable = !QGuiApplication::platformName().startsWith("wayland");
  if (!MouseFlies(isActiveWindow(), pointerMovable)) {
    ReleaseMouse();
    return;
  }
  const QPoint centre = MainViewCentre();
  if (!mouseHeld_) {
    mouseHeld_ = true;
    setCursor(Qt::BlankCursor);
    QCursor::setPos(centre);
    mouseFrameTick_ = FrameLoop.LastFrameTick;
    return;
  }
  if (FrameLoop.LastFrameTick == mouseFrameTick_) return;
  mouseFrameTick_ = FrameLoop.LastFrameTick;
  const QPoint moved = QCursor::pos() - centre;
  QCursor::setPos(centre);
  const auto ratio = PixelRatio();
  SteerByPointer(static_cast<int>(std::lround(moved.x() * ratio)),
                 static_cast<int>(std::lround(moved.y() * ratio)), *this);
}

void MainWindow::ReleaseMouse() {
  if (!mouseHeld_) return;
  mouseHeld_ = false;
  unsetCursor();
  LetGoOfPointer(*this);
}

QPoint MainWindow::MainViewCentre() const {
  const double ratio = PixelRatio();
  const ViewLayoutState& l = Layout;
  const QPoint client(
      static_cast<int>(std::lround((l.MainOffsetX + l.Sizes.MainWidth / 2) / ratio)),
      static_cast<int>(std::lround((l.MainOffsetY + l.Sizes.MainHeight / 2) / ratio)));
  return mapToGlobal(client);
}

void MainWindow::FocusWindowChanged(QWindow* now) {
  // A key held while the focus moves away never sends its release here.
  ClearHeldKeys();
  ForgetPad();
  ReleaseMouse();
  if (closed_) return;
  if (now == nullptr && Input.Bindings.PauseOnFocusLoss) PauseRunningBattle();
  const bool activated = activation_.FocusChanged(now, windowHandle());
  if (activated && !activating_) FormActivate();
}

double MainWindow::PixelRatio() const {
  return devicePixelRatioF();
}

}  // namespace vnr5
