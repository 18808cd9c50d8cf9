// The entry points the page's script calls (page.js): one game, held as a
// window holds it, started, ticked and closed from the page. The rules stay
// in the game's core; this only turns page events into calls on it.
#include <emscripten/emscripten.h>

#include <cstring>
#include <memory>
#include <string>

#include "shell/core/dump_text.h"
#include "shell/core/program.h"
#include "shell/core/replay.h"
#include "shell/web/page_bench.h"
#include "shell/web/page_entry.h"
#include "shell/web/web_platform.h"
#include "shell/web/web_system.h"

namespace shell::web {
namespace {

class Page {
 public:
  Page(std::string programPath, bool scripted)
      : system_(std::move(programPath)),
        shell_(PageProfile(), platform_),
        game_(MakePageGame(shell_)),
        program_(shell_, *game_, system_),
        scripted_(scripted) {
    platform_.Attach(shell_.display, program_);
    platform_.UseGamepads(!scripted);
  }

  // False with error set when the replay is bad; nothing has started then.
  bool Start(std::uint32_t seed, int level, const std::string& savePath, const char* replayText, std::string& error) {
    if (scripted_ && !ParseReplay(replayText, replay_, error)) return false;
    if (level > 0) game_->SetStartLevel(level);
    program_.Start(seed, system_.ProgramPath(), savePath);
    program_.SetReplay(&replay_);
    return true;
  }

  // One tick of the clock. True once the run is over: closed by Escape, or
  // in a scripted run the replay used up (checked before the tick, as the
  // headless runner does).
  bool Tick(KeySet keys) {
    if (ended_) return true;
    if (scripted_ && program_.replayFinished()) return End();
    platform_.SetHeldKeys(keys);
    program_.Tick();
    if (platform_.closeRequested()) return End();
    return false;
  }

  // Writes the save, once; the page calls this when it goes away too.
  bool End() {
    if (!ended_) {
      ended_ = true;
      program_.Close();
      dump_ = DumpText(PageProfile(), program_, *game_);
    }
    return true;
  }

  WebPlatform& platform() { return platform_; }
  GameProgram& program() { return program_; }
  Shell& shell() { return shell_; }
  const std::string& dump() const { return dump_; }

 private:
  WebPlatform platform_;
  WebSystem system_;
  Shell shell_;
  std::unique_ptr<Game> game_;
  GameProgram program_;
  Replay replay_;
  bool scripted_;
  bool ended_ = false;
  std::string dump_;
};

std::unique_ptr<Page> page;
std::string lastError;

}  // namespace
}  // namespace shell::web

using shell::web::page;

extern "C" {

// programPath: the page's own path (its folder is where the cues are looked
// for); savePath: the local storage entry, "" for none; replayText: null for
// play from the keyboard, else the replay that scripts the whole run.
EMSCRIPTEN_KEEPALIVE int page_start(unsigned seed, int level, const char* programPath, const char* savePath,
                                    const char* replayText) {
  auto made = std::make_unique<shell::web::Page>(programPath, replayText != nullptr);
  shell::web::lastError.clear();
  if (!made->Start(seed, level, savePath, replayText, shell::web::lastError)) return 0;
  page = std::move(made);
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* page_error() { return shell::web::lastError.c_str(); }

// A replay key name ("left", "esc", ...) as its bit in the held-keys set; 0
// for an unknown name.
EMSCRIPTEN_KEEPALIVE unsigned page_key_bit(const char* name) {
  const shell::Key key = shell::KeyFromName(name, std::strlen(name));
  return key == shell::kKeyCount ? 0 : shell::KeyBit(key);
}

EMSCRIPTEN_KEEPALIVE void page_gamepad(int connected, double x, double y, unsigned buttons) {
  if (page) page->platform().SetGamepad(connected != 0, x, y, buttons);
}

// 1 once the run is over.
EMSCRIPTEN_KEEPALIVE int page_tick(unsigned keys) { return !page || page->Tick(shell::KeySet(keys)) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* page_frame() { return page ? page->platform().frame() : nullptr; }

// The menu items: Reset, Sound (returns whether sound is now on), Suicide.
EMSCRIPTEN_KEEPALIVE void page_reset() {
  if (page) page->program().Reset();
}
EMSCRIPTEN_KEEPALIVE int page_toggle_sound() {
  if (!page) return 0;
  page->program().ToggleSound();
  return page->shell().sound.enabled() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void page_suicide() {
  if (page) page->program().Suicide();
}
EMSCRIPTEN_KEEPALIVE int page_has_suicide_item() { return shell::web::PageProfile().hasSuicideItem ? 1 : 0; }

// Ends the run as closing the window does: writes the save (1 when written
// or none is kept; else page_save_error says why) and makes the dump.
EMSCRIPTEN_KEEPALIVE int page_end() {
  if (!page) return 1;
  page->End();
  return page->program().saveError().empty() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* page_save_error() { return page ? page->program().saveError().c_str() : ""; }
EMSCRIPTEN_KEEPALIVE const char* page_dump() { return page ? page->dump().c_str() : ""; }

// The game's cue files, so the page can fetch them before the first cue.
EMSCRIPTEN_KEEPALIVE int page_cue_count() { return shell::web::PageProfile().cueCount; }
EMSCRIPTEN_KEEPALIVE const char* page_cue_file(int cue) {
  const shell::GameProfile& profile = shell::web::PageProfile();
  return cue >= 0 && cue < profile.cueCount ? profile.cueFiles[cue] : "";
}

// The play tick against a frame's memcpy, timed in windows: three numbers,
// nanoseconds of a tick, of a copy, and their ratio (page_bench.h).
EMSCRIPTEN_KEEPALIVE const double* page_bench(int windows) {
  static double figures[3];
  const shell::web::BenchFigures measured = shell::web::PlayTickFigures(windows);
  figures[0] = measured.tickNs;
  figures[1] = measured.copyNs;
  figures[2] = measured.ratio;
  return figures;
}

}  // extern "C"
