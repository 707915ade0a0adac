// A video file written from the game's pictures and its sound: frames of 4-byte pixels (blue,
// green, red, one unused byte; bottom row first, as the game's pictures keep them) at a fixed
// frame rate, each with the stereo 16-bit sound at 22050 Hz that plays while it shows. The file's
// extension chooses the formats: ".mp4" is H.264 video with AAC sound, ".webm" VP9 (or AV1 where
// the system has no VP9 encoder) with Opus sound. Encoding runs in a thread of its own while the
// caller makes the next frames; a few frames wait for it at most, so memory stays the same however
// long the video. The file is written under a temporary name in the same folder and gets its own
// name only once it is complete; a video given up leaves nothing behind.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vnr5 {

inline constexpr int32_t kVideoSoundRate = 22050;

struct VideoSettings {
  // The picture's size; an odd width or height loses its last column or row in the video.
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t FrameRate = 24;
};

struct VideoEncoder;

class VideoWriter {
 public:
  // Opens the file and its encoders. Null when the extension is neither ".mp4" nor ".webm", the
  // system's FFmpeg lacks an encoder the format needs, or the file cannot be written; `error`
  // then says which.
  static std::unique_ptr<VideoWriter> Create(const std::string& path, const VideoSettings& settings,
                                             std::string& error);
  // Whether `path` names a format and the system's FFmpeg has its encoders, without opening
  // anything; `error` says what is wrong.
  static bool CanWrite(const std::string& path, std::string& error);
  // An unfinished video is given up and its temporary file removed.
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  // Queues the next frame, Width x Height x 4 bytes, with its sound as left and right samples in
  // turn; waits while the encoder is behind. False once encoding has failed (see Finish).
  bool AddFrame(std::span<const uint8_t> pixels, std::span<const int16_t> sound);
  // Encodes what is queued, completes the file and gives it its name. False with the reason in
  // `error` when anything failed; the temporary file is then gone.
  bool Finish(std::string& error);

  // The encoders chosen, "libx264+aac" say.
  const std::string& Codecs() const;

 private:
  explicit VideoWriter(std::unique_ptr<VideoEncoder> encoder);
  std::unique_ptr<VideoEncoder> encoder_;
};

}  // namespace vnr5
