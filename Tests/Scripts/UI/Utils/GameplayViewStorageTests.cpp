/*
 * Fills a view storage with instantiated templates and checks the listing order of miners and the
 * errors for bad keys. Removed miners leave free places that newcomers fill, the latest freed
 * first, before the list grows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Tests/Scripts/UI/FieldScene.h"

namespace {

TEST(GameplayViewStorageTest, ListsMinersInArrivalOrderWithNewcomersTakingTheLatestRemovedPlace) {
    Tests::UI::FieldScene scene;
    UI::Utils::GameplayViewStorage storage;
    auto minerTemplate = Assets::Gameplay::MakeMinerTemplate();
    auto add = [&](const std::string& id) { storage.AddMinerView(id, minerTemplate.Instantiate(scene.panel)); };
    for (const char* id : {"a", "b", "c", "d"}) {
        add(id);
    }
    // From a, b, c, d the removals free index 1, then index 3. The newcomer e takes 3, f takes 1,
    // and g finds no free place and goes to the end: a, f, c, e, g.
    storage.RemoveMinerView("b");
    storage.RemoveMinerView("d");
    add("e");  // takes d's place
    add("f");  // takes b's place
    add("g");
    std::vector<std::string> order;
    for (const auto& [id, view] : storage.Miners()) {
        order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a", "f", "c", "e", "g"}));
    EXPECT_EQ(&*storage.GetMinerView("e"), &scene.panel.Child(5).GetComponent<UI::MergePanel::MinerView>()[0]);
}

TEST(GameplayViewStorageTest, AbsentKeysAndSecondAdditionsAreErrors) {
    Tests::UI::FieldScene scene;
    UI::Utils::GameplayViewStorage storage;
    auto& cell = Assets::Gameplay::MakeCellTemplate().Instantiate(scene.panel);
    storage.AddCellView(0, cell);
    // Addresses are compared, so the storage has to return the very cell it was given, not a copy.
    EXPECT_EQ(&*storage.GetCellView(0), &cell);
    EXPECT_THROW(storage.GetCellView(1), std::out_of_range);
    // Adding the same cell under its own key is refused too; the key alone decides.
    EXPECT_THROW(storage.AddCellView(0, cell), std::invalid_argument);
    EXPECT_THROW(storage.GetMinerView("x"), std::out_of_range);
    EXPECT_THROW(storage.GetMinerShopView("x"), std::out_of_range);
}

} // namespace
