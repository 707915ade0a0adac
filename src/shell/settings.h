// The settings file "VNRSET.TXT" and the command-line capture switches. Every setting has a
// built-in default; a line of the file "KEY VALUE" overrides it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/game_state.h"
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
  // The level of the first battle (key LEVEL, value NORMAL, EASY or CADET in any case): the last
  // choice of the Easy button. A file without it means Normal; no file at all is a first start,
  // at Cadet.
  GameLevel Level = GameLevel::Normal;
  // Non-zero (key HOWTOPLAY): the "How to play" card is still to be shown. A first start writes
  // it as 1; MarkHowToPlaySeen clears it.
  int HowToPlay = 0;
  // Non-zero (key TESTKEYS) lets the test keys act: Q repairs the player's ship to 30, D destroys
  // every body, E sprays wreck pieces, F lights a fire. Off, those keys are free to bind.
  int TestKeys = 0;
  // Non-zero (key REPLAYS): the window records every battle into the folder "replays" of the
  // player's files.
  int Replays = 1;
  // Non-zero (key CAPTUREVIDEO): the capture switch V writes each recorded battle as a video
  // (the capture folder's "<replay's name>.mp4", made from its replay when it ends) instead of
  // every frame as a picture. 0 keeps the pictures.
  int CaptureVideo = 0;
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
  // The file the level and the card's flag are written back to when they change: the settings
  // file of the game at the window. Empty in the headless tool, which never writes it.
  std::string ChoicesFile;
};
extern GameSettings Settings;
void ResetSettings();

inline constexpr char kSettingsFileName[] = "VNRSET.TXT";
inline constexpr char kDefaultAdministratorPassword[] = "QXJ";

// Whether the typed text is the administrator password (exact, case-sensitive).
bool AdministratorPasswordMatches(std::string_view typed, const GameSettings& settings);

// Sets AudioCapture when a parameter's first word holds "A" (either case), VideoCapture for "V".
// Parameters are read in order up to the first empty one; options (starting with "-") are
// skipped. The window passes the words its options leave (WindowOptions::Words).
void ReadCommandLine(const std::vector<std::string>& parameters, GameSettings& settings);
// Defaults first, then every line of the file, if it exists; a later line for a key overrides an
// earlier one. The lines that say something wrong are shown in one message, each by the file's
// name, its line number and what is wrong. A file in UTF-16 is told and leaves the defaults.
void LoadSettings(const std::string& fileName, GameSettings& settings);
// The window's start: LoadSettings, or when the file does not exist, the player's first start:
// the defaults at Cadet with the card to show, and the file written at once with them. Either
// way the file becomes the ChoicesFile.
void LoadPlayerSettings(const std::string& fileName, GameSettings& settings);
// The Easy button's choice, kept for the next start in the ChoicesFile (if any).
void KeepLevel(GameLevel level, GameSettings& settings);
// The "How to play" card has been shown: HowToPlay cleared and kept in the ChoicesFile (if any).
void MarkHowToPlaySeen(GameSettings& settings);
// The text of a settings file whose old text is `old`, with the LEVEL and HOWTOPLAY lines of the
// settings: each line of those keys replaced, a missing one appended; every other line, and the
// line ends, as they were.
std::string WithSettingChoices(std::string_view old, const GameSettings& settings);
// Rewrites the file whole with WithSettingChoices. A file that exists but cannot be read, is
// longer than kMostTextFileBytes or is in UTF-16 is left alone. Any failure is told in a message;
// the result says whether the file now holds them.
bool SaveSettingChoices(const std::string& fileName, const GameSettings& settings);
// The key of the settings file nearest to `key` in letters changed, added or dropped, when it is
// near enough to be a misspelling of it; empty otherwise.
std::string NearestSettingKey(std::string_view key);
// One "KEY VALUE [anything]" line. The key is upper-cased and compared whole; the value is a
// decimal real rounded half to even, or for the administrator password a text taken as it is.
// Particle counts are kept within 0..1000; the frame rate is stored as read (the frame loop uses
// it clamped); a switch is 0 or 1, any other number taking 1. Unknown keys change nothing, and
// neither do values that are no number; a line whose first word does not start with a letter is
// a comment. Returns what is wrong with the line (an unknown key, with the known key it may have
// meant; a value out of range or no number; a password in clear), or "".
std::string ReadSettingLine(std::string_view line, GameSettings& settings);

}  // namespace vnr5
