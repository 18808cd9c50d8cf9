/*
 * Checks the slot-pool helpers on a four-slot array of Spark, where a slot counts as taken while
 * its life is non-zero. FirstFree gives the lowest free slot, Free and FreeAll clear only life,
 * and TakenSlots walks the taken slots in index order. Pool builds each array from a
 * four-character pattern. Visited records the slots a TakenSlots loop reaches while a step changes
 * the pool beneath it.
 */
#include "shell/core/pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace shell {
namespace {

struct Spark {
  std::uint8_t life;  // 0: free
  int x;
  // Names life as the field that marks a slot free; the tests expect Free to clear it, Taken to
  // read it, and every other field to keep its value.
  static constexpr auto kFirstField = &Spark::life;
};

using Sparks = std::array<Spark, 4>;

// A pool from a pattern: a digit is a taken slot with that life, '.' a free one.
Sparks Pool(const char* pattern) {
  Sparks pool{};
  for (int i = 0; i < 4; ++i)
    pool[std::size_t(i)] = Spark{std::uint8_t(pattern[i] == '.' ? 0 : pattern[i] - '0'), 10 + i};
  return pool;
}

TEST(Pool, ANewThingTakesTheLowestFreeSlot) {
  struct Case {
    const char* pattern;
    int expected;  // -1: the pool is full
  } cases[] = {
      {"....", 0}, {"1...", 1}, {"11.1", 2}, {"1.1.", 1}, {"111.", 3}, {"1111", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Sparks pool = Pool(c.pattern);
    Spark* slot = FirstFree(pool);
    // The returned pointer is turned into an index by subtracting the array start; null stands for
    // a full pool.
    EXPECT_EQ(slot == nullptr ? -1 : int(slot - pool.data()), c.expected);
  }
}

TEST(Pool, FreeingZeroesOnlyTheFirstField) {
  Sparks pool = Pool("1.23");
  Free(pool[3]);
  EXPECT_FALSE(Taken(pool[3]));
  EXPECT_TRUE(Taken(pool[2]));
  EXPECT_EQ(pool[3].x, 13) << "the other fields keep their values";

  // FreeAll frees every slot yet keeps each x at 10 + index.
  FreeAll(pool);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Taken(pool[std::size_t(i)]));
    EXPECT_EQ(pool[std::size_t(i)].x, 10 + i);
  }
}

// The slots a loop over the taken slots visits, as their x values.
std::string Visited(Sparks& pool, void (*step)(Sparks&, Spark&)) {
  std::string seen;
  for (Spark& spark : TakenSlots(pool)) {
    seen += std::to_string(spark.x) + " ";
    // The step runs after this slot's x is recorded, so it may free or take any slot, this one
    // included.
    step(pool, spark);
  }
  return seen;
}

TEST(Pool, TakenSlotsInOrderAsTheLoopReachesThem) {
  struct Case {
    const char* label;
    const char* pattern;
    void (*step)(Sparks&, Spark&);
    const char* expected;
  } cases[] = {
      {"every taken slot, in order", "1.23", [](Sparks&, Spark&) {}, "10 12 13 "},
      {"none taken", "....", [](Sparks&, Spark&) {}, ""},
      {"only the last", "...4", [](Sparks&, Spark&) {}, "13 "},
      {"a slot freed by an earlier step is passed over", "1.23",
       [](Sparks& pool, Spark& spark) {
         // At slot 0 this frees slot 2 (x 12) before the loop reaches it, so the loop skips it.
         if (spark.x == 10) Free(pool[2]);
       },
       "10 13 "},
      {"a slot taken by an earlier step is visited", "1...",
       [](Sparks& pool, Spark& spark) {
         // At slot 0 this takes slot 3, which lies ahead, so the loop visits it.
         if (spark.x == 10) pool[3].life = 1;
       },
       "10 13 "},
      {"a slot freeing itself does not stop the loop", "1111", [](Sparks&, Spark& spark) { Free(spark); },
       "10 11 12 13 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Sparks pool = Pool(c.pattern);
    EXPECT_EQ(Visited(pool, c.step), c.expected);
  }
}

TEST(Pool, ReadOnlyPoolsListTheirTakenSlotsToo) {
  const Sparks pool = Pool(".2.4");
  std::vector<int> seen;
  // A const pool gives const slots, and here only slots 1 and 3 (x 11 and 13) are taken.
  for (const Spark& spark : TakenSlots(pool)) seen.push_back(spark.x);
  EXPECT_EQ(seen, (std::vector<int>{11, 13}));
}

}  // namespace
}  // namespace shell
