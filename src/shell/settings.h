// The settings file "VNRSET.TXT" and the command-line capture switches. Every setting has a
// built-in default; a line of the file "KEY VALUE" overrides it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/particle_counts.h"

namespace vnr5 {

struct GameSettings {
  // The emitters' particle counts, 0..1000; the world's bodies take them from EmitterParticles.
  ParticleCounts Particles;
  // Non-zero forces software vertex processing.
  int ForceSoftwareVP = 0;
  // The frame loop clamps it to 10..100; stored as read.
  int ForceFramesPerSecond = 24;
  // Non-zero draws the pilot aids over the views (stars, dust, target markers, aim and lead
  // points, health and rockets as numbers); 0 gives the game's original picture.
  int Assist = 1;
  // The 3D views' render resolution in percent of the main view's (render_scale.h): 0 chooses it
  // from the achieved frame rate; 1..100 fixes it, used within 50..100.
  int RenderScale = 0;
  // Guards clearing the player list. The file holds it only as an Argon2id string (key
  // ADMINISTRATORPASSWORD, value as `vnr5tool players admin-password` prints it), so reading the
  // data folder does not reveal it; empty means the built-in default.
  std::string AdministratorPassword;

  // Command-line switches: the sound track of a won game, every frame as a picture.
  bool AudioCapture = false;
  bool VideoCapture = false;
};
extern GameSettings Settings;
void ResetSettings();

inline constexpr char kSettingsFileName[] = "VNRSET.TXT";
inline constexpr char kDefaultAdministratorPassword[] = "QXJ";

// Whether the typed text is the administrator password (exact, case-sensitive).
bool AdministratorPasswordMatches(std::string_view typed, const GameSettings& settings);

// Sets AudioCapture when a parameter's first word holds "A" (either case), VideoCapture for "V".
// Parameters are read in order up to the first empty one.
void ReadCommandLine(const std::vector<std::string>& parameters, GameSettings& settings);
// Defaults first, then every line of the file, if it exists; a later line for a key overrides an
// earlier one. The lines that say something wrong are shown in one message, each by the file's
// name, its line number and what is wrong.
void LoadSettings(const std::string& fileName, GameSettings& settings);
// One "KEY VALUE [anything]" line. The key is upper-cased and compared whole; the value is a
// decimal real rounded half to even, or for the administrator password a text taken as it is.
// Particle counts are kept within 0..1000; the frame rate is stored as read (the frame loop uses
// it clamped). Unknown keys change nothing, and neither do values that are no number. Returns
// what is wrong with the line (a value out of range, no number, a password in clear), or "".
std::string ReadSettingLine(std::string_view line, GameSettings& settings);

}  // namespace vnr5
