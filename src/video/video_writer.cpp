// The video writer on FFmpeg's libraries: libavformat for the file, libavcodec for the encoders,
// libswscale for the pictures' colours and libswresample for the sound's rate and sample format.
#include "video/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vnr5 {

namespace {

// Frames that may wait for the encoder.
constexpr size_t kQueuedFrames = 4;

struct Container {
  const char* Extension;
  // The muxer's FFmpeg name, needed because the file is first written under a name that does not
  // end in the extension.
  const char* Muxer;
  // Encoders by name, the first the system has is used.
  std::vector<const char*> Video;
  std::vector<const char*> Sound;
  const char* What;
};

// Built once and kept for the life of the program. Encoders::Format points into this vector, so it
// must not be rebuilt or changed.
const std::vector<Container>& Containers() {
  static const std::vector<Container> containers = {
      {".mp4", "mp4", {"libx264"}, {"aac"}, "H.264 video and AAC sound"},
      {".webm",
       "webm",
       {"libvpx-vp9", "libsvtav1", "libaom-av1"},
       {"libopus"},
       "VP9 or AV1 video and Opus sound"},
  };
  return containers;
}

std::string AvErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

std::string Quoted(const std::string& path) {
  std::string text = "\"";
  text += path;
  text += "\"";
  return text;
}

// The first of `names` that the system's FFmpeg can encode with; the error names them all.
const AVCodec* FindEncoder(const std::vector<const char*>& names, const Container& container,
                           std::string& error) {
  for (const char* name : names) {
    if (const AVCodec* codec = avcodec_find_encoder_by_name(name)) return codec;
  }
  error = "this system's FFmpeg has no encoder ";
  // Joins the names as a sentence would: three give "libvpx-vp9, libsvtav1 or libaom-av1", one
  // stands alone.
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) error += i + 1 == names.size() ? " or " : ", ";
    error += names[i];
  }
  error += " for ";
  error += container.Extension;
  error += " (";
  error += container.What;
  error += ")";
  return nullptr;
}

// 22050 Hz when the encoder takes it, else 48000 Hz, else its first rate.
int SoundRate(const AVCodec* codec) {
  // The list ends with a zero; a null pointer means the encoder states no list, and the game's own
  // rate is tried. An encoder that offers 48000 but not 22050, as libopus does, gets 48000 and the
  // resampler bridges the difference.
  const int* rates = codec->supported_samplerates;
  if (!rates) return kVideoSoundRate;
  for (const int* r = rates; *r; ++r) {
    if (*r == kVideoSoundRate) return *r;
  }
  for (const int* r = rates; *r; ++r) {
    if (*r == 48000) return *r;
  }
  return rates[0];
}

// Nothing here is owned: Format points into Containers() and the codecs belong to FFmpeg.
struct Encoders {
  const Container* Format = nullptr;
  const AVCodec* Video = nullptr;
  const AVCodec* Sound = nullptr;
};

// The container the path's extension names and the encoders for it; false with the reason.
bool ChooseEncoders(const std::string& path, Encoders& chosen, std::string& error) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::ranges::transform(extension, extension.begin(),
                         [](char c) { return static_cast<char>(std::tolower(c)); });
  const auto container = std::ranges::find_if(
      Containers(), [&](const Container& c) { return extension == c.Extension; });
  if (container == Containers().end()) {
    error = Quoted(path) + " is neither .mp4 nor .webm: no video format is known by its name";
    return false;
  }
  chosen.Format = &*container;
  // FindEncoder has already written the reason when it gives null.
  chosen.Video = FindEncoder(container->Video, *container, error);
  if (!chosen.Video) return false;
  chosen.Sound = FindEncoder(container->Sound, *container, error);
  return chosen.Sound != nullptr;
}

// One picture with the sound that goes along with it. A job with Last set carries neither and
// tells the encoder thread to drain and stop.
struct Job {
  std::vector<uint8_t> Pixels;
  std::vector<int16_t> Sound;
  bool Last = false;
};

}  // namespace

// The state of one video and the thread that encodes it. Open runs on the caller's thread and
// starts Run as its last step. From then until the thread is joined, the FFmpeg objects belong to
// Run alone; Close and the destructor touch them only after the join. Frames cross over through
// Queue, and errors come back through Failed and Error, all under Lock.
struct VideoEncoder {
  ~VideoEncoder();
  bool Open(const std::string& path, const VideoSettings& settings, std::string& error);
  bool OpenVideo(const AVCodec* codec, const VideoSettings& settings, std::string& error);
  bool OpenSound(const AVCodec* codec, std::string& error);
  // The encoder thread's loop.
  void Run();
  bool EncodeJob(const Job& job);
  bool EncodePicture(const uint8_t* pixels);
  bool EncodeSound(const int16_t* samples, int frames);
  bool SendSoundFrames(bool all);
  // Sends a frame (null to drain) and writes every packet the encoder gives back.
  bool Send(AVCodecContext* context, AVStream* stream, const AVFrame* frame);
  bool Fail(const std::string& what, int code);
  bool Close(std::string& error);
  void GiveUp();

  std::string Path;
  // The name written to until the video is complete; empty when there is no file to remove.
  std::string Temporary;
  std::string Codecs;
  VideoSettings Settings;
  // The encoded size, rounded down to even numbers. Settings keeps the size of the pictures handed
  // in, which the row stride needs.
  int32_t VideoWidth = 0;
  int32_t VideoHeight = 0;
  AVFormatContext* Format = nullptr;
  AVCodecContext* Video = nullptr;
  AVCodecContext* Sound = nullptr;
  AVStream* VideoStream = nullptr;
  AVStream* SoundStream = nullptr;
  SwsContext* Scaler = nullptr;
  SwrContext* Resampler = nullptr;
  AVAudioFifo* Fifo = nullptr;
  AVFrame* Picture = nullptr;
  AVFrame* SoundFrame = nullptr;
  AVPacket* Packet = nullptr;
  // The next picture's timestamp, in units of one frame.
  int64_t PicturesSent = 0;
  // The next sound frame's timestamp, in samples at the encoder's rate.
  int64_t SoundSent = 0;
  // Set only when Close has renamed the file; until then the destructor removes the temporary one.
  bool Finished = false;

  // Shared with the caller's thread.
  std::mutex Lock;
  // Serves both directions, a job added and room made in the queue, so each side waits with a
  // condition of its own.
  std::condition_variable Changed;
  std::deque<Job> Queue;
  // Used jobs kept for their buffers, so that a steady run need not allocate pixels for each
  // frame.
  std::vector<Job> Spare;
  bool Failed = false;
  std::string Error;
  std::thread Thread;
};

VideoEncoder::~VideoEncoder() {
  // Still joinable means Close was never called and the video is abandoned. Setting Failed makes
  // the thread pass over the waiting frames without encoding until it reaches the last job.
  if (Thread.joinable()) {
    {
      std::lock_guard guard(Lock);
      Failed = true;
      Job last;
      last.Last = true;
      Queue.push_back(std::move(last));
    }
    Changed.notify_all();
    Thread.join();
  }
  // The file is closed and removed before the rest is freed. Open may have stopped at any step, so
  // these pointers may be null, which the free calls used without a test accept.
  if (!Finished) GiveUp();
  av_packet_free(&Packet);
  av_frame_free(&SoundFrame);
  av_frame_free(&Picture);
  if (Fifo) av_audio_fifo_free(Fifo);
  swr_free(&Resampler);
  sws_freeContext(Scaler);
  avcodec_free_context(&Sound);
  avcodec_free_context(&Video);
  if (Format) {
    avio_closep(&Format->pb);
    avformat_free_context(Format);
  }
}

void VideoEncoder::GiveUp() {
  // avio_closep sets the pointer to null, so the destructor's second call does nothing. Closing
  // comes first because some systems refuse to remove an open file.
  if (Format) avio_closep(&Format->pb);
  if (!Temporary.empty()) {
    std::error_code ignored;
    std::filesystem::remove(Temporary, ignored);
  }
}

bool VideoEncoder::Fail(const std::string& what, int code) {
  std::lock_guard guard(Lock);
  // Only the first failure is kept, as later ones tend to follow from it. The result is always
  // false, so callers can return it directly.
  if (!Failed) {
    Failed = true;
    Error = what;
    if (code < 0) {
      Error += ": ";
      Error += AvErrorText(code);
    }
  }
  return false;
}

bool VideoEncoder::OpenVideo(const AVCodec* codec, const VideoSettings& settings,
                             std::string& error) {
  Video = avcodec_alloc_context3(codec);
  if (!Video) return false;
  Video->width = VideoWidth;
  Video->height = VideoHeight;
  // One tick is one frame, which is why EncodePicture can use a plain counter as the timestamp.
  Video->time_base = {1, settings.FrameRate};
  Video->framerate = {settings.FrameRate, 1};
  Video->pix_fmt = AV_PIX_FMT_YUV420P;
  // At most four seconds between key frames: 120 frames at 30 per second. Seeking has to start
  // from one of them.
  Video->gop_size = settings.FrameRate * 4;
  // 0 lets the encoder choose its number of threads.
  Video->thread_count = 0;
  const std::string name = codec->name;
  if (name == "libx264") {
    av_opt_set(Video->priv_data, "preset", "veryfast", 0);
    av_opt_set(Video->priv_data, "crf", "20", 0);
  } else if (name == "libvpx-vp9") {
    // Real time at its fastest, rows in parallel, quality held at a ceiling of bits.
    av_opt_set(Video->priv_data, "deadline", "realtime", 0);
    av_opt_set(Video->priv_data, "cpu-used", "8", 0);
    av_opt_set(Video->priv_data, "row-mt", "1", 0);
    av_opt_set(Video->priv_data, "crf", "30", 0);
    Video->bit_rate = 4000000;
  } else if (name == "libsvtav1") {
    av_opt_set(Video->priv_data, "preset", "12", 0);
  } else if (name == "libaom-av1") {
    av_opt_set(Video->priv_data, "usage", "realtime", 0);
    av_opt_set(Video->priv_data, "cpu-used", "8", 0);
  }
  // Has to be set before the encoder is opened. Formats such as MP4 keep the codec's headers once
  // in the file, not in the packets.
  if (Format->oformat->flags & AVFMT_GLOBALHEADER) Video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  int status = avcodec_open2(Video, codec, nullptr);
  if (status < 0) {
    error = "cannot open the video encoder " + name + ": " + AvErrorText(status);
    return false;
  }
  VideoStream = avformat_new_stream(Format, nullptr);
  if (!VideoStream) return false;
  VideoStream->time_base = Video->time_base;
  VideoStream->avg_frame_rate = Video->framerate;
  // Copied after opening, since the encoder fills in its headers only then.
  avcodec_parameters_from_context(VideoStream->codecpar, Video);

  Picture = av_frame_alloc();
  if (!Picture) return false;
  Picture->format = Video->pix_fmt;
  Picture->width = VideoWidth;
  Picture->height = VideoHeight;
  if (av_frame_get_buffer(Picture, 0) < 0) return false;
  // The colour conversion in slices on both cores.
  Scaler = sws_alloc_context();
  if (!Scaler) return false;
  av_opt_set_int(Scaler, "srcw", VideoWidth, 0);
  av_opt_set_int(Scaler, "srch", VideoHeight, 0);
  // Four bytes a pixel: blue, green, red and one that is ignored. Source and target have the same
  // size, so only the colours are converted.
  av_opt_set_int(Scaler, "src_format", AV_PIX_FMT_BGR0, 0);
  av_opt_set_int(Scaler, "dstw", VideoWidth, 0);
  av_opt_set_int(Scaler, "dsth", VideoHeight, 0);
  av_opt_set_int(Scaler, "dst_format", AV_PIX_FMT_YUV420P, 0);
  av_opt_set_int(Scaler, "sws_flags", SWS_BILINEAR, 0);
  av_opt_set_int(Scaler, "threads", 2, 0);
  status = sws_init_context(Scaler, nullptr, nullptr);
  if (status < 0) {
    error = "cannot convert the pictures' colours: " + AvErrorText(status);
    return false;
  }
  return true;
}

bool VideoEncoder::OpenSound(const AVCodec* codec, std::string& error) {
  Sound = avcodec_alloc_context3(codec);
  if (!Sound) return false;
  Sound->sample_rate = SoundRate(codec);
  // The encoder's first listed sample format, or planar float when it lists none; the resampler
  // below is set to deliver it.
  Sound->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  av_channel_layout_copy(&Sound->ch_layout, &stereo);
  Sound->time_base = {1, Sound->sample_rate};
  Sound->bit_rate = 128000;
  if (Format->oformat->flags & AVFMT_GLOBALHEADER) Sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  int status = avcodec_open2(Sound, codec, nullptr);
  if (status < 0) {
    error = "cannot open the sound encoder ";
    error += codec->name;
    error += ": " + AvErrorText(status);
    return false;
  }
  SoundStream = avformat_new_stream(Format, nullptr);
  if (!SoundStream) return false;
  SoundStream->time_base = Sound->time_base;
  avcodec_parameters_from_context(SoundStream->codecpar, Sound);

  // The output side comes first: the encoder's layout, format and rate, then the 16-bit stereo at
  // kVideoSoundRate that is put in.
  status = swr_alloc_set_opts2(&Resampler, &Sound->ch_layout, Sound->sample_fmt, Sound->sample_rate,
                               &stereo, AV_SAMPLE_FMT_S16, kVideoSoundRate, 0, nullptr);
  if (status >= 0) status = swr_init(Resampler);
  if (status < 0) {
    error = "cannot convert the sound: " + AvErrorText(status);
    return false;
  }
  // A frame size of 0 means the encoder takes any number of samples; 1024 is then used as the
  // piece. The fifo's size is only a start, as writing enlarges it when needed.
  const int frameSize = Sound->frame_size > 0 ? Sound->frame_size : 1024;
  Fifo = av_audio_fifo_alloc(Sound->sample_fmt, 2, frameSize * 4);
  SoundFrame = av_frame_alloc();
  if (!Fifo || !SoundFrame) return false;
  return true;
}

bool VideoEncoder::Open(const std::string& path, const VideoSettings& settings,
                        std::string& error) {
  Path = path;
  Settings = settings;
  Encoders chosen;
  if (!ChooseEncoders(path, chosen, error)) return false;
  const Container* container = chosen.Format;
  const AVCodec* videoCodec = chosen.Video;
  const AVCodec* soundCodec = chosen.Sound;
  Codecs = videoCodec->name;
  Codecs += "+";
  Codecs += soundCodec->name;
  // Clearing the lowest bit makes the size even, 641 to 640, because YUV 4:2:0 stores one colour
  // sample for each 2 by 2 pixels.
  VideoWidth = settings.Width & ~1;
  VideoHeight = settings.Height & ~1;

  // Unnamed until complete: beside the file, so the last step is a rename in one folder.
  Temporary = path + ".part";
  const std::string failure = "cannot write " + Quoted(path);
  // The muxer is named outright, since FFmpeg could not guess it from a name ending in ".part".
  if (avformat_alloc_output_context2(&Format, nullptr, container->Muxer, Temporary.c_str()) < 0 ||
      !Format) {
    error = failure;
    return false;
  }
  const std::string outOfMemory = "out of memory for the video";
  if (!OpenVideo(videoCodec, settings, error) || !OpenSound(soundCodec, error)) {
    // OpenVideo and OpenSound return false without a text when an allocation fails, so an empty
    // error is read as lack of memory. This needs `error` to be empty on entry, which Create sees
    // to.
    if (error.empty()) error = outOfMemory;
    return false;
  }
  Packet = av_packet_alloc();
  if (!Packet) {
    error = outOfMemory;
    return false;
  }
  // The file is made only after both encoders have opened, so an encoder that refuses leaves
  // nothing on the disk.
  int status = avio_open(&Format->pb, Temporary.c_str(), AVIO_FLAG_WRITE);
  if (status < 0) {
    Temporary.clear();  // nothing was made
    error = failure + ": " + AvErrorText(status);
    return false;
  }
  // May change the streams' time bases, so timestamps are rescaled packet by packet in Send and
  // not fixed beforehand.
  status = avformat_write_header(Format, nullptr);
  if (status < 0) {
    error = failure + ": " + AvErrorText(status);
    return false;
  }
  // Last, because the thread uses everything set up above without a lock.
  Thread = std::thread([this] { Run(); });
  return true;
}

bool VideoEncoder::Send(AVCodecContext* context, AVStream* stream, const AVFrame* frame) {
  int status = avcodec_send_frame(context, frame);
  if (status < 0) return Fail("cannot encode the video", status);
  for (;;) {
    status = avcodec_receive_packet(context, Packet);
    // EAGAIN means the encoder wants more input before it gives another packet, EOF that it is
    // fully drained. Both are normal ends of the loop.
    if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return true;
    if (status < 0) return Fail("cannot encode the video", status);
    // From the encoder's ticks to the stream's: picture 3 at 1/30 s becomes 1536 in a stream that
    // counts in 1/15360 s.
    av_packet_rescale_ts(Packet, context->time_base, stream->time_base);
    Packet->stream_index = stream->index;
    // Takes over the packet's data and leaves Packet blank for the next round. It may hold packets
    // back to put sound and pictures in order of time.
    status = av_interleaved_write_frame(Format, Packet);
    if (status < 0) return Fail("cannot write " + Quoted(Path), status);
  }
}

bool VideoEncoder::EncodePicture(const uint8_t* pixels) {
  // The encoder may still hold the previous picture's buffer; this gives a fresh one in that case
  // instead of overwriting it.
  if (av_frame_make_writable(Picture) < 0) return Fail("out of memory for the video", -1);
  // Rows bottom-up: the top row is the last, and the stride runs backwards.
  const int stride = Settings.Width * 4;
  // For 640 by 480 the stride is 2560 and the top row starts at byte 479 * 2560 = 1226240. With an
  // odd height the bottom row of the picture, first in memory, is left out.
  const uint8_t* top = pixels + static_cast<size_t>(Settings.Height - 1) * stride;
  const uint8_t* const source[1] = {top};
  const int strides[1] = {-stride};
  sws_scale(Scaler, source, strides, 0, VideoHeight, Picture->data, Picture->linesize);
  Picture->pts = PicturesSent++;
  return Send(Video, VideoStream, Picture);
}

// Sends whole encoder frames from the fifo; `all` sends the rest as a last, shorter one.
bool VideoEncoder::SendSoundFrames(bool all) {
  const int frameSize = Sound->frame_size > 0 ? Sound->frame_size : 1024;
  // With frames of 1024 and 735 samples arriving at a time, the first 735 wait; the next make
  // 1470, of which 1024 are sent and 446 stay.
  while (av_audio_fifo_size(Fifo) >= frameSize || (all && av_audio_fifo_size(Fifo) > 0)) {
    const int n = std::min(frameSize, av_audio_fifo_size(Fifo));
    // The encoder may keep the last buffer, so each frame gets a new one. The call also resets the
    // fields, which is why they are all set again.
    av_frame_unref(SoundFrame);
    SoundFrame->nb_samples = n;
    SoundFrame->format = Sound->sample_fmt;
    SoundFrame->sample_rate = Sound->sample_rate;
    av_channel_layout_copy(&SoundFrame->ch_layout, &Sound->ch_layout);
    if (av_frame_get_buffer(SoundFrame, 0) < 0) return Fail("out of memory for the sound", -1);
    av_audio_fifo_read(Fifo, reinterpret_cast<void**>(SoundFrame->data), n);
    // The time of the frame's first sample, so the counter grows only afterwards.
    SoundFrame->pts = SoundSent;
    SoundSent += n;
    if (!Send(Sound, SoundStream, SoundFrame)) return false;
  }
  return true;
}

bool VideoEncoder::EncodeSound(const int16_t* samples, int frames) {
  // Null samples drain what the resampler still holds.
  const int room = swr_get_out_samples(Resampler, frames);
  if (room < 0) return Fail("cannot convert the sound", room);
  // Planar formats use both pointers, interleaved ones only the first.
  std::vector<uint8_t*> planes(2, nullptr);
  // `room` is an upper bound and can be 0 when nothing is held back, but a buffer of no samples
  // cannot be allocated, hence at least 1.
  if (av_samples_alloc(planes.data(), nullptr, 2, std::max(room, 1), Sound->sample_fmt, 0) < 0) {
    return Fail("out of memory for the sound", -1);
  }
  const uint8_t* input = reinterpret_cast<const uint8_t*>(samples);
  const int made = swr_convert(Resampler, planes.data(), room, samples ? &input : nullptr, frames);
  // A negative result of the conversion is passed through, so the one check below covers both
  // calls.
  const int written =
      made > 0 ? av_audio_fifo_write(Fifo, reinterpret_cast<void**>(planes.data()), made) : made;
  // Both planes lie in one block, so freeing the first pointer frees them all.
  av_freep(planes.data());
  if (written < 0) return Fail("cannot convert the sound", written);
  return SendSoundFrames(false);
}

bool VideoEncoder::EncodeJob(const Job& job) {
  // The picture goes first, and its failure skips the sound. Left and right samples alternate, so
  // 1470 values are 735 sound frames.
  return EncodePicture(job.Pixels.data()) &&
         EncodeSound(job.Sound.data(), static_cast<int>(job.Sound.size() / 2));
}

void VideoEncoder::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock guard(Lock);
      Changed.wait(guard, [this] { return !Queue.empty(); });
      // The job is moved out under the lock but encoded without it, so the caller can go on adding
      // frames meanwhile.
      job = std::move(Queue.front());
      Queue.pop_front();
    }
    // Wakes an AddFrame that waits for room in the queue.
    Changed.notify_all();
    bool failed;
    {
      std::lock_guard guard(Lock);
      failed = Failed;
    }
    if (job.Last) {
      // The order matters: first the resampler's remainder, then the fifo's last short frame, and
      // only then the null frame that drains the sound encoder, which takes no more input
      // afterwards. The video encoder is drained last.
      if (!failed && EncodeSound(nullptr, 0) && SendSoundFrames(true) &&
          Send(Sound, SoundStream, nullptr)) {
        Send(Video, VideoStream, nullptr);
      }
      return;
    }
    // After a failure jobs are still taken off the queue, only not encoded; otherwise AddFrame
    // would wait forever on a full queue.
    if (!failed) EncodeJob(job);
    {
      std::lock_guard guard(Lock);
      if (Spare.size() < kQueuedFrames) Spare.push_back(std::move(job));
    }
  }
}

// To be called once, as it joins the thread. On failure the temporary file stays until the
// destructor removes it.
bool VideoEncoder::Close(std::string& error) {
  {
    std::lock_guard guard(Lock);
    Job last;
    last.Last = true;
    Queue.push_back(std::move(last));
  }
  Changed.notify_all();
  Thread.join();
  bool ok;
  {
    std::lock_guard guard(Lock);
    ok = !Failed;
    error = Error;
  }
  if (ok) {
    // Each step runs only if those before it worked. The trailer completes the file's index and
    // needs all packets written, hence after the join.
    const int status = av_write_trailer(Format);
    if (status < 0) {
      ok = false;
      error = "cannot write " + Quoted(Path) + ": " + AvErrorText(status);
    }
  }
  if (ok) {
    // Closing writes out what is still buffered, so a full disk may show only here.
    const int status = avio_closep(&Format->pb);
    if (status < 0) {
      ok = false;
      error = "cannot write " + Quoted(Path) + ": " + AvErrorText(status);
    }
  }
  if (ok) {
    std::error_code why;
    // A file already at Path stays untouched up to this point and is replaced in one step.
    std::filesystem::rename(Temporary, Path, why);
    if (why) {
      ok = false;
      error = "cannot write " + Quoted(Path) + ": " + why.message();
    }
  }
  if (!ok) return false;
  Finished = true;
  return true;
}

// Looks only at the name and the encoders present; whether the folder can be written to shows in
// Create.
bool VideoWriter::CanWrite(const std::string& path, std::string& error) {
  Encoders chosen;
  return ChooseEncoders(path, chosen, error);
}

std::unique_ptr<VideoWriter> VideoWriter::Create(const std::string& path,
                                                 const VideoSettings& settings,
                                                 std::string& error) {
  error.clear();
  // The libraries report failures through the errors returned; their chatter stays out of the way.
  av_log_set_level(AV_LOG_ERROR);
  auto encoder = std::make_unique<VideoEncoder>();
  // On failure the encoder is destroyed on return, which frees what was opened and removes the
  // temporary file.
  if (!encoder->Open(path, settings, error)) return nullptr;
  return std::unique_ptr<VideoWriter>(new VideoWriter(std::move(encoder)));
}

VideoWriter::VideoWriter(std::unique_ptr<VideoEncoder> encoder) : encoder_(std::move(encoder)) {}

// Defined here because the unique_ptr can destroy a VideoEncoder only where its full definition is
// known.
VideoWriter::~VideoWriter() = default;

const std::string& VideoWriter::Codecs() const {
  return encoder_->Codecs;
}

// `pixels` must hold Width * Height * 4 bytes for the size given in the settings. Both spans are
// copied, so the caller may reuse its buffers at once.
bool VideoWriter::AddFrame(std::span<const uint8_t> pixels, std::span<const int16_t> sound) {
  VideoEncoder& e = *encoder_;
  Job job;
  {
    std::unique_lock guard(e.Lock);
    // Blocks while four frames are waiting, which keeps a fast caller from filling the memory with
    // pictures.
    e.Changed.wait(guard, [&e] { return e.Queue.size() < kQueuedFrames; });
    // Encoding runs behind, so a failure shows at a later frame than the one that caused it. The
    // reason comes from Finish.
    if (e.Failed) return false;
    if (!e.Spare.empty()) {
      job = std::move(e.Spare.back());
      e.Spare.pop_back();
    }
  }
  // Copied outside the lock so the encoder thread is not held up. Assigning into a spare job
  // reuses its memory.
  job.Pixels.assign(pixels.begin(), pixels.end());
  job.Sound.assign(sound.begin(), sound.end());
  {
    std::lock_guard guard(e.Lock);
    e.Queue.push_back(std::move(job));
  }
  e.Changed.notify_all();
  return true;
}

bool VideoWriter::Finish(std::string& error) {
  return encoder_->Close(error);
}

}  // namespace vnr5
