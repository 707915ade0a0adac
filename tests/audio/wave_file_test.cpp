/*
 * Checks the WAV writer byte by byte: the 44-byte header alone, then a small file read back whole,
 * and last the error text when the target folder is missing.
 */
#include "audio/wave_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "support/temp_folder.h"

namespace vnr5 {
namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WaveFile, HeaderDescribesStereo16BitAt22050) {
  // Sizes are little-endian: 66 frames x 4 bytes = 264 (0x108) of data, and 36 more make the RIFF
  // size 300 (0x12C). The byte rate is 22050 x 4 = 88200 (0x15888).
  const std::vector<uint8_t> expected = {'R',  'I',  'F', 'F', 0x2C, 0x01, 0, 0, 'W', 'A', 'V', 'E',
                                         'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   2,   0,
                                         0x22, 0x56, 0,   0,   0x88, 0x58, 1, 0, 4,   0,   16,  0,
                                         'd',  'a',  't', 'a', 0x08, 0x01, 0, 0};
  const auto header = WaveHeader(66);
  EXPECT_EQ(std::vector<uint8_t>(header.begin(), header.end()), expected);
}

TEST(WaveFile, FramesFollowTheHeaderLeftFirst) {
  testing::TempFolder folder;
  const std::string path = folder.File("t.wav");
  std::string error;
  const std::vector<StereoFrame> frames = {{1, -1}, {-32767, 258}};
  ASSERT_TRUE(WriteWaveFile(path, frames, error)) << error;
  const auto bytes = ReadAll(path);
  ASSERT_EQ(bytes.size(), 52u);
  EXPECT_EQ(bytes[40], 8);
  const std::vector<uint8_t> data(bytes.begin() + 44, bytes.end());
  // Each sample is stored low byte first: -32767 is 0x8001 and becomes 01 80, 258 is 0x0102 and
  // becomes 02 01.
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 0, 0xFF, 0xFF, 0x01, 0x80, 0x02, 0x01}));
}

TEST(WaveFile, MissingFolderGivesTheSystemsError) {
  testing::TempFolder folder;
  std::string error;
  // The writer does not create the folder m itself.
  EXPECT_FALSE(WriteWaveFile(folder.File("m/snd.wav"), {}, error));
  EXPECT_NE(error.find("m/snd.wav: No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace vnr5
