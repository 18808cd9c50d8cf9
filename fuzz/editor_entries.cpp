// The level editors' mouse and key handlers, with arbitrary coordinates and
// buttons, beside a running game that test-plays the shown floor.
//
// Input: a stream of events, each an op byte and its fields.
#include "fuzz/fuzz_entries.h"
#include "fuzz/game_rig.h"

namespace fuzz {
namespace {

using shell::editor::EditorKey;
using shell::editor::HeldButtons;
using shell::editor::MouseButton;

constexpr int kTickLimit = 2000;  // game ticks in one input, all runs together

template <typename Kind>
int EditorEvents(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  FuzzRig<Kind> rig;
  auto& editor = rig.editor;
  int ticks = 0;
  while (!in.empty()) {
    switch (in.Byte() % 12) {
      case 0: {
        const std::uint8_t b = in.Byte();
        const int x = in.Int32(), y = in.Int32();
        editor.MouseDown(MouseButton(b % 3), (b & 4) != 0, x, y);
        break;
      }
      case 1: {
        const std::uint8_t b = in.Byte();
        const int x = in.Int32(), y = in.Int32();
        editor.MouseMove(HeldButtons{(b & 1) != 0, (b & 2) != 0}, x, y);
        break;
      }
      case 2:
        editor.MouseUp();
        break;
      case 3:
        editor.KeyDown(EditorKey(in.Byte() % 8));
        break;
      case 4:
        editor.NextFloor();
        break;
      case 5:
        editor.PreviousFloor();
        break;
      case 6:
        editor.Clear();
        break;
      case 7:
        editor.Undo();
        break;
      case 8:
        editor.Redo();
        break;
      case 9:
        editor.Play();
        ticks += rig.Play(ReadHeldRun(in), kTickLimit - ticks);
        break;
      case 10: {
        // A press and a drag inside the view, where painting happens.
        const std::uint8_t b = in.Byte();
        const int x = in.Byte(), y = in.Byte();
        editor.MouseDown(MouseButton(b % 3), (b & 4) != 0, x, y);
        editor.MouseMove(HeldButtons{(b & 8) != 0, (b & 16) != 0}, in.Byte(), in.Byte());
        if (b & 32) editor.MouseUp();
        break;
      }
      default:
        ticks += rig.Play(ReadHeldRun(in), kTickLimit - ticks);
        break;
    }
    Require(editor.floorIndex() >= 0 && editor.floorIndex() < Kind::kFloors, "the shown floor is in the set");
    Require(editor.paletteRow() >= 0 && editor.paletteRow() < editor.layout().paletteRows, "the cursor row is known");
    Require(editor.paletteCol() >= 0 && editor.paletteCol() < shell::editor::kPaletteColumns,
            "the cursor column is known");
  }
  return 0;
}

}  // namespace

int VormelEditorInput(const std::uint8_t* data, std::size_t size) { return EditorEvents<VormelKind>(data, size); }
int DinkettEditorInput(const std::uint8_t* data, std::size_t size) { return EditorEvents<DinkettKind>(data, size); }

}  // namespace fuzz
