#include "game/notices.h"

#include <string>
#include <vector>

#include "data/state.h"
#include "game/state.h"
#include "platform/cp850.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"

namespace game {
namespace {

struct Line {
  int offset;
  const char* utf8;
};

// One message window until its close box or Esc; the screen under it goes
// on as it was.
void RunNotice(const toolkit::Rect& rect, const char* title, const std::vector<Line>& lines,
               platform::Image& background, platform::Image& windowBlock) {
  toolkit::Message m{rect, platform::Utf8ToCp850(title), {}, {}};
  for (const Line& l : lines) m.lines.push_back({l.offset, platform::Utf8ToCp850(l.utf8)});
  toolkit::MessageWindow(m, background, windowBlock);
}

}  // namespace

void ShowAnswerFirstNotice() {
  State& g = state();
  RunNotice({100, 70, 220, 130}, "Un momento...",
            {{0, "Debes responder por"}, {10, "lo menos 1 pregunta"}, {20, "antes de viajar a"}, {30, "otro país."}},
            g.noticeBackground, g.noticeWindow);
}

void ShowJourneyEnd(platform::Image& background, platform::Image& windowBlock) {
  RunNotice({70, 42, 250, 158}, "VIAJE TERMINADO",
            {{2, "Tú has logrado completar el"},
             {14, "recorrido programado."},
             {26, "Ahora podrás, si lo deseas,"},
             {38, "cambiar la configuración"},
             {50, "del juego para participar"},
             {62, "en otro paseo alrededor"},
             {74, "del mundo."},
             {86, "BUEN VIAJE..."}},
            background, windowBlock);
}

void ShowFailureLimitNotice(int p) {
  const Participant& r = state().participants[p];
  const int limit = data::state().config.failureLimit;
  const std::string fallos = std::to_string(limit) + (limit == 1 ? " fallo: tu viaje" : " fallos: tu viaje");
  const std::string puntos = std::to_string(r.points) + (r.points == 1 ? " punto." : " puntos.");
  State& g = state();
  RunNotice({80, 60, 240, 140}, "Límite de fallos",
            {{5, "Has llegado al límite de"}, {15, fallos.c_str()}, {25, "termina aquí con"}, {35, puntos.c_str()}},
            g.noticeBackground, g.noticeWindow);
}

bool ConfirmLeaving() {
  const std::string sound = data::state().sound.buttonSound;
  const toolkit::Message m{{90, 70, 230, 134},
                           platform::Utf8ToCp850("Salir"),
                           {{2, platform::Utf8ToCp850("¿Terminar tu viaje?")}},
                           {{26, 38, " No ", sound}, {78, 38, platform::Utf8ToCp850(" Sí "), sound}}};
  State& g = state();
  return toolkit::MessageWindow(m, g.noticeBackground, g.noticeWindow) == 2;
}

void ShowNoGameNotice(NoGame why) {
  State& g = state();
  const std::vector<Line> lines =
      why == NoGame::kNoFailuresAllowed
          ? std::vector<Line>{{0, "El límite de fallos"}, {10, "es 0: nadie puede"}, {20, "jugar. Cámbialo en"}, {30, "Opciones."}}
      : why == NoGame::kNoContinent
          ? std::vector<Line>{{0, "No hay continentes"}, {10, "para viajar."}, {20, "Elige alguno en"}, {30, "Opciones."}}
          : std::vector<Line>{{0, "No hay categorías"}, {10, "de preguntas."}, {20, "Elige alguna en"}, {30, "Opciones."}};
  RunNotice({100, 70, 220, 130}, "No se puede jugar", lines, g.noticeBackground, g.noticeWindow);
}

}  // namespace game
