// The undo history on its own, over a small two-floor set.
#include "shell/core/editor/undo_history.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace shell::editor {
namespace {

constexpr std::size_t kSetBytes = 480;

class UndoHistoryTest : public ::testing::Test {
 protected:
  // Changes the byte at offset in set and notes it, as the editor does.
  void Change(std::size_t offset, std::uint8_t code) {
    history.Record(offset, set[offset], code);
    set[offset] = code;
  }
  void Step(std::size_t offset, std::uint8_t code) {
    Change(offset, code);
    history.EndStep();
  }

  std::vector<std::uint8_t> set = std::vector<std::uint8_t>(kSetBytes, 0);
  UndoHistory history{kSetBytes};
};

TEST_F(UndoHistoryTest, UndoAndRedoWalkTheStepsBothWays) {
  Step(3, 5);
  Change(3, 7);
  Change(250, 1);
  history.EndStep();
  const std::vector<std::uint8_t> last = set;

  const UndoStep* second = history.Undo(set.data());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->size(), 2u);
  EXPECT_EQ(set[3], 5);
  EXPECT_EQ(set[250], 0);
  const UndoStep* first = history.Undo(set.data());
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->size(), 1u);
  EXPECT_EQ((*first)[0].offset, 3);
  EXPECT_EQ(set, std::vector<std::uint8_t>(kSetBytes, 0));
  EXPECT_EQ(history.Undo(set.data()), nullptr);
  EXPECT_EQ(history.redoSteps(), 2);

  ASSERT_NE(history.Redo(set.data()), nullptr);
  EXPECT_EQ(set[3], 5);
  ASSERT_NE(history.Redo(set.data()), nullptr);
  EXPECT_EQ(set, last);
  EXPECT_EQ(history.Redo(set.data()), nullptr);
  EXPECT_EQ(history.undoSteps(), 2);
}

TEST_F(UndoHistoryTest, AStepKeepsEachChangedByteOnceAndNothingElse) {
  // A drag back and forth over one cell, as both buttons held do.
  for (int i = 0; i < 1000; ++i) Change(10, std::uint8_t(i % 2 ? 0 : 9));
  Change(11, 4);
  Change(12, 0);  // already 0: not a change
  history.EndStep();
  const UndoStep* step = history.Undo(set.data());
  ASSERT_NE(step, nullptr);
  ASSERT_EQ(step->size(), 1u);  // cell 10 ended where it began
  EXPECT_EQ((*step)[0].offset, 11);
  EXPECT_EQ((*step)[0].before, 0);
  EXPECT_EQ((*step)[0].after, 4);

  // A step that changed nothing in the end is no step at all.
  Step(20, 6);
  Change(30, 8);
  Change(30, 0);
  history.EndStep();
  EXPECT_EQ(history.undoSteps(), 1);
  EXPECT_EQ(history.redoSteps(), 0);
}

TEST_F(UndoHistoryTest, AByteChangedTwiceInAStepGoesBackToItsFirstValue) {
  set[40] = 2;
  Change(40, 3);
  Change(40, 4);
  history.EndStep();
  history.Undo(set.data());
  EXPECT_EQ(set[40], 2);
  history.Redo(set.data());
  EXPECT_EQ(set[40], 4);
}

TEST_F(UndoHistoryTest, ANewChangeDropsWhatWasUndone) {
  Step(1, 1);
  Step(2, 2);
  Step(3, 3);
  history.Undo(set.data());
  history.Undo(set.data());
  Step(4, 4);
  EXPECT_EQ(history.redoSteps(), 0);
  EXPECT_EQ(history.Redo(set.data()), nullptr);
  EXPECT_EQ(history.undoSteps(), 2);
  history.Undo(set.data());
  history.Undo(set.data());
  EXPECT_EQ(set, std::vector<std::uint8_t>(kSetBytes, 0));
}

TEST_F(UndoHistoryTest, UndoClosesAnOpenStepFirst) {
  Change(5, 1);
  Change(6, 1);
  ASSERT_NE(history.Undo(set.data()), nullptr);
  EXPECT_EQ(set[5], 0);
  EXPECT_EQ(set[6], 0);
  // What comes after is a step of its own.
  Change(7, 1);
  ASSERT_NE(history.Undo(set.data()), nullptr);
  EXPECT_EQ(set[7], 0);
  EXPECT_EQ(history.Undo(set.data()), nullptr);
}

TEST_F(UndoHistoryTest, KeepsTheNewest256Steps) {
  // Step i writes code i % 200 + 1 to byte i % 480, so every state differs.
  std::vector<std::vector<std::uint8_t>> states{set};
  for (int i = 0; i < 300; ++i) {
    Step(std::size_t(i) % kSetBytes, std::uint8_t(i % 200 + 1));
    states.push_back(set);
  }
  EXPECT_EQ(history.undoSteps(), UndoHistory::kSteps);
  for (int i = 300; i > 300 - UndoHistory::kSteps; --i) {
    ASSERT_NE(history.Undo(set.data()), nullptr) << i;
    ASSERT_EQ(set, states[std::size_t(i - 1)]) << i;
  }
  EXPECT_EQ(history.Undo(set.data()), nullptr);
  EXPECT_EQ(set, states[300 - UndoHistory::kSteps]);
  for (int i = 300 - UndoHistory::kSteps + 1; i <= 300; ++i) {
    ASSERT_NE(history.Redo(set.data()), nullptr) << i;
    ASSERT_EQ(set, states[std::size_t(i)]) << i;
  }
}

TEST_F(UndoHistoryTest, ModifiedFollowsTheSavedState) {
  struct Case {
    const char* action;
    bool modified;
  };
  // Each case acts, then the flag must read as given.
  const Case cases[] = {
      {"fresh", false}, {"change", true}, {"undo", false}, {"redo", true},   {"save", false},  {"change", true},
      {"undo", false},  {"undo", true},   {"redo", false}, {"redo", true},   {"undo", false},  {"undo", true},
      {"change", true},  // the saved state was undone and replaced
      {"undo", true},   {"redo", true},   {"save", false}, {"reset", false}, {"change", true}, {"undo", false},
  };
  int code = 0;
  for (const Case& c : cases) {
    const std::string action = c.action;
    if (action == "change") {
      ++code;
      Step(std::size_t(code), std::uint8_t(code));
    }
    if (action == "undo") history.Undo(set.data());
    if (action == "redo") history.Redo(set.data());
    if (action == "save") history.MarkSaved();
    if (action == "reset") history.Reset();
    ASSERT_EQ(history.modified(), c.modified) << "after " << (&c - cases) << ": " << c.action;
  }
}

TEST_F(UndoHistoryTest, ASavedStatePastTheOldestStepStaysUnsaved) {
  history.MarkSaved();
  for (int i = 0; i < 300; ++i) Step(std::size_t(i) % kSetBytes, std::uint8_t(i % 200 + 1));
  while (history.Undo(set.data())) EXPECT_TRUE(history.modified());
}

TEST_F(UndoHistoryTest, ResetForgetsEveryStep) {
  Step(1, 1);
  Change(2, 2);  // still open
  history.Reset();
  EXPECT_EQ(history.Undo(set.data()), nullptr);
  EXPECT_EQ(history.Redo(set.data()), nullptr);
  EXPECT_FALSE(history.modified());
  // The byte of the open step is not remembered as part of the next one.
  Change(2, 3);
  history.EndStep();
  history.Undo(set.data());
  EXPECT_EQ(set[2], 2);
}

TEST(UndoHistorySize, OffsetsReachTheEndOfTheLargestSetAndNoFurther) {
  std::vector<std::uint8_t> set(65536, 0);
  UndoHistory history(set.size());
  history.Record(65535, 0, 1);
  history.Record(65536, 0, 1);  // past the set: ignored
  set[65535] = 1;
  history.EndStep();
  const UndoStep* step = history.Undo(set.data());
  ASSERT_NE(step, nullptr);
  ASSERT_EQ(step->size(), 1u);
  EXPECT_EQ((*step)[0].offset, 65535);
  EXPECT_EQ(set[65535], 0);
  EXPECT_THROW(UndoHistory(65537), std::invalid_argument);
}

}  // namespace
}  // namespace shell::editor
