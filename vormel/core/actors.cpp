// The actor pool: creatures, moving platforms, balloons, rings and warp
// sparkles. Each taken slot moves, meets the player, meets the bullets and
// is drawn, in slot order.
#include "vormel/core/sheet_layout.h"
#include "vormel/core/vormel_game.h"

namespace vormel {
namespace {

// The frame each kind shows; the sparkles take turns with their own.
constexpr int kKindFrame[16] = {0, 0, 1, 1, 3, 1, 4, 4, 5, 6, 7, 7, 8, 9, 10, 11};

// The circler's steps: a closed loop of sixteen ticks.
constexpr int kCircleSteps[16] = {-4, -3, -2, -1, 1, 2, 3, 4, 4, 3, 2, 1, -1, -2, -3, -4};

// Steps of 3 that still pass through every multiple of 10.
int Snap(int v) {
  if (v % 10 == 1) --v;
  if (v % 10 == 9) ++v;
  return v;
}

int Distance(int a, int b) { return a > b ? a - b : b - a; }

int FramePictureX(int frame) { return kCellSize * (frame % 16); }
int FramePictureY(int frame) { return kCellSize * (frame / 16) + sheet::kActorFramesY; }

}  // namespace

void VormelGame::StepActors() {
  onActor = 0;
  for (Actor& actor : TakenSlots(actors)) {
    MoveActor(actor);
    if (!Taken(actor)) continue;
    // An actor freed from here on is still drawn this tick. The dead
    // player's box still counts.
    if (Distance(actor.x, playerX) < kCellSize && Distance(actor.y, playerY) < kCellSize) TouchActor(actor);
    HitActorWithBullets(actor);
    DrawFromSheet(FramePictureX(actor.frame), FramePictureY(actor.frame), kCellSize, kCellSize, actor.x, actor.y,
                  shell::RasterOp::SRCPAINT);
  }
}

void VormelGame::MoveActor(Actor& actor) {
  if (actor.kind != ActorFlashV && actor.kind != ActorFlashH) actor.frame = kKindFrame[actor.kind & 15];
  switch (actor.kind) {
    case ActorWalker:
    case ActorSpikeH:
      MoveAcross(actor, 2, false);
      break;
    case ActorRunner:
    case ActorDasher:
      MoveAcross(actor, 5, false);
      break;
    case ActorRingH:
      MoveAcross(actor, 3, true);
      break;
    case ActorLift:
    case ActorSpikeV:
      MoveUpDown(actor, 2, false);
      break;
    case ActorRingV:
      MoveUpDown(actor, 3, true);
      break;
    case ActorBoulder:
      MoveBoulder(actor);
      break;
    case ActorBall:
      actor.x += actor.dy;  // dy is its rolling speed
      if (actor.dy > 0) --actor.dy;
      if (actor.dy < 0) ++actor.dy;
      actor.x = actor.x < 0 ? 0 : actor.x > 150 ? 150 : actor.x;
      break;
    case ActorCircler: {
      const int step = actor.dx & 15;
      actor.x += kCircleSteps[step];
      actor.y += kCircleSteps[(step + 4) & 15];
      actor.dx = (step + 1) & 15;
      break;
    }
    case ActorShooter:
      if (shell_.Random(50) == 0) FireShot(actor.x, actor.y);
      break;
    case ActorBalloon:
      actor.y -= 2;
      if (actor.y < 1) Free(actor);
      break;
    case ActorFlashV:
    case ActorFlashH: {
      const bool warpPicture = actor.frame == 10 || actor.frame == 11;
      if (actor.kind == ActorFlashV)
        actor.frame = warpPicture ? 22 : 10;
      else
        actor.frame = warpPicture ? 23 : 11;
      if (++actor.dx >= 4) Free(actor);  // dx is its age
      break;
    }
    default:
      break;
  }
}

// dx is the direction. The side cell turns it only when the actor stands
// squarely in a cell; the screen edges always do.
void VormelGame::MoveAcross(Actor& actor, int speed, bool snapped) {
  if (actor.x % kCellSize == 0 && IsSolid(CellAt(actor.x / kCellSize + actor.dx, actor.y / kCellSize))) {
    actor.dx = -actor.dx;
    return;
  }
  actor.x += speed * actor.dx;
  if (snapped) actor.x = Snap(actor.x);
  if (actor.x == 0 || actor.x == 150) actor.dx = -actor.dx;
}

// dx is the direction, +1 down. The end cell is looked at on every tick, so
// a rising mover turns up to 8 pixels below a ceiling.
void VormelGame::MoveUpDown(Actor& actor, int speed, bool snapped) {
  if (IsSolid(CellAt(actor.x / kCellSize, actor.y / kCellSize + actor.dx))) {
    actor.dx = -actor.dx;
    return;
  }
  actor.y += speed * actor.dx;
  if (snapped) actor.y = Snap(actor.y);
  if (actor.y == 0 || actor.y == 140) actor.dx = -actor.dx;
}

// Diagonal at 3 pixels a tick on each axis; dx and dy are the directions.
void VormelGame::MoveBoulder(Actor& actor) {
  if (actor.dy == 0) actor.dy = 1;
  const int cx = actor.x / kCellSize;
  const int cy = actor.y / kCellSize;
  const int fx = actor.x % kCellSize;
  const int fy = actor.y % kCellSize;
  if (fy == 0 && IsSolid(CellAt(cx, cy + actor.dy))) {
    actor.dy = -actor.dy;
  } else {
    actor.y = Snap(actor.y + 3 * actor.dy);
    if (actor.y == 0 || actor.y == 140) actor.dy = -actor.dy;
  }
  if (fx == 0 && IsSolid(CellAt(cx + actor.dx, cy))) {
    actor.dx = -actor.dx;
  } else {
    actor.x = Snap(actor.x + 3 * actor.dx);
    if (actor.x == 0 || actor.x == 150) actor.dx = -actor.dx;
  }
  actor.x = actor.x < 0 ? 0 : actor.x > 150 ? 150 : actor.x;
  actor.y = actor.y < 0 ? 0 : actor.y > 140 ? 140 : actor.y;
}

// The boxes overlap. Platforms hold the player up but do not carry it
// sideways.
void VormelGame::TouchActor(Actor& actor) {
  switch (actor.kind) {
    case ActorBalloon:
      if (actor.y < playerY) {  // the player hangs below it
        playerY -= 2;
        playerVY = 0;
        onActor = 1;
        playerFrame = playerFrame > 3 ? 5 : 1;
      }
      break;
    case ActorWalker:
    case ActorLift:
    case ActorRunner:
    case ActorCircler:
    case ActorShooter:
      if (actor.y > playerY) {
        playerY = actor.y - kCellSize;
        playerVY = 0;
        onActor = 1;
        playerFrame = playerFrame > 3 ? 4 : 0;
      }
      break;
    case ActorBall:
      if (actor.y > playerY) {  // rolls the way the player faces
        playerY = actor.y - kCellSize;
        playerVY = 0;
        onActor = 1;
        const int way = playerFrame < 4 ? 1 : -1;
        actor.x += 2 * way;
        actor.dy = 2 * way;
      }
      break;
    case ActorSpikeH:
    case ActorSpikeV:
    case ActorDasher:
    case ActorBoulder:
      playerDead = 1;
      break;
    case ActorRingH:
    case ActorRingV:
      CollectItem(actor.x, actor.y);
      Free(actor);
      break;
    default:
      break;
  }
}

// Kinds 1 to 8 stop bullets; the rest let them pass.
void VormelGame::HitActorWithBullets(Actor& actor) {
  for (Bullet& bullet : TakenSlots(bullets)) {
    if (actor.kind < ActorBalloon || actor.kind > ActorCircler) return;
    const int bx = bullet.x + 1;
    const int by = bullet.y + 1;
    if (bx < actor.x || bx > actor.x + kCellSize || by < actor.y || by > actor.y + kCellSize) continue;
    Free(bullet);
    switch (actor.kind) {
      case ActorWalker:
        actor.dx = -actor.dx;
        shell_.PlayCue(CueWalkerHit);
        break;
      case ActorBall:
        actor.dy = bullet.dir == 1 ? 2 : -2;
        break;
      case ActorSpikeH:
      case ActorSpikeV:
        Free(actor);
        SpawnFragments(actor.x, actor.y, FramePictureX(actor.frame), FramePictureY(actor.frame));
        score += 3;
        SpawnPopup(actor.x, actor.y, 3);
        DrawStatusLine();
        shell_.PlayCue(CueShotDown);
        break;
      default:
        break;  // absorbed
    }
  }
}

// dy and frame keep what the slot held before.
void VormelGame::SpawnFlash(int x, int y, int kind) {
  Actor* flash = FirstFree(actors);
  if (flash == nullptr) return;
  flash->kind = std::uint8_t(kind);
  flash->x = x;
  flash->y = y;
  flash->dx = 0;
}

}  // namespace vormel
