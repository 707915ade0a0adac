// The table of sound device status texts.
#include "audio/sound_errors.h"

#include <array>
#include <utility>

namespace vnr5 {

namespace {

// Translates sound status codes into sentences through a fixed table that SoundErrorText searches
// from the front. The size 17 has to match the rows: more rows do not compile, while fewer would
// leave trailing pairs of code 0 with an empty text, hidden only because the first row already
// answers for 0. Each status constant of the device interface has its row here.
constexpr std::array<std::pair<SoundStatus, std::string_view>, 17> kTexts{{
    {0, "The request completed successfully"},
    {0x8878000A,
     "The request failed because resources, such as a priority level, were already in use by "
     "another caller"},
    {0x88780082, "The object is already initialized"},
    {0x88780064, "The specified wave format is not supported"},
    {0x88780096, "The buffer memory has been lost and must be restored"},
    {0x8878001E,
     "The control (volume, pan, and so forth) requested by the caller is not available"},
    {0x80004005, "An undetermined error occurred inside the DirectSound subsystem"},
    {0x88780032, "This function is not valid for the current state of this object"},
    {0x80070057, "An invalid parameter was passed to the returning function"},
    {0x80040110, "The object does not support aggregation"},
    {0x88780078, "No sound driver is available for use"},
    {0x80004002, "The requested COM interface is not available"},
    {0x887800A0,
     "Another application has a higher priority level, preventing this call from succeeding"},
    {0x8007000E,
     "The DirectSound subsystem could not allocate sufficient memory to complete the caller?s "
     "request"},
    {0x88780046,
     "The caller does not have the priority level required for the function to succeed"},
    {0x887800AA,
     "The IDirectSound::Initialize method has not been called or has not been called successfully "
     "before other methods were called"},
    {0x80004001, "The function called is not supported at this time"},
}};

}  // namespace

// The first row with the code wins, so 0x88780078 gives "No sound driver is available for use".
// The view points at a string literal and stays valid for the whole run.
std::string_view SoundErrorText(SoundStatus status) {
  for (const auto& [code, text] : kTexts) {
    if (code == status) return text;
  }
  return "Unrecognized Error";
}

}  // namespace vnr5
