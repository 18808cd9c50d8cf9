// Unsaved floors when the program ends without asking: kept in a recovered
// set, and offered the next time the game's editor is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/core/editor/game_editor.h"
#include "shell/core/editor/level_file.h"
#include "shell/core/editor/tests/made_up_game.h"
#include "shell/core/tests/fake_game.h"
#include "shell/qt/editor/tests/editor_window_test_support.h"

namespace shell::qt {
namespace {

namespace fs = std::filesystem;
using editor::testing::ScratchDir;

// Registered once for the whole test program: one offscreen application serves every test, and
// XDG_DATA_HOME points at the empty folder unless a UserData overrides it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment);

// A game with the made-up editor layout of three floors.
struct EditedGame : shell::testing::FakeGame {
  using FakeGame::FakeGame;
  // These calls from the editor into the game do nothing here, so only the editor's own floors can
  // change.
  void SetEditorFloors(const std::uint8_t*) {}
  void StartTestPlay(int) {}
  void PlayEditorSet(const std::uint8_t*) {}
};
using MadeUpWindow = GameEditorWindow<editor::GameEditor<EditedGame, editor::testing::kLayout>>;
using MadeUpProgram = testing::Program<EditedGame, MadeUpWindow>;
// Kept at namespace scope so that it outlives every Program the tests make.
const GameProfile kProfile = shell::testing::TestProfile();  // the windows keep a reference to it

// The user data folder, for the length of a test.
class UserData {
 public:
  // Overwrites XDG_DATA_HOME, so the program writes and looks for recovered sets inside this
  // scratch folder.
  UserData() { setenv("XDG_DATA_HOME", scratch_.path().c_str(), 1); }
  // Puts back the empty folder that QtEnvironment set, so later tests are offered nothing.
  ~UserData() { setenv("XDG_DATA_HOME", testing::kNoUserData, 1); }
  fs::path Recovered() const { return scratch_.path() / "test" / "recovered"; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // The folder does not exist until a set has been recovered; then the list is empty.
    if (fs::is_directory(Recovered()))
      for (const auto& entry : fs::directory_iterator(Recovered())) names.push_back(entry.path().filename().string());
    return names;
  }

 private:
  ScratchDir scratch_;
};

// A cell painted with code 1: the set differs from when it was made.
void PaintACell(MadeUpWindow& window) {
  window.core().KeyDown(editor::EditorKey::Right);
  window.core().MouseDown(editor::MouseButton::Left, false, editor::testing::CellX(2), editor::testing::CellY(3));
  // The stroke ends on MouseUp, after which modified() is true.
  window.core().MouseUp();
}

TEST(RecoveredSet, UnsavedFloorsAreKeptWhenTheProgramEndsWithoutAsking) {
  // With a change, exactly one recovered file must appear; without one, the folder must stay empty
  // or absent.
  for (bool changed : {true, false}) {
    SCOPED_TRACE(changed ? "unsaved floors" : "nothing unsaved");
    UserData data;
    MadeUpProgram program(kProfile);
    if (changed) PaintACell(program.editor);
    ASSERT_EQ(program.editor.core().modified(), changed);
    // What a SIGTERM, SIGHUP or SIGINT does once the loop has it.
    program.form.EndWithoutAsking();
    // The game's save is written on both paths, not only when floors are recovered.
    EXPECT_TRUE(program.form.program().closed()) << "the save is written as at any close";
    const std::vector<std::string> names = data.Names();
    if (!changed) {
      EXPECT_TRUE(names.empty());
      continue;
    }
    ASSERT_EQ(names.size(), 1u);
    // <yyyy-mm-dd-hhmmss>.dat
    EXPECT_EQ(names[0].size(), 21u) << names[0];
    EXPECT_EQ(names[0].substr(17), ".dat");
    const auto* floors = program.editor.core().floors();
    // The file holds the whole set, every floor's bytes, not only the floor being shown.
    EXPECT_EQ(editor::testing::ReadAll((data.Recovered() / names[0]).string()),
              std::vector<std::uint8_t>(floors, floors + editor::testing::kLayout.setBytes()));
  }
}

TEST(RecoveredSet, TheNextShownEditorOffersTheNewestSet) {
  const std::size_t setBytes = editor::testing::kLayout.setBytes();
  // Filled with 2 and with a ramp, so the two files cannot be mistaken for each other or for a
  // fresh zeroed set.
  const std::vector<std::uint8_t> older(setBytes, 2), newer = editor::testing::Ramp(setBytes, 1);
  for (QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
    const bool yes = answer == QMessageBox::Yes;
    SCOPED_TRACE(yes ? "Yes opens it" : "No keeps it for later");
    UserData data;
    fs::create_directories(data.Recovered());
    // Both files sit in the same folder; the offer must name the newer timestamp.
    const std::string olderPath = (data.Recovered() / "2026-01-04-080000.dat").string();
    const std::string newerPath = (data.Recovered() / "2026-01-05-103000.dat").string();
    editor::testing::WriteAll(olderPath, older);
    editor::testing::WriteAll(newerPath, newer);

    MadeUpProgram program(kProfile);
    testing::BoxSeen seen;
    testing::ModalScript script({testing::ClickInBox(answer, &seen)});
    program.form.ShowEditor();
    // Waits up to 400 polls of 5 ms, about two seconds, for the one box to be answered.
    for (int wait = 0; wait < 400 && script.answered() < 1; ++wait) {
      QThread::msleep(5);
      QApplication::processEvents();
    }
    ASSERT_EQ(script.answered(), 1u) << "no offer was made";
    EXPECT_NE(seen.text.indexOf(QString::fromStdString(newerPath)), -1) << seen.text.toStdString();
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);

    const auto* floors = program.editor.core().floors();
    const std::vector<std::uint8_t> shown(floors, floors + setBytes);
    // Yes loads the newer set; No leaves the fresh set of zeros.
    EXPECT_EQ(shown, yes ? newer : std::vector<std::uint8_t>(setBytes, 0));
    EXPECT_EQ(program.editor.core().modified(), yes) << "opened, it is unsaved";
    EXPECT_EQ(program.editor.core().fileName(), "") << "Save asks for a name";
    // Opening it removes the recovered file; No leaves it for a later run. The older file stays
    // either way.
    EXPECT_EQ(fs::exists(newerPath), !yes);
    EXPECT_TRUE(fs::exists(olderPath));

    // Offered once a run: hidden and shown again, the editor asks nothing.
    program.editor.hide();
    program.form.ShowEditor();
    // About 100 ms of event processing, which gives an offer time to open if one were made.
    for (int wait = 0; wait < 20; ++wait) {
      QThread::msleep(5);
      QApplication::processEvents();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

}  // namespace
}  // namespace shell::qt
