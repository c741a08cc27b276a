/*
 * Checks OrderedMap, a hash map that enumerates its slots and not its hash order. Keys come out as
 * inserted until a removal frees a slot, which a later new key then takes. A change to the map
 * while an iterator is in use makes the iterator throw at its next step.
 */
#include "Core/Common.Utils/OrderedMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Utils::OrderedMap;

// Collects the keys by enumeration, so comparing the result checks their order as well as their
// presence.
std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

using Keys_ = std::vector<std::string>;

TEST(OrderedMapTest, EnumeratesInInsertionOrderWhileNothingIsRemoved) {
    OrderedMap<std::string, int> map;
    for (const char* key : {"c", "a", "b", "z", "m"}) {
        map.Add(key, 1);
    }
    EXPECT_EQ(Keys(map), (Keys_{"c", "a", "b", "z", "m"}));
}

TEST(OrderedMapTest, NewEntriesTakeRemovedSlotsMostRecentlyRemovedFirst) {
    OrderedMap<std::string, int> map;
    for (const char* key : {"a", "b", "c", "d", "e"}) {
        map.Add(key, 0);
    }
    // The order of these two removals decides the result: with d removed first, x would land in
    // b's place and y in d's.
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_TRUE(map.Remove("d"));
    map.Add("x", 0); // takes d's slot
    map.Add("y", 0); // takes b's slot
    map.Add("z", 0); // appended
    EXPECT_EQ(Keys(map), (Keys_{"a", "y", "c", "x", "e", "z"}));
}

TEST(OrderedMapTest, KeepsOrderAcrossGrowth) {
    OrderedMap<std::string, int> map;
    Keys_ expected;
    for (int i = 0; i < 200; ++i) {
        // Keys count down while values count up, so an enumeration sorted by key would not match.
        map.Add(std::to_string(199 - i), i);
        expected.push_back(std::to_string(199 - i));
    }
    EXPECT_EQ(Keys(map), expected);
    for (int i = 0; i < 200; ++i) {
        ASSERT_NE(map.Find(std::to_string(199 - i)), nullptr);
        EXPECT_EQ(*map.Find(std::to_string(199 - i)), i);
    }
}

TEST(OrderedMapTest, ClearForgetsRemovedSlots) {
    OrderedMap<std::string, int> map;
    map.Add("a", 1);
    map.Add("b", 2);
    // Frees a slot before Clear, so the order below shows that c and d do not go by the old free
    // slot.
    map.Remove("a");
    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
    map.Add("c", 3);
    map.Add("d", 4);
    EXPECT_EQ(Keys(map), (Keys_{"c", "d"}));
}

TEST(OrderedMapTest, AddTryAddSetAndLookup) {
    OrderedMap<std::string, int> map;
    EXPECT_TRUE(map.TryAdd("a", 1));
    EXPECT_FALSE(map.TryAdd("a", 2));
    EXPECT_THROW(map.Add("a", 3), std::invalid_argument);
    EXPECT_EQ(map.At("a"), 1);
    // Overwriting keeps the entry's place, so a still comes first.
    map.Set("a", 4);
    map.Set("b", 5);
    // The missing key is added with the value 0, so the sum is 6.
    map["c"] += 6;
    EXPECT_EQ(map.Count(), 3u);
    EXPECT_EQ(Keys(map), (Keys_{"a", "b", "c"}));
    int value = 0;
    EXPECT_TRUE(map.TryGet("a", value));
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(map.TryGet("A", value)); // exact, case-sensitive keys
    EXPECT_FALSE(map.Contains("C"));
    EXPECT_EQ(map["c"], 6);
    EXPECT_THROW(map.At("missing"), std::out_of_range);
    EXPECT_FALSE(map.Remove("missing"));
}

TEST(OrderedMapTest, EnumerationThatMeetsAChangeFailsAtItsNextStep) {
    OrderedMap<std::string, int> map;
    map.Add("a", 1);
    map.Add("b", 2);
    auto it = map.begin();
    map.Add("c", 3);
    EXPECT_THROW(++it, std::logic_error);

    EXPECT_THROW(
        {
            for (auto& entry : map) {
                // The removal itself succeeds and the loop's next step throws, so one of three
                // entries is gone and the count is 2.
                map.Remove(entry.first);
            }
        },
        std::logic_error);
    EXPECT_EQ(map.Count(), 2u);
}

TEST(OrderedMapTest, HandlesHashCollisions) {
    struct SameHash {
        // Puts all keys into one bucket, so lookups depend on key comparison, and the removals
        // have to leave the other colliding entries reachable.
        std::size_t operator()(int) const { return 7; }
    };
    OrderedMap<int, int, SameHash> map;
    for (int i = 0; i < 20; ++i) {
        map.Add(i, i * 10);
    }
    map.Remove(3);
    map.Remove(11);
    EXPECT_EQ(map.Find(3), nullptr);
    for (int i = 0; i < 20; ++i) {
        if (i != 3 && i != 11) {
            ASSERT_NE(map.Find(i), nullptr) << i;
            EXPECT_EQ(*map.Find(i), i * 10);
        }
    }
    map.Add(42, 0);
    std::vector<int> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    ASSERT_EQ(keys.size(), 19u);
    // 42 takes slot 11. Slot 3 stays empty and is skipped in the enumeration, so slot 11 shows up
    // at position 10.
    EXPECT_EQ(keys[10], 42); // in the place of 11, the most recently removed
}

// The bucket is the hash's low bits: integer keys that differ only above them must still spread.
TEST(OrderedMapTest, IntegerKeysThatShareTheirLowBitsStillSpreadOverTheBuckets) {
    constexpr std::size_t buckets = 1024;
    const Common::Utils::OrderedMapHash<std::int64_t> hash;
    std::set<std::size_t> used;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(buckets); ++i) {
        // The low 16 bits of i * 65536 are zero, so a hash that returned the key itself would put
        // all 1024 keys into bucket 0.
        used.insert(hash(i * 65536) & (buckets - 1));
    }
    EXPECT_GT(used.size(), buckets / 2);

    OrderedMap<std::int32_t, std::int32_t> map;
    for (std::int32_t i = 0; i < 2000; ++i) {
        // The largest key, 1999 * 65536 = 131006464, still fits in 32 bits.
        map.Add(i * 65536, i);
    }
    for (std::int32_t i = 0; i < 2000; ++i) {
        ASSERT_NE(map.Find(i * 65536), nullptr);
        EXPECT_EQ(*map.Find(i * 65536), i);
    }
    EXPECT_EQ(map.begin()->first, 0);
}

} // namespace
