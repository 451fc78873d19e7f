#include "shell/program.h"

#include <ctime>
#include <iostream>

#include "data/shared.h"
#include "data/country_index.h"
#include "platform/cp437.h"
#include "platform/kit.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "shell/password.h"
#include "toolkit/input.h"
#include "toolkit/wait_for_key.h"

namespace shell {
namespace {

uint64_t SecondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<uint64_t>(local.tm_hour) * 3600 + static_cast<uint64_t>(local.tm_min) * 60 +
         static_cast<uint64_t>(local.tm_sec);
}

void WriteFarewell() {
  const char* lines[] = {
      "Agradecimientos a:",
      "       las bibliotecas libres de las que este juego está hecho,",
      "       quienes reunieron los datos abiertos de cada país,",
      "       y a todos los que viajan con Trotamapa.",
      "",
      "",
      "Trotamapa se distribuye libremente: cópielo y compártalo.",
      "ANTE CUALQUIER DUDA COMUNIQUESE A LOS SIGUIENTES TELEFONOS:",
      "        (no hay teléfonos: escriba a quien le dio el juego)",
      "",
      "",
      "FIN DEL PROGRAMA...",
  };
  for (const char* l : lines) platform::TextWrite(platform::Utf8ToCp437(std::string(l) + "\n"));
}

}  // namespace

void SetUpPlatform(const CommandLine& c) {
  platform::State& s = platform::state();
  s.data_dir = c.data_dir.empty() ? platform::DefaultDataDir() : c.data_dir;
  s.user_dir = c.user_dir.empty() ? platform::DefaultUserDir() : c.user_dir;
  s.screenshot_dir = platform::UserFile("screenshots");
  s.backend = c.headless ? platform::MakeHeadlessBackend(c.script, c.audio_out) : platform::MakeSdlBackend();
}

void EndSession() { platform::ResetState(); }

int RunProgram(const CommandLine& c) {
  SetUpPlatform(c);
  data::LoadCountryIndex();
  platform::SeedRandom(c.seed ? *c.seed : SecondsSinceMidnight());
  const int startup_mode = platform::GetVideoMode();
  if (platform::DetectAdapter() == 0) {
    std::cerr << "STOP\nNo display could be opened for the game's screen (is DISPLAY set? "
                 "--headless runs without one).\n";
    return 1;
  }
  platform::PrepareUserDir();
  if (IsSpecialPassword(c.password_text)) {
    platform::TextWrite("Pasword especial aceptada...\n");
    data::state().config.moneyAtStart = 30000;
    toolkit::WaitForKeyOrClick();
  }
  platform::SoundInit(!c.nosound);
  platform::EnterGraphicsMode();
  toolkit::MouseReset();
  toolkit::MouseSetArea(0, 0, 199, 319);
  toolkit::WaitForKeyOrClick();
  platform::SetVideoMode(startup_mode);
  platform::LeaveGraphicsMode();
  WriteFarewell();
  return 0;
}

}  // namespace shell
