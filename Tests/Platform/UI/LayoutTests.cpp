/*
 * Checks where layout groups place their children, using a grid, a row and a column with sizes
 * that can be worked out by hand. The tests add a group to a parent, create children and then let
 * the layout run, either through a frame or by calling Rebuild directly. Positions are compared as
 * lower-left corners in the parent's own space, with y pointing up.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/LinearLayoutGroup.h"

using namespace Platform::Engine;
using namespace Platform::UI;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        panel.Rect().SetSizeDelta({400.0f, 400.0f});
        panel.Rect().SetAnchoredPosition({-340.0f, -760.0f});  // lower-left corner at (0, 0) of a 1080x1920 screen
    }
    // Adds the rectangle's own lower-left offset to the local position, so the expected corners do
    // not depend on where a child's pivot is.
    Vec2 CornerOf(GameObject& child) {
        RectF r = child.Rect().LocalRect();
        Vec3 p = child.Rect().LocalPosition();
        return {p.x + r.x, p.y + r.y};
    }
    Runtime runtime;
    // Declared after runtime because its initialiser creates the object in that runtime's scene.
    GameObject& panel = runtime.ActiveScene().CreateRoot("panel");
};

TEST_F(LayoutTest, GridWithFixedColumnsFillsRowsFromTheUpperLeft) {
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    grid.SetCellSize({100.0f, 100.0f});
    grid.SetSpacing({10.0f, 20.0f});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&panel.CreateChild("cell" + std::to_string(i)));
    }
    runtime.RunFrame(0.016f);
    // panel's own space spans -200..200
    EXPECT_EQ(CornerOf(*cells[0]), (Vec2{-200.0f, 100.0f}));
    // The third column starts at -200 + 2 * (100 + 10) = 20.
    EXPECT_EQ(CornerOf(*cells[2]), (Vec2{20.0f, 100.0f}));
    // The fourth cell wraps to the second row: the first row's bottom is at 100, and 100 - 20 -
    // 100 = -20.
    EXPECT_EQ(CornerOf(*cells[3]), (Vec2{-200.0f, -20.0f}));
    EXPECT_EQ(cells[4]->Rect().Size(), (Vec2{100.0f, 100.0f}));

    cells[0]->SetActive(false);
    grid.Rebuild();
    // An inactive child takes no cell, so the second one moves up into the first place.
    EXPECT_EQ(CornerOf(*cells[1]), (Vec2{-200.0f, 100.0f}));
}

TEST_F(LayoutTest, GridStartCornerAndCentredAlignment) {
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    grid.SetCellSize({100.0f, 100.0f});
    grid.SetStartCorner(GridCorner::LowerRight);
    grid.SetChildAlignment(TextAlignment::MiddleCenter);
    GameObject& first = panel.CreateChild("first");
    GameObject& second = panel.CreateChild("second");
    grid.Rebuild();
    // Two cells of 100 form a block from -100 to 100, centred in the panel. Starting at the lower
    // right puts the first child in the right half and the second to its left.
    EXPECT_EQ(CornerOf(first), (Vec2{0.0f, -50.0f}));
    EXPECT_EQ(CornerOf(second), (Vec2{-100.0f, -50.0f}));
}

TEST_F(LayoutTest, HorizontalAndVerticalLayoutsFollowChildOrder) {
    auto& row = panel.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(10.0f);
    GameObject& a = panel.CreateChild("a");
    a.Rect().SetSizeDelta({50.0f, 40.0f});
    GameObject& b = panel.CreateChild("b");
    b.Rect().SetSizeDelta({70.0f, 40.0f});
    runtime.RunFrame(0.016f);
    EXPECT_EQ(CornerOf(a), (Vec2{-200.0f, 160.0f}));
    // The next child starts after the first one's width and the spacing: -200 + 50 + 10 = -140.
    EXPECT_EQ(CornerOf(b), (Vec2{-140.0f, 160.0f}));
    b.SetAsFirstSibling();
    runtime.RunFrame(0.016f);
    EXPECT_EQ(CornerOf(b), (Vec2{-200.0f, 160.0f}));
    // A child that grows pushes the next one along.
    b.Rect().SetSizeDelta({90.0f, 40.0f});
    runtime.RunFrame(0.016f);
    // The first place now belongs to b with its new width, so a starts at -200 + 90 + 10 = -100.
    EXPECT_EQ(CornerOf(a), (Vec2{-100.0f, 160.0f}));

    GameObject& column = runtime.ActiveScene().CreateRoot("column");
    column.Rect().SetSizeDelta({100.0f, 300.0f});
    auto& vertical = column.AddComponent<VerticalLayoutGroup>();
    vertical.SetSpacing(5.0f);
    GameObject& top = column.CreateChild("top");
    top.Rect().SetSizeDelta({100.0f, 20.0f});
    GameObject& next = column.CreateChild("next");
    next.Rect().SetSizeDelta({100.0f, 30.0f});
    vertical.Rebuild();
    EXPECT_EQ(CornerOf(top), (Vec2{-50.0f, 130.0f}));
    // The column's top edge is at 150: the first child takes 20, the spacing 5 and this one 30,
    // which leaves its lower edge at 95.
    EXPECT_EQ(CornerOf(next), (Vec2{-50.0f, 95.0f}));
}

} // namespace
