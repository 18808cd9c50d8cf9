// Fragments, score popups and crumbling blocks: pictures only, except that a
// live popup keeps the fruit chain going.
#include "lurigo/core/lurigo_game.h"
#include "lurigo/core/sheet_layout.h"

namespace lurigo {

constexpr int kFragmentsPerBurst = 8;
constexpr int kPopupLife = 10;
constexpr int kLastCrumbleFrame = 3;

void LurigoGame::SpawnFragments(int x, int y, int sx, int sy) {
  for (int n = 0; n < kFragmentsPerBurst; ++n) {
    Fragment* fragment = FirstFree(fragments);
    if (fragment == nullptr) continue;  // a full pool drops the piece, and draws no numbers for it
    // The random numbers are drawn in this order: life, vx, vy, srcX, srcY.
    fragment->life = std::uint8_t(shell_.Random(4) + 12);
    fragment->x = x + 4;
    fragment->y = y + 4;
    fragment->vx = shell_.Random(7) - 3;
    fragment->vy = shell_.Random(3) - 6;
    fragment->srcX = sx + shell_.Random(5);
    fragment->srcY = sy + shell_.Random(5);
  }
}

void LurigoGame::SpawnPopup(int x, int y, int value) {
  Popup* popup = FirstFree(popups);
  if (popup == nullptr) return;
  popup->life = kPopupLife;
  popup->x = x + 1;
  popup->y = y + 1;
  popup->value = value;
}

bool LurigoGame::StartCrumble(int x, int y) {
  Crumble* crumble = FirstFree(crumbles);
  if (crumble == nullptr) return false;
  crumble->frame = 1;
  crumble->x = x;
  crumble->y = y;
  return true;
}

void LurigoGame::StepCrumbles() {
  for (Crumble& crumble : TakenSlots(crumbles)) {
    shell::Blit(shell_.sheet, CrumblePictureX(crumble.frame), kCrumbleY, kSprite, kSprite, shell_.display, crumble.x,
                crumble.y, shell::RasterOp::SRCCOPY);
    if (++crumble.frame > kLastCrumbleFrame) Free(crumble);
  }
}

// A fragment rises, falls faster and faster, and on reaching a fall of 6 a
// tick jumps up again at 4, shrinking by a pixel every two ticks.
void LurigoGame::StepFragments() {
  for (Fragment& fragment : TakenSlots(fragments)) {
    fragment.x += fragment.vx;
    fragment.y += fragment.vy;
    fragment.vy = fragment.vy == 6 ? -4 : fragment.vy + 1;
    if (fragment.x < 0 || fragment.x > 156 || fragment.y > 156) {
      Free(fragment);
      continue;
    }
    // Under the status bar it lives on unseen.
    if (fragment.y > 9) {
      const int side = fragment.life / 2;
      shell::BlitMasked(shell_.sheet, fragment.srcX, fragment.srcY, fragment.srcX, FragmentMaskY(fragment.srcY), side,
                        side, shell_.display, fragment.x, fragment.y);
    }
    --fragment.life;
  }
}

bool LurigoGame::StepPopups() {
  bool anyAlive = false;
  for (Popup& popup : TakenSlots(popups)) {
    --popup.y;
    --popup.life;
    anyAlive = true;
    if (!Taken(popup)) continue;
    const int sx = PopupPictureX(popup.value);
    if (popup.y >= kCeilingY) {
      shell::Blit(shell_.sheet, sx, kPopupY, kPopupSize, kPopupSize, shell_.display, popup.x, popup.y,
                  shell::RasterOp::SRCPAINT);
    } else {
      // Sliding under the status bar: only the part below it shows.
      const int hidden = kCeilingY - popup.y;
      shell::Blit(shell_.sheet, sx, kPopupY + hidden, kPopupSize, kPopupSize - hidden, shell_.display, popup.x,
                  kCeilingY, shell::RasterOp::SRCPAINT);
    }
  }
  return anyAlive;
}

}  // namespace lurigo
