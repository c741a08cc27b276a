/*
 * Checks Inventory as a list of slots that each hold an optional id, with a live view of the
 * filled slots and range checks on every index tried here.
 */
#include "Core/Common.Utils/Inventory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Utils::Inventory;
using Ids = std::vector<std::string>;

TEST(InventoryTest, GetContentListsFilledSlotsInSlotOrderFromTheLiveList) {
    Inventory inventory(64);
    EXPECT_EQ(inventory.Count(), 64);
    // Taken while all slots are empty; the later ToVector calls on this same view return the ids
    // set since then.
    auto content = inventory.GetContent();
    EXPECT_TRUE(content.ToVector().empty());
    inventory[3] = "a";
    inventory[1] = "b";
    EXPECT_EQ(content.ToVector(), (Ids{"b", "a"}));
    inventory[63] = "";
    EXPECT_EQ(content.ToVector(), (Ids{"b", "a", ""})); // an empty string is an id, not an empty slot
}

TEST(InventoryTest, SwapMovesContentsIncludingEmptySlots) {
    Inventory inventory(4);
    inventory[0] = "a";
    inventory.Swap(0, 2);
    EXPECT_FALSE(inventory[0].has_value());
    EXPECT_EQ(inventory[2], "a");
    inventory[1] = "b";
    inventory.Swap(1, 2);
    EXPECT_EQ(inventory[1], "a");
    EXPECT_EQ(inventory[2], "b");
}

TEST(InventoryTest, IndexesOutsideTheListThrowAndChangeNothing) {
    Inventory inventory(4);
    inventory[0] = "a";
    // With four slots the valid indexes are 0 to 3, so -1 and 4 are the nearest bad ones. Swap
    // gets each in either position, as it has to check both before it moves anything.
    for (int bad : {-1, 4, 64}) {
        EXPECT_THROW(inventory[bad], std::out_of_range) << bad;
        EXPECT_THROW(inventory.Swap(0, bad), std::out_of_range) << bad;
        EXPECT_THROW(inventory.Swap(bad, 0), std::out_of_range) << bad;
        EXPECT_THROW(inventory.RemoveAt(bad), std::out_of_range) << bad;
    }
    EXPECT_THROW(inventory.Insert(5, "x"), std::out_of_range);
    EXPECT_EQ(inventory[0], "a");
    EXPECT_EQ(inventory.Count(), 4);
    EXPECT_THROW(Inventory(-1), std::invalid_argument);
}

TEST(InventoryTest, ContentEnumerationThatLosesItsSlotFailsInsteadOfReadingStaleMemory) {
    Inventory inventory(3);
    inventory[2] = "a";
    auto content = inventory.GetContent();
    // Slot 2 is the only filled one, so the iterator has nothing left to read after RemoveAt.
    auto it = content.begin();
    inventory.RemoveAt(2);
    EXPECT_THROW(*it, std::logic_error);
}

} // namespace
