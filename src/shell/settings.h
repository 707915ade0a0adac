// The settings file "VNRSET.TXT" and the command-line capture switches. Every setting has a
// built-in default; a line of the file "KEY VALUE" overrides it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/particle_counts.h"

namespace vnr5 {

struct GameSettings {
  // The emitters' particle counts; the world's bodies take them from EmitterParticles.
  ParticleCounts Particles;
  // Non-zero forces software vertex processing.
  int ForceSoftwareVP = 0;
  // The frame loop clamps it to 10..100; stored as read.
  int ForceFramesPerSecond = 24;

  // Command-line switches: the sound track of a won game, every frame as a picture.
  bool AudioCapture = false;
  bool VideoCapture = false;
};
extern GameSettings Settings;
void ResetSettings();

inline constexpr char kSettingsFileName[] = "VNRSET.TXT";

// Sets AudioCapture when a parameter's first word holds "A" (either case), VideoCapture for "V".
// Parameters are read in order up to the first empty one.
void ReadCommandLine(const std::vector<std::string>& parameters, GameSettings& settings);
// Defaults first, then every line of the file, if it exists.
void LoadSettings(const std::string& fileName, GameSettings& settings);
// One "KEY VALUE [anything]" line. The key is upper-cased and compared whole; the value is a
// decimal real rounded half to even. Unknown keys and unreadable values change nothing.
void ReadSettingLine(std::string_view line, GameSettings& settings);

}  // namespace vnr5
