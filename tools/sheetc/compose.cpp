/*
 * Collects the blocks of the font and every art file, then builds the sheet in three passes that
 * must run in this order: each block claims its rectangle in an owner map, pictures and glyphs are
 * painted, and mirrors, masks and copies are made from pixels already on the sheet. All Read calls
 * come before Finish; parse and compose errors share one list, which is returned with the sheet.
 */
#include "compose.h"

#include "art_file.h"

namespace sheetc {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::string Where(const Block& b) { return b.file + ":" + std::to_string(b.line); }

std::string Describe(const Block& b) {
  return std::string(KindName(b.kind)) + " '" + b.name + "' (" + std::to_string(b.x) + "," + std::to_string(b.y) + " " +
         std::to_string(b.w) + "x" + std::to_string(b.h) + ")";
}

// Touching edges do not overlap: blocks at x 0 and x 8, both 8 wide, share no pixel, since 8 < 8
// fails.
bool Overlaps(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

class Composer {
 public:
  // owner_ holds -1 for each pixel no block has claimed; Compose has refused a zero or negative
  // size before this runs.
  explicit Composer(const SheetLayout& layout) : layout_(layout) {
    out_.sheet.width = layout.width;
    out_.sheet.height = layout.height;
    out_.sheet.rgb.assign(std::size_t(layout.width) * layout.height, 0);
    owner_.assign(out_.sheet.rgb.size(), -1);
  }

  // Glyphs sit 16 to a row of 8-pixel cells starting from code 32: 'A', code 65, lands at x 8 * 1
  // = 8, y 8 * (4 - 2) + fontY = 16 + fontY.
  void Read(const SourceFile& file) {
    ParsedFile parsed = ParseArt(file.path, file.text);
    for (std::string& e : parsed.errors) out_.errors.push_back(std::move(e));
    for (Block& b : parsed.blocks) {
      if (b.kind == BlockKind::Glyph) {
        b.x = 8 * (b.code % 16);
        b.y = 8 * (b.code / 16 - 2) + layout_.fontY;
      }
      blocks_.push_back(std::move(b));
    }
  }

  // Claims go in read order, font first, so an overlap is reported on the later block; derived
  // blocks come last because they copy painted pixels.
  Composed Finish() {
    for (int i = 0; i < int(blocks_.size()); ++i) Claim(i);
    for (const Block& b : blocks_) {
      if ((b.kind == BlockKind::Picture || b.kind == BlockKind::Glyph) && Inside(b.x, b.y, b.w, b.h)) Paint(b);
    }
    MakeDerived();
    return std::move(out_);
  }

 private:
  bool Inside(int x, int y, int w, int h) const {
    return x >= 0 && y >= 0 && x + w <= layout_.width && y + h <= layout_.height;
  }

  void Error(const Block& b, const std::string& message) { out_.errors.push_back(Where(b) + ": " + message); }

  // Every block owns the rectangle it lands on, so no two pictures can
  // quietly paint over each other.
  void Claim(int index) {
    // The whole rectangle is checked before any pixel is marked, so a refused block claims nothing
    // and only the first overlap found is reported.
    const Block& b = blocks_[index];
    if (!Inside(b.x, b.y, b.w, b.h)) {
      Error(b, Describe(b) + " reaches outside the " + std::to_string(layout_.width) + "x" +
                   std::to_string(layout_.height) + " sheet");
      return;
    }
    for (int y = b.y; y < b.y + b.h; ++y) {
      for (int x = b.x; x < b.x + b.w; ++x) {
        int& owner = owner_[std::size_t(y) * layout_.width + x];
        if (owner >= 0) {
          const Block& other = blocks_[owner];
          Error(b, Describe(b) + " overlaps " + Describe(other) + " from " + Where(other));
          return;
        }
      }
    }
    for (int y = b.y; y < b.y + b.h; ++y) {
      for (int x = b.x; x < b.x + b.w; ++x) owner_[std::size_t(y) * layout_.width + x] = index;
    }
  }

  std::uint32_t& At(int x, int y) { return out_.sheet.rgb[std::size_t(y) * layout_.width + x]; }

  void Paint(const Block& b) {
    for (int y = 0; y < b.h; ++y) {
      for (int x = 0; x < b.w; ++x) At(b.x + x, b.y + y) = b.pixels[std::size_t(y) * b.w + x];
    }
  }

  // A derived block may be made from another derived block, so each one
  // waits until nothing still to be made lands inside its source.
  void MakeDerived() {
    std::vector<int> waiting;
    for (int i = 0; i < int(blocks_.size()); ++i) {
      const Block& b = blocks_[i];
      if (b.kind == BlockKind::Picture || b.kind == BlockKind::Glyph) continue;
      // A destination outside the sheet was already reported by Claim and is skipped here without
      // a message.
      if (!Inside(b.srcX, b.srcY, b.w, b.h)) {
        Error(b, std::string(KindName(b.kind)) + " '" + b.name + "' takes its source from outside the sheet");
        continue;
      }
      if (Inside(b.x, b.y, b.w, b.h)) waiting.push_back(i);
    }
    // Each pass removes the first ready block and rescans from the front. If copy A lands at 40,0
    // and mirror B reads from 40,0, B waits until A is made. A pass that removes nothing leaves
    // blocks waiting on each other, and all of them are reported.
    while (!waiting.empty()) {
      bool progress = false;
      for (std::size_t n = 0; n < waiting.size(); ++n) {
        const Block& b = blocks_[waiting[n]];
        bool ready = true;
        for (int other : waiting) {
          const Block& o = blocks_[other];
          if (other != waiting[n] && Overlaps(b.srcX, b.srcY, b.w, b.h, o.x, o.y, o.w, o.h)) ready = false;
        }
        if (Overlaps(b.srcX, b.srcY, b.w, b.h, b.x, b.y, b.w, b.h)) {
          Error(b, std::string(KindName(b.kind)) + " '" + b.name + "' overlaps its own source");
          ready = true;  // drop it from the queue without drawing
        } else if (ready) {
          Derive(b);
        }
        if (ready) {
          waiting.erase(waiting.begin() + n);
          progress = true;
          break;
        }
      }
      if (!progress) {
        for (int i : waiting) Error(blocks_[i], "'" + blocks_[i].name + "' is made from itself in a loop");
        return;
      }
    }
  }

  void Derive(const Block& b) {
    // The source is copied out first, so each result pixel comes from the sheet as it stood
    // before.
    std::vector<std::uint32_t> src(std::size_t(b.w) * b.h);
    for (int y = 0; y < b.h; ++y) {
      for (int x = 0; x < b.w; ++x) src[std::size_t(y) * b.w + x] = At(b.srcX + x, b.srcY + y);
    }
    for (int y = 0; y < b.h; ++y) {
      for (int x = 0; x < b.w; ++x) {
        std::uint32_t& dst = At(b.x + x, b.y + y);
        switch (b.kind) {
          case BlockKind::Mirror:
            // With w 4, destination column 0 takes source column 3.
            dst = src[std::size_t(y) * b.w + (b.w - 1 - x)];
            break;
          // White lets the background through, black is where the picture lies.
          case BlockKind::Mask:
            dst = src[std::size_t(y) * b.w + x] == 0 ? kWhite : 0;
            break;
          default:
            dst = src[std::size_t(y) * b.w + x];
            break;
        }
      }
    }
  }

  SheetLayout layout_;
  std::vector<Block> blocks_;
  // For each sheet pixel, the index in blocks_ of the block that claimed it, or -1.
  std::vector<int> owner_;
  Composed out_;
};

}  // namespace

// The size is checked before Composer allocates width * height pixels; reading the font first puts
// its blocks and its errors first.
Composed Compose(const std::vector<SourceFile>& art, const SourceFile& font, const SheetLayout& layout) {
  if (layout.width <= 0 || layout.height <= 0) {
    return Composed{{}, {"the sheet needs a width and height above 0"}};
  }
  Composer composer(layout);
  composer.Read(font);
  for (const SourceFile& file : art) composer.Read(file);
  return composer.Finish();
}

}  // namespace sheetc
