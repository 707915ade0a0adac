// vnr5tool tone: synthesises one of the game's sounds with the game's own synthesiser and writes
// it as a wave file, to be listened to, plotted or compared between versions.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/vnr5tool/commands.h"
#include "app/vnr5tool/json_line.h"
#include "audio/tone_synth.h"
#include "audio/wave_file.h"
#include "engine/random.h"

namespace vnr5::tool {

namespace {

// Turns command-line options into one synthesised sound, a wave file and a line of JSON.
// DefineTone ties each option to a field of a shared ToneOptions, CLI11 fills the fields while
// parsing, and the runner it returns then hands them to RunTone. That seeds the global generator,
// synthesises, writes the file and only then prints the summary, so a failed write gives a message
// on stderr, exit code 1 and no JSON.
struct ToneOptions {
  int Kind = 1;
  double Frequency = 0;
  double Amplitude = 0;
  double Duration = 0;
  ToneSettings Settings;
  // The generator's seed when synthesis starts, as in a numbered game.
  uint32_t Seed = 0;
  std::string Out;
};

// CLI11's ranges let NaN through, as no comparison holds for it; this check goes before them.
const CLI::Validator kFiniteNumber(
    [](std::string& input) {
      // An empty string tells CLI11 that the value passed. Text that does not parse as a number
      // gets the same message as NaN or infinity.
      double value = 0;
      if (CLI::detail::lexical_cast(input, value) && std::isfinite(value)) return std::string();
      return "Value " + input + " is not a finite number";
    },
    "FINITE");

int RunTone(const ToneOptions& options) {
  // The generator is global, so the seed has to be set before synthesis for the same seed to give
  // the same draws.
  Random.Seed = options.Seed;
  const auto frames = SynthesizeTone(options.Kind, options.Frequency, options.Amplitude,
                                     options.Duration, options.Settings);
  std::string error;
  if (!WriteWaveFile(options.Out, frames, error)) {
    std::fprintf(stderr, "vnr5tool tone: %s\n", error.c_str());
    return 1;
  }
  int peak = 0;
  // The samples widen to int before std::abs, so -32768 counts as 32768 instead of overflowing 16
  // bits. A sound without frames reports a peak of 0.
  for (const StereoFrame& f : frames) peak = std::max({peak, std::abs(f.Left), std::abs(f.Right)});
  PrintJsonLine({{"file", JsonText(options.Out)},
                 {"kind", options.Kind},
                 {"frames", frames.size()},
                 {"peak", peak}});
  return 0;
}

CommandRunner DefineTone(CLI::App& command) {
  // CLI11 keeps references to these fields and writes them after this function has returned; the
  // runner's copy of the pointer keeps them alive until then.
  auto options = std::make_shared<ToneOptions>();
  command.add_option("--kind", options->Kind, "1 player's gun, 2 rocket, 3 explosion, 4 enemy gun")
      ->required()
      ->check(CLI::Range(1, 4));
  command.add_option("--freq", options->Frequency, "starting pitch in Hz")
      ->required()
      ->check(kFiniteNumber)
      ->check(CLI::PositiveNumber);
  command.add_option("--amp", options->Amplitude, "amplitude in sample units")
      ->required()
      ->check(kFiniteNumber)
      ->check(CLI::NonNegativeNumber);
  command.add_option("--dur", options->Duration, "seconds; longer than 3.24 is cut")
      ->required()
      ->check(kFiniteNumber)
      ->check(CLI::NonNegativeNumber);
  command.add_option("--left", options->Settings.LeftGain, "left channel gain (default 1)")
      ->check(kFiniteNumber)
      ->check(CLI::NonNegativeNumber);
  command.add_option("--right", options->Settings.RightGain, "right channel gain (default 1)")
      ->check(kFiniteNumber)
      ->check(CLI::NonNegativeNumber);
  command.add_option("--volume", options->Settings.Volume, "volume setting 0..50 (default 10)")
      ->check(kFiniteNumber)
      ->check(CLI::Range(0.0, 50.0));
  command.add_option("--seed", options->Seed, "seed of the random generator (default 0)");
  command.add_option("--out", options->Out, "wave file to write")->required();
  return [options] { return RunTone(*options); };
}

}  // namespace

const Command kToneCommand = {"tone", "writes one synthesised game sound as a wave file",
                              DefineTone};

}  // namespace vnr5::tool
