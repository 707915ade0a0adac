// Exports battles with vnr5tool render --video inside a copy of the game's data folder and reads
// the files back with FFmpeg's programs: the streams, a picture against the rendered window, the
// sound against the battle's own track, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/mixing_sound_device.h"
#include "audio/sound_player.h"
#include "audio/sound_track.h"
#include "engine/gfx_null_device.h"
#include "framework/bitmap.h"
#include "shell/frame_loop.h"
#include "shell/headless_game.h"
#include "support/current_folder.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"
#include "support/video_probe.h"

namespace vnr5 {
namespace {

using testing::Field;
using testing::Output;
using testing::ProbeStream;
using testing::RunTool;
using testing::TempFolder;
using testing::ToolRun;

// The stereo sound of a file decoded at 22050 Hz.
std::vector<StereoFrame> DecodedSound(const std::string& file) {
  const std::string bytes =
      Output("ffmpeg -v error -i '" + file + "' -map 0:a -ac 2 -ar 22050 -f s16le -");
  std::vector<StereoFrame> frames(bytes.size() / sizeof(StereoFrame));
  std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(StereoFrame));
  return frames;
}

// PSNR over red, green and blue of a decoded frame of width x height (top row first, 4 bytes a
// pixel: blue, green, red, unused) against the same part of a picture of 4-byte pixels.
double Psnr(const std::string& decoded, int32_t width, int32_t height, const Bitmap& picture) {
  double squares = 0;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const auto* pixel = reinterpret_cast<const uint8_t*>(decoded.data()) + (y * width + x) * 4;
      const uint8_t* want = picture.Bits.data() + picture.Offset(x, y);
      for (int c = 0; c < 3; ++c) {
        const double d = pixel[c] - want[c];
        squares += d * d;
      }
    }
  }
  const double mse = squares / (3.0 * width * height);
  return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Loudness of one channel in windows of 10 ms (220 frames) from `from` on.
constexpr size_t kWindow = 220;
std::vector<double> Envelope(const std::vector<StereoFrame>& track, size_t from, bool left) {
  std::vector<double> rms;
  for (size_t start = from; start + kWindow <= track.size(); start += kWindow) {
    double sum = 0;
    for (size_t f = start; f < start + kWindow; ++f) {
      const double s = left ? track[f].Left : track[f].Right;
      sum += s * s;
    }
    rms.push_back(std::sqrt(sum / kWindow));
  }
  return rms;
}

// Pearson correlation of a against b moved `lag` windows later, over what both cover.
double Correlation(const std::vector<double>& a, const std::vector<double>& b, int lag) {
  double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
  int n = 0;
  for (int i = 0; i < static_cast<int>(a.size()); ++i) {
    const int j = i + lag;
    if (j < 0 || j >= static_cast<int>(b.size())) continue;
    sa += a[i];
    sb += b[j];
    saa += a[i] * a[i];
    sbb += b[j] * b[j];
    sab += a[i] * b[j];
    ++n;
  }
  const double cov = sab - sa * sb / n;
  const double var = (saa - sa * sa / n) * (sbb - sb * sb / n);
  return var > 0 ? cov / std::sqrt(var) : 0;
}

constexpr int32_t kFrames = 36;

class VideoExport : public ::testing::Test {
 protected:
  VideoExport() { testing::CopyGameData(folder_); }

  // The sound battle 7 (Show) plays in its first frames, mixed from the game's recording of the
  // sounds as the sound track of a won battle is mixed, from its first frame on: the sounds the
  // first frame plays start the track.
  std::vector<StereoFrame> BattleTrack(int32_t frameRate) {
    const testing::CurrentFolder here(folder_.File(""));
    NullGfxPlatform platform;
    MixingSoundDevice device;
    HeadlessOptions options;
    options.Game = 7;
    options.Graphics = &platform;
    options.Sound = &device;
    options.FrameRate = frameRate;
    HeadlessGame game(options);
    EXPECT_TRUE(game.Ready());
    int32_t firstMs = 0;
    for (int32_t k = 0; k < kFrames; ++k) {
      device.MoveTo(int64_t{k} * kSoundFrameRate / frameRate);
      game.Idle();
      if (k == 0) firstMs = FrameLoop.ElapsedMs;
    }
    std::vector<RecordedSound> recording = Sound.Recording;
    std::vector<StereoFrame> track =
        MixSoundTrack(recording, FrameLoop.ElapsedMs + 1000 / frameRate);
    track.erase(track.begin(),
                track.begin() + std::min<int64_t>(std::ssize(track),
                                                  int64_t{firstMs} * kSoundFrameRate / 1000));
    return track;
  }

  ToolRun Run(const std::string& arguments) { return RunTool(folder_, arguments); }

  TempFolder folder_;
};

TEST_F(VideoExport, FramesPictureAndSoundOfEachFormat) {
  struct Case {
    const char* File;
    const char* Size;
    int32_t Rate;
    int32_t Width;
    int32_t Height;
  };
  for (const Case& c : {Case{"battle.mp4", "", 24, 1232, 672},
                        Case{"battle.webm", "--size 1001x601", 30, 1000, 600}}) {
    SCOPED_TRACE(c.File);
    const std::string frames = std::to_string(kFrames);
    const ToolRun run = Run("render --game 7 --show --frames " + frames + " " + c.Size + " --fps " +
                            std::to_string(c.Rate) + " --video " + c.File);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string file = folder_.File(c.File);
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));

    // The battle is the one simulate plays: frames are world steps whatever their time.
    const ToolRun simulated = Run("simulate --game 7 --show --steps " + frames);
    EXPECT_EQ(Field(run.out, "digest"), Field(simulated.out, "digest"));

    const std::string video = ProbeStream(file, "v", "width,height,r_frame_rate,nb_read_frames");
    EXPECT_EQ(video, "width=" + std::to_string(c.Width) + "\nheight=" + std::to_string(c.Height) +
                         "\nr_frame_rate=" + std::to_string(c.Rate) +
                         "/1\nnb_read_frames=" + frames + "\n");
    EXPECT_EQ(ProbeStream(file, "a", "codec_type"), "codec_type=audio\n");

    // The last frame against the window render saves after as many frames.
    const ToolRun rendered =
        Run("render --game 7 --show --frames " + frames + " " + c.Size + " --out window.bmp");
    ASSERT_EQ(rendered.status, 0) << rendered.err;
    Bitmap window;
    ASSERT_TRUE(window.LoadFromFile(folder_.File("window.bmp")));
    const std::string decoded =
        Output("ffmpeg -v error -i '" + file + "' -vf 'select=eq(n\\," +
               std::to_string(kFrames - 1) + ")' -frames:v 1 -f rawvideo -pix_fmt bgra -");
    ASSERT_EQ(decoded.size(), size_t{4} * c.Width * c.Height);
    const double psnr = Psnr(decoded, c.Width, c.Height, window);
    std::printf("%s: PSNR of the last frame against the rendered window %.1f dB\n", c.File, psnr);
    EXPECT_GE(psnr, 30);

    // The sound: as long as the frames, and loud where the battle's own track is loud, at the
    // same moments, on each side.
    const std::vector<StereoFrame> sound = DecodedSound(file);
    EXPECT_NEAR(static_cast<double>(sound.size()) / kSoundFrameRate,
                static_cast<double>(kFrames) / c.Rate, 0.05);
    const std::vector<StereoFrame> track = BattleTrack(c.Rate);
    for (const bool left : {true, false}) {
      SCOPED_TRACE(left ? "left" : "right");
      const std::vector<double> want = Envelope(track, 0, left);
      const std::vector<double> got = Envelope(sound, 0, left);
      double loudest = 0;
      for (const double w : want) loudest = std::max(loudest, w);
      ASSERT_GT(loudest, 100) << "the battle's first frames play no sound to compare";
      int best = 0;
      for (int lag = -30; lag <= 30; ++lag) {
        if (Correlation(want, got, lag) > Correlation(want, got, best)) best = lag;
      }
      const double correlation = Correlation(want, got, 0);
      std::printf("%s: sound envelope correlation %.3f, best at %d ms\n", c.File, correlation,
                  best * 10);
      EXPECT_GE(correlation, 0.9);
      EXPECT_LE(std::abs(best), 1);
      double sumWant = 0, sumGot = 0;
      for (size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
        sumWant += want[i];
        sumGot += got[i];
      }
      EXPECT_NEAR(sumGot / sumWant, 1.0, 0.25);
    }
  }
}

TEST_F(VideoExport, WithoutAFrameCountRunsThroughTheEndText) {
  // Battle 16 as Play ends within a second: the player's ship is rammed.
  const ToolRun run = Run("render --game 16 --play --video end.mp4");
  ASSERT_EQ(run.status, 0) << run.err;
  const ToolRun simulated = Run("simulate --game 16 --play");
  ASSERT_NE(Field(simulated.out, "result"), "0");
  EXPECT_EQ(Field(run.out, "steps"), Field(simulated.out, "steps"));
  EXPECT_EQ(Field(run.out, "digest"), Field(simulated.out, "digest"));
  const int64_t frames = std::stoll(Field(run.out, "frames"));
  // The result, the countdown to the end text, then the end text held two seconds.
  EXPECT_GE(frames, std::stoll(Field(run.out, "steps")) + 2 * 24);
  EXPECT_EQ(ProbeStream(folder_.File("end.mp4"), "v", "nb_read_frames"),
            "nb_read_frames=" + std::to_string(frames) + "\n");
}

TEST_F(VideoExport, RefusalsLeaveNothingBehind) {
  struct Case {
    const char* Arguments;
    int Status;
    const char* Says;
  };
  for (const Case& c : {
           Case{"--frames 2 --video battle.avi", 1, "battle.avi\" is neither .mp4 nor .webm"},
           Case{"--frames 2 --video missing/battle.mp4", 1, "cannot write \"missing/battle.mp4\""},
           Case{"--video battle.mp4 --frames 0", 1, "at least one frame"},
           Case{"--frames 2 --video battle.mp4 --fps 5", 2, "--fps"},
           Case{"--frames 2 --out battle.bmp --fps 30", 2, "--fps"},
           Case{"--frames 2 --out battle.bmp --video battle.mp4", 2, "vnr5tool render:"},
       }) {
    SCOPED_TRACE(c.Arguments);
    const ToolRun run = Run(std::string("render --game 7 ") + c.Arguments);
    EXPECT_EQ(run.status, c.Status);
    EXPECT_NE(run.err.find(c.Says), std::string::npos) << run.err;
    for (const char* name : {"battle.avi", "battle.mp4", "battle.mp4.part", "battle.bmp"}) {
      EXPECT_FALSE(std::filesystem::exists(folder_.File(name))) << name;
    }
  }
  // A folder without the game's models: the battle cannot start once the file is begun.
  const TempFolder empty;
  const ToolRun run = RunTool(empty, "render --game 7 --frames 2 --video battle.webm");
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(std::filesystem::exists(empty.File("battle.webm")));
  EXPECT_FALSE(std::filesystem::exists(empty.File("battle.webm.part")));
}

}  // namespace
}  // namespace vnr5
