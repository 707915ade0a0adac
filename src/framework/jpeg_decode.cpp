// JPEG decoding through libjpeg-turbo. libjpeg reports fatal errors by calling error_exit, whose
// default ends the program; ours jumps back here instead, and corrupt-data warnings (a truncated
// file among them) are treated as errors too, so a broken file never yields a half-grey picture.
#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "framework/picture_codecs.h"

namespace vnr5 {

namespace {

// Everything the jump crosses is plain C data: nothing with a destructor lives between a setjmp
// below and the longjmp in the handlers.
struct JpegJob {
  jpeg_decompress_struct Info;
  jpeg_error_mgr Errors;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Abort(j_common_ptr info) {
  // Info is the first member of the job, so the job starts at the same address.
  auto* job = reinterpret_cast<JpegJob*>(info);
  (*info->err->format_message)(info, job->Message);
  std::longjmp(job->Jump, 1);
}

void Warn(j_common_ptr info, int level) {
  // Level -1 is a warning about corrupt or missing data; higher levels are trace messages.
  if (level < 0) Abort(info);
}

// The parts that may jump own no C++ objects. Each sets its own jump target; on a jump the
// decompressor is destroyed and false returned.
bool ReadHeader(JpegJob& job, const uint8_t* data, std::size_t size) {
  job.Info.err = jpeg_std_error(&job.Errors);
  job.Errors.error_exit = Abort;
  job.Errors.emit_message = Warn;
  job.Message[0] = '\0';
  if (setjmp(job.Jump) != 0) {
    jpeg_destroy_decompress(&job.Info);
    return false;
  }
  jpeg_create_decompress(&job.Info);
  jpeg_mem_src(&job.Info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&job.Info, TRUE);
  return true;
}

// `picture` lives in the caller's frame, so a jump leaves it in a valid (if partly filled) state
// that the caller clears.
bool ReadPixels(JpegJob& job, DecodedPicture& picture) {
  if (setjmp(job.Jump) != 0) {
    jpeg_destroy_decompress(&job.Info);
    return false;
  }
  job.Info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&job.Info);
  const auto width = static_cast<std::size_t>(job.Info.output_width);
  const auto height = static_cast<std::size_t>(job.Info.output_height);
  picture.Width = static_cast<int32_t>(width);
  picture.Height = static_cast<int32_t>(height);
  picture.Pixels.assign(width * height * 4, 0);
  // One scan line in libjpeg's own pool, released with the decompressor.
  JSAMPARRAY line =
      (*job.Info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&job.Info), JPOOL_IMAGE,
                                    static_cast<JDIMENSION>(width * 3), 1);
  while (job.Info.output_scanline < job.Info.output_height) {
    // Scan lines come top row first; the picture is stored bottom row first.
    const std::size_t row = height - 1 - job.Info.output_scanline;
    if (jpeg_read_scanlines(&job.Info, line, 1) != 1) {
      std::snprintf(job.Message, sizeof job.Message, "no data for row %zu", row);
      jpeg_destroy_decompress(&job.Info);
      return false;
    }
    uint8_t* out = picture.Pixels.data() + row * width * 4;
    for (std::size_t x = 0; x < width; ++x, out += 4) {
      out[0] = line[0][x * 3 + 2];
      out[1] = line[0][x * 3 + 1];
      out[2] = line[0][x * 3];
    }
  }
  jpeg_finish_decompress(&job.Info);
  jpeg_destroy_decompress(&job.Info);
  return true;
}

// Whether what follows the header can hold the declared picture. Huffman coding spends at least
// one bit on every 8 x 8 block of the full-resolution component; arithmetic coding has no such
// floor, so those files are held by the size cap alone.
bool EnoughData(const JpegJob& job, std::string& error) {
  if (job.Info.arith_code) return true;
  const int64_t blocks = int64_t{job.Info.image_width / 8} * (job.Info.image_height / 8);
  const int64_t needed = (blocks + 7) / 8;
  const auto left = static_cast<int64_t>(job.Info.src->bytes_in_buffer);
  if (left >= needed) return true;
  error = "the file is too short for a picture of " + std::to_string(job.Info.image_width) + " x " +
          std::to_string(job.Info.image_height) + " (" + std::to_string(left) +
          " bytes left, at least " + std::to_string(needed) + " needed)";
  return false;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, std::size_t size, DecodedPicture& picture,
                std::string& error) {
  picture = DecodedPicture{};
  JpegJob job{};
  if (size == 0) {
    error = "JPEG: empty file";
    return false;
  }
  if (!ReadHeader(job, data, size)) {
    error = std::string("JPEG: ") + job.Message;
    return false;
  }
  // Judged after the header and before the output is allocated.
  std::string why;
  if (!PictureSizeAllowed(job.Info.image_width, job.Info.image_height, why) ||
      !EnoughData(job, why)) {
    jpeg_destroy_decompress(&job.Info);
    error = "JPEG: " + why;
    return false;
  }
  if (!ReadPixels(job, picture)) {
    picture = DecodedPicture{};
    error = std::string("JPEG: ") + job.Message;
    return false;
  }
  return true;
}

}  // namespace vnr5
