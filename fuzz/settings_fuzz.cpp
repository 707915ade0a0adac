// The settings file "VNRSET.TXT", and the administrator password it may hold put to use.
#include "fuzz_support.h"
#include "records/password.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The seeds' password lines are written at libsodium's least cost, so checking them is quick.
  vnr5::Passwords.Cost = {1, 8192};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vnr5;
  fuzz::SilenceMessages();
  GameSettings settings;
  LoadSettings(fuzz::WriteInput(kSettingsFileName, data, size), settings);
  AdministratorPasswordMatches(kDefaultAdministratorPassword, settings);
  return 0;
}
