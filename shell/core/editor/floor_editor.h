#pragma once
// A level editor without its window: the floor set, the palette with its
// cursor, the mouse and key handlers, the level file, and the 160x160
// picture the window shows stretched. Each game gives its layout and how a
// test play starts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/core/editor/editor_layout.h"
#include "shell/core/editor/undo_history.h"
#include "shell/core/surface.h"
#include "shell/core/system.h"

namespace shell::editor {

// What only the editor's window can do.
class EditorHost {
 public:
  virtual ~EditorHost() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void Present() = 0;
};

enum class MouseButton { Left, Right, Middle };

struct HeldButtons {
  bool left = false;
  bool right = false;
};

// The keys that move the palette cursor: arrows, or D G R F for one hand.
enum class EditorKey { Left, Right, Up, Down, D, G, R, F };

struct FileResult {
  bool ok = true;
  std::string message;  // on failure: names the file and the reason
};

class FloorEditor {
 public:
  // Level files are read and written through system.
  FloorEditor(const EditorLayout& layout, const Surface& sheet, EditorHost& host, System& system);
  virtual ~FloorEditor() = default;
  FloorEditor(const FloorEditor&) = delete;
  FloorEditor& operator=(const FloorEditor&) = delete;

  // Empties every floor, shows floor 1 and selects code 0.
  void Start();
  void DrawPalette();
  void DrawFloor();

  // Positions are client pixels of the 256x256 view. What a press and the
  // drag after it change is one undo step, closed when a button goes up.
  void MouseDown(MouseButton button, bool shift, int x, int y);
  void MouseMove(HeldButtons held, int x, int y);
  void MouseUp() { history_.EndStep(); }
  void KeyDown(EditorKey key);

  void NextFloor();
  void PreviousFloor();
  // Clear's "Yes": empties the shown floor only.
  void Clear();
  // Takes back the last change to the floor set (a paint or a whole drag, a
  // Clear, an Open), or does it again. The shown floor is redrawn when it
  // changed; otherwise the floor that changed is shown.
  void Undo();
  void Redo();
  // Open and Save without their dialogs. A failure leaves the floor set and
  // the shown floor as they were.
  FileResult Open(const std::string& path) { return Load(path, LoadKind::UsersFile); }
  FileResult Save(const std::string& path);
  // A recovered set (level_file.h) opened as Open opens a file; but it is
  // not the user's file, so the set stays unsaved and Save asks for a name.
  FileResult OpenRecovered(const std::string& path) { return Load(path, LoadKind::Recovered); }
  // The built-in levels' level file, opened as Open opens a file; it counts
  // as unchanged, but Save asks for a name of the user's own.
  FileResult OpenBuiltIn(const std::string& path) { return Load(path, LoadKind::BuiltIn); }
  void Play() { StartTestPlay(floorIndex_); }
  // Play Set: the game plays a copy of the whole set from its title, as it
  // plays its built-in levels; later edits wait for the next Play Set.
  void PlaySet();

  // The floor moves. Copy keeps the shown floor aside; Paste puts it over the
  // shown floor; Mirror turns the shown floor left to right. Paste and
  // Mirror are one undo step each.
  void CopyFloor();
  void PasteFloor();
  bool hasCopiedFloor() const { return hasCopiedFloor_; }
  void MirrorFloor();

  // The status line: a code's name ("Ring (1)", "Unknown (200)"); what lies
  // under the view pixel (x, y) ("Ring (1) at 3, 4", "Palette: Ring (1)",
  // "" off the picture); the chosen palette picture's name.
  std::string CodeName(int code) const;
  std::string PointerText(int x, int y) const;
  std::string ChosenText() const { return CodeName(selectedCode()); }

  const EditorLayout& layout() const { return layout_; }
  std::uint8_t* floors() { return floors_.get(); }
  const std::uint8_t* floors() const { return floors_.get(); }
  int floorIndex() const { return floorIndex_; }
  int paletteRow() const { return paletteRow_; }
  int paletteCol() const { return paletteCol_; }
  int selectedCode() const { return kPaletteColumns * paletteRow_ + paletteCol_; }
  std::uint8_t Cell(int cx, int cy) const { return shownFloor()[cy * kFloorColumns + cx]; }
  const Surface& picture() const { return picture_; }
  // Whether the set differs from when the editor was created or the set was
  // last opened or saved; undo and redo back to that state clear it again.
  bool modified() const { return history_.modified(); }
  const UndoHistory& history() const { return history_; }
  // The file last opened or saved, which Save proposes ("" at first).
  const std::string& fileName() const { return fileName_; }

 protected:
  // The game's side of Play: start floor floorIndex of this set in the main window.
  virtual void StartTestPlay(int floorIndex) = 0;
  // The game's side of Play Set: play floors (the editor's copy) from the title.
  virtual void StartSetPlay(const std::uint8_t* floors) = 0;

 private:
  enum class LoadKind { UsersFile, Recovered, BuiltIn };
  FileResult Load(const std::string& path, LoadKind kind);
  const std::uint8_t* shownFloor() const { return floors_.get() + std::size_t(floorIndex_) * kFloorBytes; }
  void DrawCode(int code, int x, int y);
  void DrawUnknownMark(int x, int y);
  // Stores code in floor cell (cx, cy), notes it for undo and draws it.
  void SetCell(int cx, int cy, std::uint8_t code);
  // After an undo or redo: redraw the shown floor, or show the changed one.
  void ShowChange(const UndoStep& step);
  // Puts floor (240 bytes) over the shown floor as one undo step.
  void ReplaceShownFloor(const std::uint8_t* floor);

  const EditorLayout& layout_;
  const Surface& sheet_;
  EditorHost& host_;
  System& system_;
  std::unique_ptr<std::uint8_t[]> floors_;
  UndoHistory history_;
  Surface picture_{kScreenSize, kScreenSize};
  int floorIndex_ = 0;
  int paletteRow_ = 0;
  int paletteCol_ = 0;
  std::string fileName_;
  std::array<std::uint8_t, kFloorBytes> copiedFloor_{};
  bool hasCopiedFloor_ = false;
  std::unique_ptr<std::uint8_t[]> playedSet_;  // what Play Set hands the game, made on first use
};

}  // namespace shell::editor
