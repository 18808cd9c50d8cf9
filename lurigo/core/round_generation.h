#pragma once
// What a round is made of, by its 0-based index.
namespace lurigo {

struct RoundCounts {
  int fruit;
  int mines;
  int oranges;
  int sprouts;
  int creatures;
};

// Rounds fill up as they go, until round index 70: its 191 items leave one
// cell of the 192 in the item area free. Every later round keeps those item
// counts, so a placement always finds a free cell.
constexpr int kFullestRound = 70;
constexpr int kMaxCreatures = 32;

RoundCounts CountsForRound(int roundIndex);

// The tile drawn for every fruit of the round: thirteen pictures in turn,
// skipping the orange (3) and the sprout (12).
int FruitPicture(int roundIndex);

// The creature kind of slots 0 to 13; 0 for the later slots, whose kind is
// drawn at random.
int FixedCreatureKind(int slot);

}  // namespace lurigo
