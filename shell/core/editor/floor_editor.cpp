/*
 * Edits a set of floors held in one byte array, kFloorBytes per floor, while keeping a 160x160
 * picture. Cell row 0 of the picture shows a palette row with its cursor, and the shown floor lies
 * one cell lower. Mouse and key input either pick a palette code or write cells through SetCell.
 * Each write is recorded in history_ and grouped into undo steps by EndStep calls. Load, Clear,
 * paste and mirror each make one step. Start must run first: it zeroes the set, the picture and
 * the history and draws both parts.
 */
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

// Each arrow key and its letter (D, G, R, F) move the palette cursor by one column or row.
constexpr KeyStep kKeySteps[] = {
    {EditorKey::Left, -1, 0}, {EditorKey::D, -1, 0}, {EditorKey::Right, 1, 0}, {EditorKey::G, 1, 0},
    {EditorKey::Up, 0, -1},   {EditorKey::R, 0, -1}, {EditorKey::Down, 0, 1},  {EditorKey::F, 0, 1},
};

}  // namespace

// floors_ and history_ are both sized to the whole set, floorCount * kFloorBytes bytes.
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

// Code k's picture lies at sheet column k % 16 and row k / 16 below pictureTop. For example, code
// 35 is taken from (30, 20 + pictureTop).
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
  // '?' is 63, so the 8x8 glyph comes from (120, 24 + fontOffset) and is ORed in one pixel from
  // the corner.
  Blit(sheet_, 8 * (question % 16), 8 * (question / 16) + layout_.fontOffset, 8, 8, picture_, x + 1, y + 1,
       RasterOp::SRCPAINT);
}

void FloorEditor::DrawPalette() {
  // Copies the whole palette row paletteRow_ into picture row 0, then masks the cursor over column
  // paletteCol_.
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
  // The caption shows the floor number one-based.
  host_.SetCaption(std::to_string(floorIndex_ + 1));
  host_.Present();
}

void FloorEditor::SetCell(int cx, int cy, std::uint8_t code) {
  // For example, floor 2, cell (3, 4) gives 480 + 67 = 547. The old value is recorded before the
  // write so that undo can restore it. SetCell does not present; its callers do.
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
    // A click at x 0 in the palette row changes nothing.
    if (x > 0) {
      paletteCol_ = x / kViewCell;
      DrawPalette();
    }
    return;
  }
  // On screen each cell is 16 pixels, and the first cell row is the palette. So a click at (40,
  // 70) is cell (2, 3).
  const int cx = x / kViewCell;
  const int cy = y / kViewCell - 1;
  // Any button other than left erases the cell to code 0.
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
  // No EndStep here: drag writes join the step the press opened. A cell already holding the target
  // code is not rewritten, so it adds nothing to history.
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
    // The clamps keep the cursor inside 16 columns and paletteRows rows. Keys not in kKeySteps
    // fall through and do nothing.
    paletteCol_ = std::clamp(paletteCol_ + step.dCol, 0, kPaletteColumns - 1);
    paletteRow_ = std::clamp(paletteRow_ + step.dRow, 0, layout_.paletteRows - 1);
    DrawPalette();
    return;
  }
}

void FloorEditor::NextFloor() {
  // The floor index stops at the last floor and does not wrap.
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
  // Each of the floor's cells is recorded between two EndStep calls, so the whole Clear undoes as
  // one step.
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
  // If the step touched only other floors, the lowest offset decides which floor is shown. For
  // example, offset 500 shows floor 2.
  if (std::none_of(step.begin(), step.end(), onShownFloor)) {
    // The user should see what the step changed: the first floor it touched.
    const auto first = std::min_element(step.begin(), step.end(),
                                        [](const CellChange& a, const CellChange& b) { return a.offset < b.offset; });
    floorIndex_ = first->offset / kFloorBytes;
  }
  DrawFloor();
}

FileResult FloorEditor::Load(const std::string& path, LoadKind kind) {
  // Read aside first: a read that fails half-way must not leave half a set.
  std::vector<std::uint8_t> bytes(layout_.setBytes());
  std::string reason;
  // count is the number of bytes read, and only those first count bytes of the set are replaced.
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
  if (kind != LoadKind::Recovered && (std::size_t(count) == bytes.size() || !wasModified)) history_.MarkSaved();
  // Only a user's own file becomes the name that Save and the title use; other loads leave none.
  fileName_ = kind == LoadKind::UsersFile ? path : std::string();
  floorIndex_ = 0;
  DrawFloor();
  return {};
}

void FloorEditor::PlaySet() {
  // The buffer is allocated once and reused. Play runs on this copy, so later edits do not reach
  // the running set.
  if (!playedSet_) playedSet_ = std::make_unique<std::uint8_t[]>(layout_.setBytes());
  std::copy_n(floors_.get(), layout_.setBytes(), playedSet_.get());
  StartSetPlay(playedSet_.get());
}

void FloorEditor::CopyFloor() {
  // Paste later writes this copy through ReplaceShownFloor, so a paste is a single undo step.
  std::copy_n(shownFloor(), kFloorBytes, copiedFloor_.begin());
  hasCopiedFloor_ = true;
}

void FloorEditor::PasteFloor() {
  if (hasCopiedFloor_) ReplaceShownFloor(copiedFloor_.data());
}

void FloorEditor::MirrorFloor() {
  std::array<std::uint8_t, kFloorBytes> mirrored;
  const std::uint8_t* floor = shownFloor();
  for (int cy = 0; cy < kFloorRows; ++cy)
    for (int cx = 0; cx < kFloorColumns; ++cx) {
      // Column cx takes the code from column 15 - cx of the same row, mapped through
      // layout_.mirrored when one is given.
      const std::uint8_t code = floor[cy * kFloorColumns + kFloorColumns - 1 - cx];
      mirrored[std::size_t(cy * kFloorColumns + cx)] = layout_.mirrored ? layout_.mirrored(code) : code;
    }
  ReplaceShownFloor(mirrored.data());
}

void FloorEditor::ReplaceShownFloor(const std::uint8_t* floor) {
  history_.EndStep();
  const std::size_t start = std::size_t(floorIndex_) * kFloorBytes;
  for (std::size_t at = 0; at < std::size_t(kFloorBytes); ++at) {
    history_.Record(start + at, floors_[start + at], floor[at]);
    floors_[start + at] = floor[at];
  }
  history_.EndStep();
  DrawFloor();
}

std::string FloorEditor::CodeName(int code) const {
  const std::string number = " (" + std::to_string(code) + ")";
  if (code < 0 || code >= layout_.knownCodes()) return "Unknown" + number;
  if (!layout_.names) return "Code" + number;
  // For example, code 5 named "ring" gives "Ring (5)". Without a names table the text is "Code
  // (5)", and out-of-range codes give "Unknown (300)".
  std::string name = layout_.names[code];
  // Names are written as the legend has them, in lower case.
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
  return name + number;
}

std::string FloorEditor::PointerText(int x, int y) const {
  if (x < 0 || y < 0 || x >= kViewSize || y >= kViewSize) return {};
  const int column = x / kViewCell;
  // In the palette row, the hovered column is looked up within the current palette row.
  if (y < kViewCell) return "Palette: " + CodeName(kPaletteColumns * paletteRow_ + column);
  const int row = y / kViewCell - 1;
  return CodeName(Cell(column, row)) + " at " + std::to_string(column) + ", " + std::to_string(row);
}

FileResult FloorEditor::Save(const std::string& path) {
  std::string reason;
  // Counted: how many cells of the item area hold each item code, filled in by CountItems.
  if (!WriteLevelFile(system_, path, floors_.get(), layout_.setBytes(), reason))
    return {false, "Cannot save " + path + ": " + reason};
  fileName_ = path;
  history_.MarkSaved();
  return {};
}

}  // namespace shell::editor
