#pragma once
// Running a whole program through RunWindowed, as its main does, under the
// offscreen platform: what --edit shows once the message loop has run for a
// moment. Each run makes and ends its own application, so a test program
// using this has no application of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "shell/core/editor/tests/editor_test_support.h"
#include "shell/posix/posix_system.h"
#include "shell/qt/editor/editor_window.h"

namespace shell::qt::testing {

// What a run showed, read from inside its loop just before it was closed.
struct EditRunSeen {
  bool editorMade = false;  // the program makes its editor when first shown
  bool editorShown = false;
  std::string editorCaption;
  std::vector<std::uint8_t> floors;
  bool modified = false;
  std::string fileName;            // what Save would offer
  std::vector<std::string> boxes;  // "title: text" of each message box, answered with Ok or No
  long long ticksAtLastBox = -1;
  long long ticksAtEnd = 0;
  bool mainShown = false;
  int status = -1;  // RunWindowed's
};

// The run's state is kept here, one run at a time. The game and editor are
// made as the program's RunWindowed<GameType, EditorForm> makes them;
// EditorForm is a game's TForm2, or void for a game without an editor.
template <class GameType, class EditorForm>
class EditRun {
 public:
  static EditRunSeen Run(const GameProfile& profile, const RunOptions& options) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // No recovered floors of the developer's are offered in the middle of a run.
    setenv("XDG_DATA_HOME", "/nonexistent/user-data", 1);
    seen_ = {};
    editor_ = nullptr;
    static char name[] = "edit_option_test";
    static char* argv[] = {name, nullptr};
    posix::PosixSystem system;
    GameType* game = nullptr;
    const GameFactory keepGame = KeepingTyped(game);
    // The program makes its editor only when it is first shown, so the watch
    // starts with the game, once the loop runs and the main window is up.
    const GameFactory makeGame = [&keepGame](Shell& shell) {
      QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
          if (auto* form = qobject_cast<TForm1*>(window)) return Watch(*form);
        ADD_FAILURE() << "no main window";
      });
      return keepGame(shell);
    };
    const EditorFactory makeEditor = [&game](TForm1& form) -> std::unique_ptr<QWidget> {
      seen_.editorMade = true;
      if constexpr (std::is_void_v<EditorForm>) {
        return nullptr;
      } else {
        auto editor = std::make_unique<EditorForm>(form, *game);
        editor_ = editor.get();
        return editor;
      }
    };
    seen_.status = RunWindowed(1, argv, options, profile, system, makeGame, makeEditor);
    return seen_;
  }

 private:
  // Answers boxes as they come; once nothing has come for a while, notes
  // what is shown and closes the program as its user would.
  static void Watch(TForm1& form) {
    auto* timer = new QTimer(&form);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&form, quiet = 0, polls = 0, closing = false]() mutable {
      ++polls;
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen_.boxes.push_back((box->windowTitle() + ": " + box->text()).toStdString());
        seen_.ticksAtLastBox = form.program().ticks();
        // Ok for a failure, No for a question: nothing is saved.
        QAbstractButton* no = box->button(QMessageBox::No);
        QAbstractButton* answer = no ? no : box->button(QMessageBox::Ok);
        answer ? answer->click() : box->reject();
        quiet = 0;
        return;
      }
      // A few ticks of 50 ms after the last box, or at most five seconds.
      if (closing || (++quiet < 15 && polls < 500)) return;
      closing = true;
      Note(form);
      form.close();
    });
    timer->start();
  }

  static void Note(TForm1& form) {
    seen_.mainShown = form.isVisible();
    seen_.ticksAtEnd = form.program().ticks();
    if (!editor_) return;
    seen_.editorShown = editor_->isVisible();
    seen_.editorCaption = editor_->windowTitle().toStdString();
    const editor::FloorEditor& core = editor_->core();
    seen_.floors.assign(core.floors(), core.floors() + core.layout().setBytes());
    seen_.modified = core.modified();
    seen_.fileName = core.fileName();
  }

  static inline EditRunSeen seen_;
  // Guarded: the window is freed with the program before the run returns.
  static inline QPointer<EditorWindow> editor_;
};

// Runs with the working folder set to folder, so a relative level name is
// taken from there as it is from a shell.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

// The cases both games' programs must pass with --edit; setBytes is the
// size of the game's level file.
template <class GameType, class EditorForm>
void ExpectTheEditOption(const GameProfile& profile, std::size_t setBytes) {
  editor::testing::ScratchDir dir;
  const std::vector<std::uint8_t> empty(setBytes, 0);
  const std::vector<std::uint8_t> whole = editor::testing::Ramp(setBytes, 3);
  editor::testing::WriteAll(dir.File("whole.dat"), whole);
  std::vector<std::uint8_t> firstFloor = empty;
  std::fill_n(firstFloor.begin(), 240, std::uint8_t(9));
  editor::testing::WriteAll(dir.File("first.dat"), std::vector<std::uint8_t>(240, 9));

  struct Case {
    const char* name;
    std::vector<std::string> edit;  // empty: no --edit; {""}: --edit alone
    bool editorShown;
    const std::vector<std::uint8_t>* floors;
    std::string fileName;
    const char* boxSays;  // "": no box
  };
  const std::string missing = dir.File("missing.dat");
  const Case cases[] = {
      {"no --edit", {}, false, &empty, "", ""},
      {"--edit alone", {""}, true, &empty, "", ""},
      {"--edit and a whole set, named from the working folder", {"whole.dat"}, true, &whole, dir.File("whole.dat"), ""},
      {"--edit and one floor", {dir.File("first.dat")}, true, &firstFloor, dir.File("first.dat"), ""},
      {"--edit and a missing file", {missing}, true, &empty, "", "No such file or directory"},
      {"--edit and a folder", {dir.path().string()}, true, &empty, "", "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.saveFilePath = dir.File("game.sav");
    options.edit = !c.edit.empty();
    if (options.edit) options.editFilePath = c.edit[0];
    EditRunSeen seen;
    {
      InFolder here(dir.path());
      seen = EditRun<GameType, EditorForm>::Run(profile, options);
    }
    EXPECT_EQ(seen.status, 0);
    EXPECT_TRUE(seen.mainShown);
    EXPECT_EQ(seen.editorShown, c.editorShown);
    EXPECT_EQ(seen.editorMade, c.editorShown) << "the editor is made when it is first shown";
    if (seen.editorMade) {
      EXPECT_EQ(seen.editorCaption, "1");
      EXPECT_EQ(seen.floors, *c.floors);
      EXPECT_FALSE(seen.modified);
      EXPECT_EQ(seen.fileName, c.fileName);
    }
    if (*c.boxSays) {
      // Named as Open names it, and the game went on ticking after it.
      ASSERT_EQ(seen.boxes.size(), 1u);
      EXPECT_NE(seen.boxes[0].find("Edit Mode: Cannot open " + c.edit[0] + ": " + c.boxSays), std::string::npos)
          << seen.boxes[0];
      EXPECT_GT(seen.ticksAtEnd, seen.ticksAtLastBox);
    } else {
      EXPECT_TRUE(seen.boxes.empty()) << seen.boxes[0];
      EXPECT_GT(seen.ticksAtEnd, 0);
    }
  }
}

}  // namespace shell::qt::testing
