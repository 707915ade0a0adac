// MainWindow, the game's window: its creation starts the game's core, its activations prepare fresh
// worlds, its idle processing runs the frame routine, its key and mouse events and the pad are
// handed to the game, and its client area shows the back surface. It is also the host through
// which the core reaches the memos, the dialogs, full screen and the caption.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <string>
#include <vector>

#include "audio/sound_device.h"
#include "engine/gfx_device.h"
#include "platform/sdl/sdl_pads.h"
#include "shell/shell_host.h"
#include "ui/activation.h"
#include "ui/idle_loop.h"
#include "ui/video_export_process.h"

namespace vnr5 {

struct WindowDevices {
  GfxPlatform* Graphics = nullptr;
  // Without a sound device the game stays silent.
  SoundDevice* Sound = nullptr;
};

class MainWindow final : public QWidget, public ShellHost {
  Q_OBJECT
 public:
  // FormCreate: the capture switches from the parameters (Qt's own already taken out), the
  // layout, the settings, the devices (a failure is reported and Application.TerminateRequested
  // set), the world list, the clocks, the pilot tuning, then the idle processing and WakeTimer.
  MainWindow(const std::vector<std::string>& parameters, const WindowDevices& devices);
  ~MainWindow() override;

  QPlainTextEdit* HelpMemo;
  QPlainTextEdit* AboutMemo;
  // Under the About memo: opens the folder of the player's files in the desktop's file manager.
  QPushButton* OpenFilesButton;
  // The first-start card, shown again from Help.
  QPlainTextEdit* HowToPlayMemo;

  void ShowMemo(ShellMemo memo) override;
  void HideMemos() override;
  // A closed dialog gives the focus back to the window, which then prepares a fresh world, as
  // every return from a dialog does (without a window manager nobody else would give it back).
  void ShowPlayerList() override;
  void ShowGameList() override;
  std::string ChooseReplay() override;
  bool AskValue(const std::string& caption, const std::string& label, std::string& value) override;
  void SetCaption(const std::string& caption) override;
  std::string CurrentPlayerName() override;
  std::string CurrentPlayerCaption() override;
  int32_t WindowLeft() override;
  // Qt keeps the windowed geometry to give back. The pointer is never grabbed, so nothing is left
  // to release.
  void ToggleFullScreen() override;
  // Its bindings are taken and saved when it closes with OK.
  void ShowControls() override;

 protected:
  // The game's keys and clicks: every key and mouse event of the program's windows, where it
  // reaches the window and before any widget has it.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The capture picture for the window's size, the game list (the first time), a fresh world
  // and the championship table opened again.
  void FormActivate();
  // The shutdown: WakeTimer and the hooks off, the championship table and the game list saved, the
  // fire animation freed, the sound device shut down.
  void FormCloseQuery();
  void Idle();
  // Another application taking the focus pauses a running battle (when the bindings say so);
  // a return from a window of the program activates the window.
  void FocusWindowChanged(QWindow* now);
  // The pad's changes since the last read, while the window is in front.
  void ReadPad();
  // Mouse flight (shell/controls.h): the pointer taken, read once a frame, or let go.
  void SteerByMouse();
  void ReleaseMouse();
  // The main view's centre on the screen.
  QPoint MainViewCentre() const;
  // The Help memo and the How-to-play card written with the keys as they are bound now.
  void SetKeyTexts();
  // Back-surface pixels per device-independent pixel.
  double PixelRatio() const;
  // With V and CAPTUREVIDEO 1 each finished replay becomes a video in the capture folder, made in
  // the background one after another; a failure is told once.
  void CaptureVideoOf(const std::string& replay);
  void StartNextCaptureVideo();
  // The window goes: the videos not yet made are left to tools of their own, which go on after
  // the program ends.
  void HandOverCaptureVideos();

  SdlPads pads_;
  bool mouseHeld_ = false;
  // The frame the pointer's motion was last read after.
  uint32_t mouseFrameTick_ = 0;
  // What was wrong in the bindings file, told at the first activation.
  std::string bindingProblems_;
  IdleLoop idle_;
  ActivationTracker activation_;
  bool activating_ = false;
  // Cleared for good by the close: no more idle calls or game messages.
  bool hooksInstalled_ = true;
  bool closed_ = false;
  // Repaints: after every frame, and while no battle runs every kMenuRepaintMs at most.
  uint32_t paintedFrameTick_ = 0;
  QElapsedTimer menuPainted_;
  // The back surface in Qt's row order.
  QImage screen_;
  VideoExportProcess captureVideo_;
  // The replay captureVideo_ is making, and the ones waiting for it.
  std::string captureReplay_;
  std::deque<std::string> waitingReplays_;
};

}  // namespace vnr5
