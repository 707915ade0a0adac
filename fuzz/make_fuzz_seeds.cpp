// make_fuzz_seeds: writes the fuzz targets' starting corpora from files the game's own code
// writes (the data generator's models and pictures, saved tables and lists, stacks and charts),
// each with near misses: cut short, a count bumped, a size field changed. Also writes a folder of
// small textures under the names the game's models list, for the model target to run in.
//   make_fuzz_seeds <folder>   writes <folder>/corpus/<target>/ and <folder>/textures/
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "documents/drawing_documents.h"
#include "framework/bitmap.h"
#include "framework/hard_stack.h"
#include "framework/numbers.h"
#include "game_data.h"
#include "game_files.h"
#include "input/bindings.h"
#include "model_format.h"
#include "picture_files.h"
#include "records/championship_table.h"
#include "records/game_list.h"
#include "records/password.h"
#include "shell/replay_file.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace vnr5::data {
namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers cannot tell a
// missing file from an empty one.
Bytes ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Does not return, so callers go on without a return statement of their own. The scratch folder is
// left behind, and the next run into the same output folder clears it.
void Fail(const std::string& why) {
  std::fprintf(stderr, "make_fuzz_seeds: %s\n", why.c_str());
  std::exit(1);
}

// A corpus folder being filled: every seed by name, with its near misses.
class Corpus {
 public:
  // Makes the folder with its parents, so Add can open files at once. The object holds only a
  // path: the seed functions take it by value and a copy still fills the same folder.
  explicit Corpus(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

  // A second seed of the same name replaces the first, so names and suffixes must differ within
  // one corpus.
  void Add(const std::string& name, const Bytes& bytes) {
    std::ofstream file(folder_ / name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) Fail("cannot write " + (folder_ / name).string());
  }
  // The bytes follow the string's length, not a terminator, so zero bytes inside the text are
  // kept. The UTF-16 and command line seeds depend on that.
  void AddText(const std::string& name, const std::string& text) {
    Add(name, Bytes(text.begin(), text.end()));
  }
  // The file, and it cut to its half and short of its last byte.
  void AddWithCuts(const std::string& name, const Bytes& bytes) {
    Add(name, bytes);
    // An empty or one-byte file has no cut worth keeping. Five bytes give a .half of two bytes and
    // a .short of four.
    if (bytes.size() < 2) return;
    Add(name + ".half", Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2));
    Add(name + ".short", Bytes(bytes.begin(), bytes.end() - 1));
  }
  // The file with the number of `width` bytes at `at` (little- or big-endian) set to `value`.
  void AddChanged(const std::string& name, Bytes bytes, std::size_t at, int width, bool bigEndian,
                  uint32_t value) {
    // A number that does not lie wholly inside the file gives no seed at all, without a message,
    // so short files simply yield fewer variants. The bytes come in by value, which lets the
    // caller derive every variant from the same untouched file.
    if (at + width > bytes.size()) return;
    for (int i = 0; i < width; ++i) {
      // The shift picks which byte of the value goes to position i. With width 2 and value 0x1234,
      // little-endian shifts 0 then 8 store 34 12, and big-endian shifts 8 then 0 store 12 34.
      // Bytes of the value above the width are dropped.
      const int shift = 8 * (bigEndian ? width - 1 - i : i);
      bytes[at + i] = static_cast<uint8_t>(value >> shift);
    }
    Add(name, bytes);
  }
  // The same with the number read there and `delta` added.
  void AddBumped(const std::string& name, const Bytes& bytes, std::size_t at, int width,
                 bool bigEndian, int32_t delta) {
    // AddChanged makes the same check, but the old number is read here first, so the bounds must
    // hold before the loop.
    if (at + width > bytes.size()) return;
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
      const int shift = 8 * (bigEndian ? width - 1 - i : i);
      // The byte is widened to unsigned before the shift, since a promoted int would have bit 7 of
      // the top byte moved into its sign bit.
      value |= uint32_t{bytes[at + i]} << shift;
    }
    // Unsigned addition makes a negative delta subtract by wrapping round, and a carry beyond the
    // width is lost: a one-byte 255 bumped by 1 is stored as 0.
    AddChanged(name, bytes, at, width, bigEndian, value + static_cast<uint32_t>(delta));
  }

 private:
  fs::path folder_;
};

Picture SmallPicture(int width, int height) {
  return Paint(width, height, 1, [](float x, float y) { return Rgb{x / 8, y / 8, 0.5f}; });
}

IndexedPicture SmallIndexedPicture(int width, int height) {
  IndexedPicture picture;
  picture.Width = width;
  picture.Height = height;
  // The indices run 0 to 6 and start over. At width 7 every row is the same; at width 4 the rows
  // start with 0, 4, 1 and 5. All 256 palette entries are filled although only seven are used.
  for (int i = 0; i < width * height; ++i) picture.Indices.push_back(static_cast<uint8_t>(i % 7));
  for (int i = 0; i < 256; ++i) picture.Palette[i] = Rgb{i / 255.0f, 1 - i / 255.0f, 0.25f};
  return picture;
}

// Writes a picture with `write` into the scratch folder and returns the file's bytes.
template <typename Write>
Bytes Written(const fs::path& scratch, const std::string& name, Write write) {
  // The writer gets a path and an error text and returns false on failure, which ends the program.
  // It must have closed the file by the time it returns, because the bytes are read back from disk
  // straight away.
  std::string error;
  if (!write((scratch / name).string(), error)) Fail(error);
  return ReadBytes(scratch / name);
}

void BmpSeeds(const fs::path& scratch, const fs::path& data, Corpus corpus) {
  std::vector<std::pair<std::string, Bytes>> files;
  files.emplace_back("small24.bmp", Written(scratch, "small24.bmp", [](auto path, auto& error) {
                       return WriteBmp(SmallPicture(8, 3), path, error);
                     }));
  // These two go through Bitmap's own saving instead of WriteBmp, so the corpus holds the output
  // of both writers: fast24.bmp and fast32.bmp.
  for (int bytesPerPixel : {3, 4}) {
    Bitmap picture(BitmapGroup::Document);
    picture.Init(6, 4, bytesPerPixel);
    picture.FillRect(1, 1, 3, 2, 0x123456);
    const std::string name = "fast" + std::to_string(bytesPerPixel * 8) + ".bmp";
    if (!picture.SaveToFile((scratch / name).string())) Fail("cannot save " + name);
    files.emplace_back(name, ReadBytes(scratch / name));
  }
  files.emplace_back(kMedalFile, ReadBytes(data / kMedalFile));
  for (const auto& [name, bytes] : files) {
    corpus.AddWithCuts(name, bytes);
    // The offsets are those of the BMP headers: where the pixels start at 10, the info header's
    // size at 14, width at 18, height at 22, bits per pixel at 28 and compression at 30. Each seed
    // changes one field and leaves the rest of the file as it was.
    corpus.AddBumped(name + ".offset", bytes, 10, 4, false, 7);
    corpus.AddBumped(name + ".header", bytes, 14, 4, false, 4);
    corpus.AddBumped(name + ".width", bytes, 18, 4, false, 1);
    // A negative height means rows stored from the top down. Minus 3 fits the three rows of
    // small24.bmp, so that seed is still a consistent picture.
    corpus.AddChanged(name + ".topdown", bytes, 22, 4, false, static_cast<uint32_t>(-3));
    // The header now promises far more rows than are stored: for small24.bmp, 100000 rows of 24
    // bytes, or 2,400,000 bytes.
    corpus.AddChanged(name + ".huge", bytes, 22, 4, false, 100000);
    corpus.AddChanged(name + ".bits16", bytes, 28, 2, false, 16);
    corpus.AddChanged(name + ".bits8", bytes, 28, 2, false, 8);
    // Compression 3 announces colour masks, but none are inserted, so a reader looking for them
    // meets whatever bytes already stand there.
    corpus.AddChanged(name + ".fields", bytes, 30, 4, false, 3);
  }
}

// Where the first image descriptor of a GIF starts, or 0: after the screen and its colour
// table, past any extensions.
std::size_t GifFrameAt(const Bytes& gif) {
  // The signature and the screen descriptor take 13 bytes together. No image descriptor can start
  // before that, which is why 0 is free to mean none was found.
  if (gif.size() < 13) return 0;
  std::size_t at = 13;
  // The high bit of the flags says a colour table follows, and the low three bits n give it
  // 2^(n+1) entries of three bytes. With n = 2 that is 3 << 3 = 24 bytes, so the search goes on at
  // 37.
  if (gif[10] & 0x80) at += 3u << ((gif[10] & 7) + 1);
  while (at < gif.size() && gif[at] == 0x21) {
    // Steps over the introducer and the label to the first sub-block. Each sub-block is a length
    // byte and that many bytes, and a zero length ends the chain. For 21 F9 04, four data bytes
    // and 00, the steps are 2, 5 and 1, eight in all.
    at += 2;
    while (at < gif.size() && gif[at] != 0) at += gif[at] + 1u;
    ++at;
  }
  return at < gif.size() && gif[at] == 0x2C ? at : 0;
}

void GifSeeds(const fs::path& scratch, const fs::path& data, Corpus corpus) {
  const std::vector<std::pair<std::string, Bytes>> files = {
      {"small.gif", Written(scratch, "small.gif",
                            [](auto path, auto& error) {
                              return WriteGif(SmallIndexedPicture(7, 5), path, error);
                            })},
      {kEnemyHullTexture, ReadBytes(data / kEnemyHullTexture)},
  };
  for (const auto& [name, bytes] : files) {
    corpus.AddWithCuts(name, bytes);
    corpus.AddBumped(name + ".screen", bytes, 6, 2, false, 1);
    // Four bytes from offset 6 cover the screen's width and height at once: 0x10001000 makes both
    // 4096, and the next seed makes both zero.
    corpus.AddChanged(name + ".largest", bytes, 6, 4, false, 0x10001000);
    corpus.AddChanged(name + ".noscreen", bytes, 6, 4, false, 0);
    const std::size_t frame = GifFrameAt(bytes);
    // Without an image descriptor there is nothing to patch below, and offsets counted from 0
    // would hit the signature and the screen fields instead.
    if (frame == 0) continue;
    // Within the descriptor, left is at 1, top at 3, width at 5, height at 7 and the flags at 9.
    // The .pixel seed claims a frame of 1 by 1 while the compressed data still holds the whole
    // picture.
    corpus.AddBumped(name + ".left", bytes, frame + 1, 2, false, 3);
    corpus.AddBumped(name + ".width", bytes, frame + 5, 2, false, 1);
    corpus.AddChanged(name + ".pixel", bytes, frame + 5, 4, false, 0x00010001);
    // Only the interlace bit is set. The other flags are kept, since they tell whether a local
    // colour table follows and how large it is.
    corpus.AddChanged(name + ".interlaced", bytes, frame + 9, 1, false, bytes[frame + 9] | 0x40);
  }
}

// Where the first frame header (SOF0 to SOF2) of a JPEG starts, or 0.
std::size_t JpegFrameAt(const Bytes& jpeg) {
  // Starts after the two-byte start marker and looks at each position in turn, without following
  // segment lengths. The bound keeps at + 8, the last byte of the width, inside the file for
  // whatever position is returned.
  for (std::size_t at = 2; at + 9 < jpeg.size(); ++at) {
    if (jpeg[at] == 0xFF && jpeg[at + 1] >= 0xC0 && jpeg[at + 1] <= 0xC2) return at;
  }
  return 0;
}

void JpegSeeds(const fs::path& scratch, const fs::path& data, Corpus corpus) {
  const std::vector<std::pair<std::string, Bytes>> files = {
      {"small.jpg", Written(scratch, "small.jpg",
                            [](auto path, auto& error) {
                              return WriteJpeg(SmallPicture(9, 7), path, 90, error);
                            })},
      {"tiny.jpg", Written(scratch, "tiny.jpg",
                           [](auto path, auto& error) {
                             return WriteJpeg(SmallPicture(1, 1), path, 50, error);
                           })},
      {kHullTextureFile, ReadBytes(data / kHullTextureFile)},
  };
  for (const auto& [name, bytes] : files) {
    corpus.AddWithCuts(name, bytes);
    const std::size_t frame = JpegFrameAt(bytes);
    if (frame == 0) continue;
    // The header holds the marker, a two-byte length and a precision byte, then height at 5 and
    // width at 7, both big-endian. For small.jpg the height goes from 7 to 15 and the width from 9
    // to 17, while the scan data stays that of 9 by 7.
    corpus.AddBumped(name + ".height", bytes, frame + 5, 2, true, 8);
    corpus.AddBumped(name + ".width", bytes, frame + 7, 2, true, 8);
    // One four-byte write sets height and width to 0x4000 each, 16384 by 16384.
    corpus.AddChanged(name + ".huge", bytes, frame + 5, 4, true, 0x40004000);
  }
}

ModelFile SmallModel() {
  StoredElement element;
  element.Name = "part";
  for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}}) {
    element.Vertices.push_back({p, {0, 0, -1}, p.x, p.y});
  }
  // Vertex numbers count from 1 here, so 1, 2, 3 are the three vertices pushed above.
  element.Faces.push_back({{1, 2, 3}, {0, 0, -1}});
  element.Groups.push_back({0, 1, 0x00FF8040});
  // Two slots for the two names joined by a comma in TextureNames; change them together.
  element.TexSlots.resize(2);
  element.TextureNames = std::string(kHullTexture) + "," + kEnemyHullTexture;
  ModelFile model;
  model.Name = "SHIP SMALL";
  model.Entries.push_back({element, {}, "label", "ROCKET"});
  return model;
}

// The offsets of a model file's element count and of the four counts of its first element.
struct ModelOffsets {
  std::size_t Elements = 0;
  std::size_t Counts = 0;
};

ModelOffsets OffsetsOf(const Bytes& model) {
  ModelOffsets offsets;
  // Byte 4 is the length of the model's name, which follows the four-byte length field. For "SHIP
  // SMALL", ten characters, the element count is at 4 + 1 + 10 = 15.
  offsets.Elements = 4 + 1 + model[4];
  std::size_t at = offsets.Elements + 4 + 4;
  // Passes two length-prefixed texts of the first element, starting at 23 in that example. If the
  // file ends early the loop stops, and AddBumped then drops the seeds whose offsets lie outside.
  for (int text = 0; text < 2 && at < model.size(); ++text) at += 1 + model[at];
  offsets.Counts = at;
  return offsets;
}

void ModelSeeds(const fs::path& data, Corpus corpus) {
  std::vector<std::pair<std::string, Bytes>> files = {{"SMALL.DES", EncodeModel(SmallModel())}};
  for (const char* name : {kPlayerShipFile, kEnemyShipFile, kRocketFile, kWreckFile, kFireFile}) {
    files.emplace_back(name, ReadBytes(data / name));
  }
  for (const auto& [name, bytes] : files) {
    corpus.AddWithCuts(name, bytes);
    corpus.AddBumped(name + ".length", bytes, 0, 4, false, 100);
    const ModelOffsets offsets = OffsetsOf(bytes);
    corpus.AddBumped(name + ".elements", bytes, offsets.Elements, 4, false, 1);
    // The four counts stand side by side, four bytes each. Bumping one at a time gives seeds with
    // a single disagreement between a count and the data behind it.
    for (int k = 0; k < 4; ++k) {
      corpus.AddBumped(name + ".count" + std::to_string(k), bytes, offsets.Counts + 4 * k, 4, false,
                       1);
    }
  }
}

void TableSeeds(const fs::path& scratch, Corpus corpus) {
  const std::string file = (scratch / kChampionshipFileName).string();
  ChampionshipTable table;
  table.AddPlayer("Alice", "one");
  table.AddPlayer("bob", "two");
  table.AddPlayer("Zoë the Third", "");
  // RecordResult names no player, so each result needs the log-on before it. This leaves one
  // record with a win, one with a loss and one untouched.
  table.LogOn("Alice");
  table.RecordResult(true, 100);
  table.LogOn("bob");
  table.RecordResult(false, 10);
  std::vector<std::pair<std::string, Bytes>> files;
  if (!table.SaveToFile(file)) Fail("cannot save " + file);
  // Both tables are saved under the same name, so the first file's bytes must be taken before the
  // empty table overwrites it.
  files.emplace_back("three.dat", ReadBytes(file));
  ChampionshipTable empty;
  if (!empty.SaveToFile(file)) Fail("cannot save " + file);
  files.emplace_back("empty.dat", ReadBytes(file));
  for (const auto& [name, bytes] : files) {
    corpus.AddWithCuts(name, bytes);
    corpus.AddBumped(name + ".count", bytes, 0, 4, false, 1);
    corpus.AddChanged(name + ".many", bytes, 0, 4, false, 51);
    corpus.AddChanged(name + ".key", bytes, 4, 1, false, 0);
    corpus.AddBumped(name + ".name", bytes, 5, 1, false, 1);
  }
}

void GameListSeeds(const fs::path& scratch, Corpus corpus) {
  const std::string file = (scratch / kGameListFileName).string();
  // Mixes a negative number, the largest signed 32-bit value and a line that is not a bare number
  // with ordinary ones.
  std::vector<std::string> lines = {"7", "12", "12345", "-3", "2147483647", "battle 9"};
  SortGameLines(lines);
  if (!WriteGameListFile(file, lines)) Fail("cannot write " + file);
  const Bytes bytes = ReadBytes(file);
  corpus.AddWithCuts("list.dat", bytes);
  std::string text(bytes.begin(), bytes.end());
  // Turns the saved list into one with carriage returns alone. If lines end in both characters,
  // each ending becomes two carriage returns.
  for (auto& c : text) {
    if (c == '\n') c = '\r';
  }
  corpus.AddText("list.cr", text);
  corpus.AddText("list.blank", "\r\n\n\r\r\n5");
}

void SettingsSeeds(Corpus corpus) {
  const std::string password = "ADMINISTRATORPASSWORD " + PasswordString("secret") + "\r\n";
  const std::string text =
      "NumParticlesShipEngine 200\r\nNUMPARTICLESROCKETENGINE 150.5\r\nNUMPARICLESGUN 1e3\r\n"
      "NUMPARICLESGUNEX -4\r\nNUMPARICLESWRECKSMOKE inf\r\nFORSESOFTWAREVP 1\r\n"
      "FORSEFRAMESPERSECOND 60\r\n";
  corpus.AddText("settings.txt", text + password);
  // Cuts only the password line, in the middle, so the settings before it stay whole.
  corpus.AddText("settings.cut", text + password.substr(0, password.size() / 2));
  // 1e400 is beyond the range of a double, while the 300 nines of the next seed fit a double but
  // not a float.
  corpus.AddText("settings.clear", "ADMINISTRATORPASSWORD QXJ\nFORSEFRAMESPERSECOND 1e400\n");
  corpus.AddText("settings.long", "NUMPARICLESGUN " + std::string(300, '9') + "\n");
}

void BindingsSeeds(Corpus corpus) {
  using namespace std::string_literals;
  ControlBindings bindings = DefaultBindings();
  // Changes a key in the second place, a pad control and an axis from their defaults, so the
  // formatted text covers all three kinds of entry with values of its own.
  bindings.Keys[static_cast<int>(ControlAction::Gun)][1] = {0x01000072, false};
  bindings.Pad[static_cast<int>(ControlAction::Rocket)] = "righttrigger+";
  bindings.Axes[1] = {0.125, true};
  const std::string text = FormatBindings(bindings);
  corpus.AddText("keys.txt", text);
  corpus.AddText("keys.cut", text.substr(0, text.size() / 2));
  corpus.AddText("keys.wrong",
                 "GUN \"Volume Up\nTURNLEFT \" \"\nROCKET Ctrl+A\r\nPAD GUN b\n"
                 "AXIS leftx 1\nMOUSESENSITIVITY 101\n# \"\n");
  // The string literal suffix keeps the embedded zeros; a plain literal would end at the first
  // one. The bytes are a little-endian byte order mark and "GUN J" with a line feed, two bytes to
  // a character.
  corpus.AddText("keys.utf16", "\xFF\xFEG\0U\0N\0 \0J\0\n\0"s);
}

void CommandLineSeeds(Corpus corpus) {
  using namespace std::string_literals;
  corpus.AddText("video", "V"s);
  // The fuzz target splits at zero bytes, so this is three parameters: "va extra", "-platform" and
  // "xcb". The next seed gives an empty first parameter and then "A".
  corpus.AddText("both", "va extra\0-platform\0xcb"s);
  corpus.AddText("empty-first", "\0A"s);
}

void ReplaySeeds(Corpus corpus) {
  using vnr5::ReplayRecord;
  using vnr5::ReplayRecordKind;
  vnr5::ReplayHeader header;
  header.ProgramVersion = "1.0.0";
  header.Battle = 7;
  header.Level = vnr5::GameLevel::Cadet;
  std::string bytes = vnr5::EncodeReplayHeader(header);
  // Every call appends to the same string, so the records end up in the file in the order of the
  // calls, with step numbers that never go back.
  const auto add = [&bytes](ReplayRecord record) { bytes += vnr5::EncodeReplayRecord(record); };
  add(vnr5::InputRecord(0, {vnr5::BattleInputKind::Turn, 2, 0.5f}));
  ReplayRecord elapsed = vnr5::RecordOf(ReplayRecordKind::Elapsed, 0);
  elapsed.Value = 41;
  add(elapsed);
  ReplayRecord seed = vnr5::RecordOf(ReplayRecordKind::Seed, 0);
  seed.Value = 123456;
  add(seed);
  ReplayRecord checkpoint = vnr5::RecordOf(ReplayRecordKind::Checkpoint, 24);
  checkpoint.Digest = 0x0123456789ABCDEFull;
  add(checkpoint);
  ReplayRecord result = vnr5::RecordOf(ReplayRecordKind::Result, 300);
  result.Standing = {vnr5::kResultLost, 0, 4, 30};
  add(result);
  add(vnr5::RecordOf(ReplayRecordKind::End, 400));
  corpus.AddText("battle.replay", bytes);
  // Losing five bytes leaves the file without a complete End record, like a recording broken off
  // while being written.
  corpus.AddText("cut.replay", bytes.substr(0, bytes.size() - 5));
}

Bytes Envelope(const Bytes& payload) {
  Bytes bytes(4);
  // The length counts the payload alone, not its own four bytes: a payload of 10 gives 10 in a
  // file of 14.
  StoreInt32LE(bytes.data(), static_cast<int32_t>(payload.size()));
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

void ShortString(Bytes& bytes, const std::string& text) {
  // The length is a single byte, so the text must not be longer than 255 bytes.
  bytes.push_back(static_cast<uint8_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void DocumentSeeds(Corpus corpus) {
  Bytes payload;
  ShortString(payload, kChartMagic);
  ShortString(payload, "SCOPE:whole");
  // Makes room for two four-byte integers and one double. They are addressed from the end, so the
  // lengths of the two texts before them do not matter.
  payload.resize(payload.size() + 16);
  StoreInt32LE(&payload[payload.size() - 16], 3);
  StoreInt32LE(&payload[payload.size() - 12], 4);
  StoreDoubleLE(&payload[payload.size() - 8], 0.5);
  const Bytes chart = Envelope(payload);
  corpus.AddWithCuts("chart.W4C", chart);
  corpus.AddBumped("chart.length", chart, 0, 4, false, 9);
  // Read as a signed number this length is -16.
  corpus.AddChanged("chart.negative", chart, 0, 4, false, 0xFFFFFFF0);
  // Skips the envelope's length, the magic's length byte and its text to reach the length byte of
  // "SCOPE:whole". It goes from 11 to 51, though only 27 bytes follow it.
  corpus.AddBumped("chart.scope", chart, 4 + payload[0] + 1, 1, false, 40);
}

// A stack in the layout HardStack::LoadFromFile reads: capacity, count and item size, then the
// items oldest first.
Bytes StackBytes(const HardStack& stack) {
  Bytes bytes(12);
  StoreInt32LE(&bytes[0], stack.Capacity);
  StoreInt32LE(&bytes[4], stack.Top);
  StoreInt32LE(&bytes[8], stack.ItemSize);
  for (const auto& item : stack.Items) bytes.insert(bytes.end(), item.begin(), item.end());
  return bytes;
}

void StackSeeds(Corpus corpus) {
  HardStack texts;
  texts.Init(4, kShortStringItemSize);
  texts.PushText("KEY first");
  texts.PushText("second line");
  HardStack numbers;
  numbers.Init(10, 8);
  // Push takes an address, and the item size of 8 given to Init matches the int64_t it points to.
  for (int64_t value : {1, 2, 3}) numbers.Push(&value);
  for (const auto& [name, stack] : {std::pair{"texts", &texts}, std::pair{"numbers", &numbers}}) {
    const Bytes bytes = StackBytes(*stack);
    corpus.AddWithCuts(name, bytes);
    corpus.AddChanged(std::string(name) + ".capacity", bytes, 0, 4, false, 65537);
    // For three numbers of 8 bytes, .count asks for four items, 32 bytes instead of 24, and .size
    // for three items of 9, 27 bytes.
    corpus.AddBumped(std::string(name) + ".count", bytes, 4, 4, false, 1);
    corpus.AddBumped(std::string(name) + ".size", bytes, 8, 4, false, 1);
  }
}

// Small textures under the names the game's models list, in each name's format.
void Textures(const fs::path& folder) {
  fs::create_directories(folder);
  std::string error;
  for (const char* name : {kCrossTexture, kEngineTexture, kGlowTexture, kCanopyTexture,
                           kEnemyMarkTexture, kRocketTexture, kFinTexture, kFlameTexture}) {
    if (!WriteBmp(SmallPicture(4, 4), (folder / name).string(), error)) Fail(error);
  }
  // The two hull textures are written as JPEG and GIF, the rest as BMP, so the content of each
  // file agrees with the format its name stands for.
  if (!WriteJpeg(SmallPicture(4, 4), (folder / kHullTextureFile).string(), 90, error) ||
      !WriteGif(SmallIndexedPicture(4, 4), (folder / kEnemyHullTexture).string(), error)) {
    Fail(error);
  }
}

}  // namespace
}  // namespace vnr5::data

int main(int argc, char** argv) {
  using namespace vnr5::data;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds <folder>\n");
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path scratch = out / "scratch";
  const fs::path data = scratch / "data";
  // Everything already in the given folder is deleted, so it must not hold anything worth keeping.
  // It also keeps seeds of an earlier run from mixing with the new ones.
  fs::remove_all(out);
  fs::create_directories(data);
  std::string error;
  // Has to come before the seed functions, which read the generated models and pictures from this
  // folder.
  if (!GenerateGameData(data.string(), error)) Fail(error);
  // Digests at libsodium's least cost: the targets check passwords at that cost.
  vnr5::Passwords.Cost = {1, 8192};

  const fs::path corpus = out / "corpus";
  BmpSeeds(scratch, data, Corpus(corpus / "bmp"));
  GifSeeds(scratch, data, Corpus(corpus / "gif"));
  JpegSeeds(scratch, data, Corpus(corpus / "jpeg"));
  ModelSeeds(data, Corpus(corpus / "model"));
  // The table and settings seeds make password digests, so the cost has to be set before these
  // calls.
  TableSeeds(scratch, Corpus(corpus / "chlist"));
  GameListSeeds(scratch, Corpus(corpus / "game_list"));
  SettingsSeeds(Corpus(corpus / "settings"));
  BindingsSeeds(Corpus(corpus / "bindings"));
  CommandLineSeeds(Corpus(corpus / "command_line"));
  DocumentSeeds(Corpus(corpus / "documents"));
  StackSeeds(Corpus(corpus / "stack"));
  ReplaySeeds(Corpus(corpus / "replay"));
  Textures(out / "textures");
  // Only the corpora and the textures remain. This comes last because the seed functions write
  // their files there and read them back.
  fs::remove_all(scratch);
  return 0;
}
