// Writing wave files, little-endian whatever the host.
#include "audio/wave_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/file_handle.h"
#include "framework/numbers.h"

namespace vnr5 {

namespace {

// Takes only four-character literals: the fifth array element is the terminating zero, which is
// not copied.
void PutTag(uint8_t* at, const char (&tag)[5]) {
  std::memcpy(at, tag, 4);
}

void PutUInt16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

// The cast keeps the bit pattern, so sizes above INT32_MAX are still stored correctly.
void PutUInt32(uint8_t* at, uint32_t value) {
  StoreInt32LE(at, static_cast<int32_t>(value));
}

}  // namespace

// The byte count is 32-bit and would wrap for too many frames, so WriteWaveFile checks the limit
// before calling this.
std::array<uint8_t, kWaveHeaderSize> WaveHeader(uint32_t frameCount) {
  const uint32_t dataBytes = frameCount * kSoundBytesPerFrame;
  std::array<uint8_t, kWaveHeaderSize> h{};
  PutTag(&h[0], "RIFF");
  // The RIFF size leaves out the tag and the size field itself, 44 - 8 = 36: one second, 22050
  // frames, gives 88200 data bytes and 88236 here.
  PutUInt32(&h[4], 36 + dataBytes);
  PutTag(&h[8], "WAVE");
  PutTag(&h[12], "fmt ");
  PutUInt32(&h[16], 16);
  PutUInt16(&h[20], 1);  // PCM
  PutUInt16(&h[22], 2);  // channels
  PutUInt32(&h[24], kSoundFrameRate);
  PutUInt32(&h[28], kSoundFrameRate * kSoundBytesPerFrame);
  PutUInt16(&h[32], kSoundBytesPerFrame);
  PutUInt16(&h[34], 16);  // bits per sample
  PutTag(&h[36], "data");
  PutUInt32(&h[40], dataBytes);
  return h;
}

bool WriteWaveFile(const std::string& path, std::span<const StereoFrame> frames,
                   std::string& error) {
  // The RIFF sizes are 32-bit.
  if (frames.size() > (UINT32_MAX - 36) / kSoundBytesPerFrame) {
    error = path + ": " + std::strerror(EFBIG);
    return false;
  }
  std::vector<uint8_t> bytes(kWaveHeaderSize + frames.size() * kSoundBytesPerFrame);
  const auto header = WaveHeader(static_cast<uint32_t>(frames.size()));
  std::memcpy(bytes.data(), header.data(), header.size());
  uint8_t* at = bytes.data() + kWaveHeaderSize;
  for (const StereoFrame& frame : frames) {
    PutUInt16(at, static_cast<uint16_t>(frame.Left));
    PutUInt16(at + 2, static_cast<uint16_t>(frame.Right));
    at += kSoundBytesPerFrame;
  }
  // Cleared so that an error left by an earlier call is not reported; if nothing sets it, the
  // message falls back to EIO.
  errno = 0;
  FileHandle file = OpenFile(path, "wb");
  bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // CloseFile stands first so that it runs even after a failed write; buffered bytes may fail only
  // on closing.
  written = CloseFile(file) && written;
  if (!written) error = path + ": " + std::strerror(errno != 0 ? errno : EIO);
  return written;
}

}  // namespace vnr5
