#include "shell/core/editor/floor_editor.h"

#include <algorithm>
#include <vector>

#include "shell/core/editor/level_file.h"

namespace shell::editor {
namespace {

// A cell code no palette offers, from a level file: a magenta square with a
// question mark, so it stands out and is never looked up in the sheet.
constexpr std::uint32_t kUnknownColour = 0xB000B0;

struct KeyStep {
  EditorKey key;
  int dCol;
  int dRow;
};

constexpr KeyStep kKeySteps[] = {
    {EditorKey::Left, -1, 0}, {EditorKey::D, -1, 0}, {EditorKey::Right, 1, 0}, {EditorKey::G, 1, 0},
    {EditorKey::Up, 0, -1},   {EditorKey::R, 0, -1}, {EditorKey::Down, 0, 1},  {EditorKey::F, 0, 1},
};

}  // namespace

FloorEditor::FloorEditor(const EditorLayout& layout, const Surface& sheet, EditorHost& host, System& system)
    : layout_(layout),
      sheet_(sheet),
      host_(host),
      system_(system),
      floors_(std::make_unique<std::uint8_t[]>(layout.setBytes())),
      history_(layout.setBytes()) {}

void FloorEditor::Start() {
  std::fill_n(floors_.get(), layout_.setBytes(), std::uint8_t(0));
  FillBlack(picture_, 0, 0, kScreenSize, kScreenSize);
  floorIndex_ = 0;
  paletteCol_ = 0;
  paletteRow_ = 0;
  history_.Reset();
  DrawPalette();
  DrawFloor();
}

void FloorEditor::DrawCode(int code, int x, int y) {
  if (code >= layout_.knownCodes()) {
    DrawUnknownMark(x, y);
    return;
  }
  Blit(sheet_, kCellSize * (code % kPaletteColumns), kCellSize * (code / kPaletteColumns) + layout_.pictureTop,
       kCellSize, kCellSize, picture_, x, y, RasterOp::SRCCOPY);
}

void FloorEditor::DrawUnknownMark(int x, int y) {
  for (int row = 0; row < kCellSize; ++row)
    for (int col = 0; col < kCellSize; ++col) picture_.Set(x + col, y + row, kUnknownColour);
  const int question = '?';
  Blit(sheet_, 8 * (question % 16), 8 * (question / 16) + layout_.fontOffset, 8, 8, picture_, x + 1, y + 1,
       RasterOp::SRCPAINT);
}

void FloorEditor::DrawPalette() {
  Blit(sheet_, 0, layout_.pictureTop + kCellSize * paletteRow_, kScreenSize, kCellSize, picture_, 0, 0,
       RasterOp::SRCCOPY);
  const int x = kCellSize * paletteCol_;
  BlitMasked(sheet_, layout_.cursorFrame.x, layout_.cursorFrame.y, layout_.cursorMask.x, layout_.cursorMask.y,
             kCellSize, kCellSize, picture_, x, 0);
  host_.Present();
}

void FloorEditor::DrawFloor() {
  const std::uint8_t* floor = shownFloor();
  for (int cy = 0; cy < kFloorRows; ++cy)
    for (int cx = 0; cx < kFloorColumns; ++cx)
      DrawCode(floor[cy * kFloorColumns + cx], kCellSize * cx, kCellSize * cy + kCellSize);
  host_.SetCaption(std::to_string(floorIndex_ + 1));
  host_.Present();
}

void FloorEditor::SetCell(int cx, int cy, std::uint8_t code) {
  const std::size_t offset = std::size_t(floorIndex_) * kFloorBytes + std::size_t(cy * kFloorColumns + cx);
  history_.Record(offset, floors_[offset], code);
  floors_[offset] = code;
  DrawCode(code, kCellSize * cx, kCellSize * cy + kCellSize);
}

void FloorEditor::MouseDown(MouseButton button, bool shift, int x, int y) {
  // The window only reports clicks inside the view; anything else is no cell.
  if (x < 0 || y < 0 || x >= kViewSize || y >= kViewSize) return;
  // A press begins a new step, even if the last button never came up here.
  history_.EndStep();
  if (y < kViewCell) {
    if (x > 0) {
      paletteCol_ = x / kViewCell;
      DrawPalette();
    }
    return;
  }
  const int cx = x / kViewCell;
  const int cy = y / kViewCell - 1;
  if (button != MouseButton::Left) {
    SetCell(cx, cy, 0);
  } else if (shift) {
    // A code without a palette picture (from a level file) cannot be picked.
    const int code = Cell(cx, cy);
    if (code >= layout_.knownCodes()) return;
    paletteCol_ = code % kPaletteColumns;
    paletteRow_ = code / kPaletteColumns;
    DrawPalette();
    return;
  } else {
    SetCell(cx, cy, std::uint8_t(selectedCode()));
  }
  host_.Present();
}

void FloorEditor::MouseMove(HeldButtons held, int x, int y) {
  if (x <= 0 || x >= kViewSize || y < kViewCell || y >= kViewSize) return;
  const int cx = x / kViewCell;
  const int cy = y / kViewCell - 1;
  const int code = Cell(cx, cy);
  if (held.left && code != selectedCode()) {
    SetCell(cx, cy, std::uint8_t(selectedCode()));
    host_.Present();
  } else if (held.right && code != 0) {
    SetCell(cx, cy, 0);
    host_.Present();
  }
}

void FloorEditor::KeyDown(EditorKey key) {
  for (const KeyStep& step : kKeySteps) {
    if (step.key != key) continue;
    paletteCol_ = std::clamp(paletteCol_ + step.dCol, 0, kPaletteColumns - 1);
    paletteRow_ = std::clamp(paletteRow_ + step.dRow, 0, layout_.paletteRows - 1);
    DrawPalette();
    return;
  }
}

void FloorEditor::NextFloor() {
  if (floorIndex_ >= layout_.floorCount - 1) return;
  ++floorIndex_;
  DrawFloor();
}

void FloorEditor::PreviousFloor() {
  if (floorIndex_ <= 0) return;
  --floorIndex_;
  DrawFloor();
}

void FloorEditor::Clear() {
  history_.EndStep();
  const std::size_t start = std::size_t(floorIndex_) * kFloorBytes;
  for (std::size_t offset = start; offset < start + kFloorBytes; ++offset) {
    history_.Record(offset, floors_[offset], 0);
    floors_[offset] = 0;
  }
  history_.EndStep();
  DrawFloor();
}

void FloorEditor::Undo() {
  if (const UndoStep* step = history_.Undo(floors_.get())) ShowChange(*step);
}

void FloorEditor::Redo() {
  if (const UndoStep* step = history_.Redo(floors_.get())) ShowChange(*step);
}

void FloorEditor::ShowChange(const UndoStep& step) {
  const std::size_t shownStart = std::size_t(floorIndex_) * kFloorBytes;
  const auto onShownFloor = [shownStart](const CellChange& change) {
    return change.offset >= shownStart && change.offset < shownStart + kFloorBytes;
  };
  if (std::none_of(step.begin(), step.end(), onShownFloor)) {
    // The user should see what the step changed: the first floor it touched.
    const auto first = std::min_element(step.begin(), step.end(),
                                        [](const CellChange& a, const CellChange& b) { return a.offset < b.offset; });
    floorIndex_ = first->offset / kFloorBytes;
  }
  DrawFloor();
}

FileResult FloorEditor::Load(const std::string& path, bool usersFile) {
  // Read aside first: a read that fails half-way must not leave half a set.
  std::vector<std::uint8_t> bytes(layout_.setBytes());
  std::string reason;
  const long count = ReadLevelFile(system_, path, bytes.data(), bytes.size(), reason);
  if (count < 0) return {false, "Cannot open " + path + ": " + reason};
  // The whole Open is one undo step, holding only the bytes it replaced.
  history_.EndStep();
  const bool wasModified = history_.modified();
  for (std::size_t offset = 0; offset < std::size_t(count); ++offset) {
    history_.Record(offset, floors_[offset], bytes[offset]);
    floors_[offset] = bytes[offset];
  }
  history_.EndStep();
  // A short file replaces only its own bytes: edits beyond them are still
  // not in any file.
  if (usersFile && (std::size_t(count) == bytes.size() || !wasModified)) history_.MarkSaved();
  fileName_ = usersFile ? path : std::string();
  floorIndex_ = 0;
  DrawFloor();
  return {};
}

FileResult FloorEditor::Save(const std::string& path) {
  std::string reason;
  if (!WriteLevelFile(system_, path, floors_.get(), layout_.setBytes(), reason))
    return {false, "Cannot save " + path + ": " + reason};
  fileName_ = path;
  history_.MarkSaved();
  return {};
}

}  // namespace shell::editor
