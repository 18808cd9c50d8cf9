// The small pools: the guns' bullets, the birds' aimed shots, explosion
// fragments and score popups, and the bomb.
#include "vormel/core/sheet_layout.h"
#include "vormel/core/vormel_game.h"

namespace vormel {

void VormelGame::StepBullets() {
  for (Bullet& bullet : TakenSlots(bullets)) {
    bullet.x += 7 * bullet.dir;
    if (bullet.x < 1 || bullet.x > 158) {
      Free(bullet);
      continue;
    }
    const int cx = (bullet.x + 1) / kCellSize;
    const int cy = (bullet.y + 1) / kCellSize;
    const int code = CellAt(cx, cy);
    if (code == CellSpike) {  // shot away
      Free(bullet);
      SpawnFragments(cx * kCellSize, cy * kCellSize, CellPictureX(CellSpike), CellPictureY(CellSpike));
      TakeCell(cx, cy);
      score += 1;
      shell_.PlayCue(CueShotDown);
      SpawnPopup(cx * kCellSize, cy * kCellSize, 1);
      DrawStatusLine();
    } else if (!IsSolid(code)) {
      DrawFromSheet(sheet::kBulletX, sheet::kBulletY, sheet::kBulletW, sheet::kBulletH, bullet.x, bullet.y,
                    shell::RasterOp::SRCPAINT);
    } else {
      Free(bullet);
    }
  }
}

// A shot that leaves through a block on the tick it reaches the player
// still kills.
void VormelGame::StepShots() {
  for (Shot& shot : TakenSlots(shots)) {
    shot.x += shot.vx;
    shot.y += shot.vy;
    if (shot.x < 0 || shot.y < 0 || shot.x > 156 || shot.y > 146 ||
        IsSolid(CellAt((shot.x + 2) / kCellSize, (shot.y + 2) / kCellSize)))
      Free(shot);
    const int cx = shot.x + 2;
    const int cy = shot.y + 2;
    if (playerX < cx && cx < playerX + kCellSize && playerY < cy && cy < playerY + kCellSize && !playerDead)
      playerDead = 1;
    if (Taken(shot))
      DrawFromSheet(sheet::kShotX, sheet::kShotY, sheet::kShotSize, sheet::kShotSize, shot.x, shot.y,
                    shell::RasterOp::SRCPAINT);
  }
}

// Fragments fall, bounce once they fall at 6, and shrink as they age.
void VormelGame::StepFragments() {
  for (Fragment& fragment : TakenSlots(fragments)) {
    fragment.x += fragment.vx;
    fragment.y += fragment.vy;
    fragment.vy = fragment.vy == 6 ? -4 : fragment.vy + 1;
    if (fragment.x < 0 || fragment.x > 156 || fragment.y < 0 || fragment.y > 136) {
      Free(fragment);
      continue;
    }
    const int side = fragment.life / 2;
    shell::Blit(shell_.sheet, fragment.srcX, fragment.srcY, side, side, shell_.display, fragment.x, fragment.y,
                fragment.srcY >= 30 ? shell::RasterOp::SRCCOPY : shell::RasterOp::SRCPAINT);
    --fragment.life;
  }
}

// The chain of ring scores lasts while any popup is alive.
void VormelGame::StepPopups() {
  bool anyAlive = false;
  for (Popup& popup : TakenSlots(popups)) {
    --popup.y;
    --popup.life;
    anyAlive = true;
    if (popup.y < 0)
      Free(popup);
    else if (Taken(popup))
      DrawFromSheet(sheet::kNumeralSize * (popup.value - 1), sheet::kNumeralY, sheet::kNumeralSize, sheet::kNumeralSize,
                    popup.x, popup.y, shell::RasterOp::SRCPAINT);
  }
  if (!anyAlive) combo = 0;
}

// Two ticks of flash over the playfield. The first wipes every non-solid
// cell but items and the exit; the second also blows up every actor but
// the rings.
void VormelGame::StepBomb() {
  if (bombTimer == 0) return;
  for (int cy = 0; cy < kRows; ++cy) {
    for (int cx = 0; cx < kColumns; ++cx) {
      const int code = CellAt(cx, cy);
      if (!IsSolid(code) && code != CellItem && code != CellExit) TakeCell(cx, cy);
      DrawFromSheet(sheet::kFlashTileX, sheet::kFlashTileY, kCellSize, kCellSize, cx * kCellSize, cy * kCellSize,
                    shell::RasterOp::SRCCOPY);
    }
  }
  if (--bombTimer != 0) return;
  for (Actor& actor : TakenSlots(actors)) {
    if (actor.kind == ActorRingH || actor.kind == ActorRingV) continue;
    Free(actor);
    SpawnFragments(actor.x, actor.y, kCellSize * (actor.frame % 16),
                   kCellSize * (actor.frame / 16) + sheet::kActorFramesY);
  }
}

void VormelGame::SpawnFragments(int x, int y, int srcX, int srcY) {
  for (int piece = 0; piece < 8; ++piece) {
    Fragment* fragment = FirstFree(fragments);
    if (fragment == nullptr) continue;  // no random numbers are drawn for a dropped piece
    fragment->life = std::uint8_t(12 + shell_.Random(4));
    fragment->x = x + 4;
    fragment->y = y + 4;
    fragment->vx = shell_.Random(7) - 3;
    fragment->vy = shell_.Random(3) - 6;
    fragment->srcX = srcX + shell_.Random(5);
    fragment->srcY = srcY + shell_.Random(5);
  }
}

void VormelGame::SpawnPopup(int x, int y, int value) {
  if (Popup* popup = FirstFree(popups)) *popup = Popup{10, x, y, value};
}

// Aimed at the player, 4 pixels a tick along the main axis.
void VormelGame::FireShot(int x, int y) {
  Shot* shot = FirstFree(shots);
  if (shot == nullptr) return;
  int ax = playerX > x ? playerX - x : x - playerX;
  int ay = playerY > y ? playerY - y : y - playerY;
  if (ax == 0)
    ax = 1;
  else if (ay == 0)
    ay = 1;
  int vx, vy;
  if (ay < ax) {
    vx = 4;
    vy = 4 * ay / ax;
  } else {
    vy = 4;
    vx = 4 * ax / ay;
  }
  if (playerX < x) vx = -vx;
  if (playerY < y) vy = -vy;
  *shot = Shot{1, x, y, vx, vy};
}

// Rings in a quick row pay a rising chain, 1 to 7.
void VormelGame::CollectItem(int x, int y) {
  if (combo != 7) ++combo;
  score += combo;
  SpawnPopup(x, y, combo);
  --itemsLeft;
  shell_.PlayCue(CueItem);
}

}  // namespace vormel
