/*
 * Checks how a rectangle's size and world position follow from its anchors, pivot, offsets and the
 * transforms above it. The fixture stretches one root over a 1000 by 2000 screen, so expected
 * values are worked out from a parent centred at (500, 1000). The table test at the end builds its
 * own runtime for each case, so that one change can't add to the next.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"

using namespace Platform::Engine;

namespace {

// World positions pass through rotation and scaling in floating point, so each component gets a
// tolerance; sizes are compared exactly instead.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        runtime.SetScreenSize({1000.0f, 2000.0f});
        canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        canvas.Rect().SetSizeDelta({0.0f, 0.0f});
    }
    Runtime runtime;
    // Declared after the runtime because its initialiser calls into it, and members are
    // initialised in declaration order.
    GameObject& canvas = runtime.ActiveScene().CreateRoot("canvas");
};

TEST_F(RectTransformTest, StretchedRootFillsTheScreen) {
    EXPECT_EQ(canvas.Rect().Size(), (Vec2{1000.0f, 2000.0f}));
    ExpectNear(canvas.Rect().Position(), {500.0f, 1000.0f, 0.0f});
}

TEST_F(RectTransformTest, AnchorsPivotAndAnchoredPositionPlaceTheChild) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec3 position;
        Vec2 size;
    } cases[] = {
        // centred point anchor
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 20.0f}, {100.0f, 50.0f}, {510.0f, 1020.0f, 0.0f}, {100.0f, 50.0f}},
        // top-left anchor, top-left pivot
        {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -40.0f}, {100.0f, 50.0f}, {30.0f, 1960.0f, 0.0f}, {100.0f, 50.0f}},
        // stretched horizontally with margins of 10 on each side
        {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-20.0f, 80.0f}, {500.0f, 1000.0f, 0.0f}, {980.0f, 80.0f}},
    };
    // Size is the anchor span times the parent's size plus the size delta: the third case gives 1
    // * 1000 - 20 = 980 wide and 0 * 2000 + 80 = 80 high. Position is that of the pivot: the
    // second case starts at the canvas corner (0, 2000) and adds (30, -40) to reach (30, 1960).
    for (const auto& c : cases) {
        GameObject& child = canvas.CreateChild("child");
        child.Rect().SetAnchors(c.anchorMin, c.anchorMax);
        child.Rect().SetPivot(c.pivot);
        child.Rect().SetSizeDelta(c.sizeDelta);
        child.Rect().SetAnchoredPosition(c.anchored);
        ExpectNear(child.Rect().Position(), c.position);
        EXPECT_EQ(child.Rect().Size(), c.size);
    }
}

TEST_F(RectTransformTest, RotationAndScaleOfTheParentMoveTheChild) {
    GameObject& parent = canvas.CreateChild("parent");
    parent.Rect().SetLocalRotation(90.0f);
    parent.Rect().SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject& child = parent.CreateChild("child");
    child.Rect().SetAnchoredPosition({10.0f, 0.0f});
    // The offset (10, 0) doubles to (20, 0), turns by 90 degrees to (0, 20) and is added to the
    // parent's pivot at (500, 1000).
    ExpectNear(child.Rect().Position(), {500.0f, 1020.0f, 0.0f});
    EXPECT_FLOAT_EQ(child.Rect().Rotation(), 90.0f);
    EXPECT_FLOAT_EQ(child.Rect().LossyScale().x, 2.0f);
    // The way back undoes this: (480, 1000) is (-20, 0) from the parent's pivot, which turned back
    // is (0, 20) and halved is (0, 10).
    child.Rect().SetPosition({480.0f, 1000.0f, 0.0f});
    EXPECT_NEAR(child.Rect().AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(child.Rect().AnchoredPosition().y, 10.0f, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPlacementOrLocalPlacement) {
    GameObject& cell = canvas.CreateChild("cell");
    cell.Rect().SetAnchoredPosition({-200.0f, 300.0f});
    cell.Rect().SetLocalScale({0.5f, 0.5f, 1.0f});
    GameObject& layer = canvas.CreateChild("layer");
    layer.Rect().SetAnchoredPosition({100.0f, 100.0f});

    GameObject& miner = cell.CreateChild("miner");
    miner.Rect().SetAnchoredPosition({20.0f, 0.0f});
    Vec3 world = miner.Rect().Position();

    // The miner is at 500 - 200 + 20 * 0.5 = 310 across. To stay there under the unscaled layer,
    // whose pivot is at 600, it needs an offset of -290 and the cell's 0.5 as its own scale.
    miner.SetParent(&layer, true);
    ExpectNear(miner.Rect().Position(), world);
    EXPECT_FLOAT_EQ(miner.Rect().LossyScale().x, 0.5f);
    EXPECT_EQ(miner.Parent(), &layer);
    EXPECT_EQ(cell.ChildCount(), 0u);

    miner.SetParent(&cell, false);
    EXPECT_EQ(miner.Rect().LocalScale().x, 0.5f);
    Vec2 local = miner.Rect().AnchoredPosition();
    // The offset now counts in the cell's scaled space: -290 would land at 300 - 145 = 155, not
    // back at 310.
    EXPECT_FLOAT_EQ(miner.Rect().Position().x, cell.Rect().Position().x + local.x * 0.5f);
}

TEST_F(RectTransformTest, WholeTurnsOfRotationAreKept) {
    // An angle reduced to a single turn would read back as 0.
    canvas.Rect().SetLocalRotation(720.0f);
    EXPECT_FLOAT_EQ(canvas.Rect().LocalRotation(), 720.0f);
}

TEST_F(RectTransformTest, CyclicParentingAndBadChildIndexAreRefused) {
    GameObject& a = canvas.CreateChild("a");
    GameObject& b = a.CreateChild("b");
    // b is already below a, so this would close a loop; the next call is the shortest loop, an
    // object under itself.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    EXPECT_THROW(a.Child(1), std::out_of_range);
}

TEST_F(RectTransformTest, SiblingOrderCanBeChanged) {
    GameObject& a = canvas.CreateChild("a");
    GameObject& b = canvas.CreateChild("b");
    GameObject& c = canvas.CreateChild("c");
    // The order goes from a, b, c to b, c, a here and then to c, b, a. An index past the end is
    // cut to the last place, giving c, a, b.
    a.SetAsLastSibling();
    EXPECT_EQ(&canvas.Child(0), &b);
    EXPECT_EQ(&canvas.Child(2), &a);
    c.SetAsFirstSibling();
    EXPECT_EQ(c.SiblingIndex(), 0u);
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.SiblingIndex(), 2u);
}

TEST_F(RectTransformTest, HitTestUsesTheRotatedRectangle) {
    GameObject& box = canvas.CreateChild("box");
    box.Rect().SetSizeDelta({200.0f, 20.0f});
    // The box covers x 400 to 600 and y 990 to 1010. After the quarter turn about its centre it
    // covers x 490 to 510 and y 900 to 1100, so the same point falls outside.
    EXPECT_TRUE(box.Rect().ContainsWorldPoint({590.0f, 1000.0f}));
    box.Rect().SetLocalRotation(90.0f);
    EXPECT_FALSE(box.Rect().ContainsWorldPoint({590.0f, 1000.0f}));
    EXPECT_TRUE(box.Rect().ContainsWorldPoint({500.0f, 1090.0f}));
}

} // namespace

// A rectangle's size is read over and over while nothing above it changes; each change that can
// move a size must reach the rectangles below, however deep, once they were read before.
TEST(RectTransformShapeTest, AGrandchildsRectangleFollowsEveryChangeAboveItAfterBeingRead) {
    struct Case {
        const char* change;
        void (*apply)(Runtime&, GameObject& canvas, GameObject& parent, GameObject& child);
        Vec2 size;
        // The lower left corner relative to the pivot: a centred pivot gives minus half the size,
        // while pivot (0, 1) on 500 by 100 gives (0, -100).
        Vec2 min;
    };
    const Case cases[] = {
        {"nothing", [](Runtime&, GameObject&, GameObject&, GameObject&) {}, {500.0f, 100.0f}, {-250.0f, -50.0f}},
        {"the parent's size delta",
         [](Runtime&, GameObject&, GameObject& parent, GameObject&) { parent.Rect().SetSizeDelta({-200.0f, 0.0f}); },
         {400.0f, 100.0f}, {-200.0f, -50.0f}},
        {"the canvas's anchors",
         [](Runtime&, GameObject& canvas, GameObject&, GameObject&) {
             canvas.Rect().SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
         },
         {250.0f, 100.0f}, {-125.0f, -50.0f}},
        {"the child's pivot",
         [](Runtime&, GameObject&, GameObject&, GameObject& child) { child.Rect().SetPivot({0.0f, 1.0f}); },
         {500.0f, 100.0f}, {0.0f, -100.0f}},
        {"the screen",
         [](Runtime& runtime, GameObject&, GameObject&, GameObject&) { runtime.SetScreenSize({2000.0f, 2000.0f}); },
         {1000.0f, 100.0f}, {-500.0f, -50.0f}},
        {"the parent's parent",
         [](Runtime&, GameObject& canvas, GameObject& parent, GameObject&) {
             GameObject& narrow = canvas.CreateChild("narrow");
             narrow.Rect().SetFixedSize({300.0f, 300.0f});
             // With false the parent keeps its stretched anchors and so shrinks to 300, which
             // leaves 150 for the child.
             parent.SetParent(&narrow, false);
         },
         {150.0f, 100.0f}, {-75.0f, -50.0f}},
        {"the child's fixed size",
         [](Runtime&, GameObject&, GameObject&, GameObject& child) { child.Rect().SetFixedSize({60.0f, 40.0f}); },
         {60.0f, 40.0f}, {-30.0f, -20.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Runtime fresh;
        fresh.SetScreenSize({1000.0f, 2000.0f});
        GameObject& root = fresh.ActiveScene().CreateRoot("canvas");
        root.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        root.Rect().SetSizeDelta({0.0f, 0.0f});
        GameObject& parent = root.CreateChild("parent");
        parent.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        parent.Rect().SetSizeDelta({0.0f, 0.0f});
        GameObject& child = parent.CreateChild("child");
        child.Rect().SetAnchors({0.0f, 0.5f}, {0.5f, 0.5f});
        child.Rect().SetSizeDelta({0.0f, 100.0f});
        // Reading the size first matters: without it, a size worked out on first use would pass
        // every case.
        ASSERT_EQ(child.Rect().Size(), (Vec2{500.0f, 100.0f}));
        c.apply(fresh, root, parent, child);
        const RectF rect = child.Rect().LocalRect();
        EXPECT_EQ(rect.Size(), c.size);
        EXPECT_EQ((Vec2{rect.x, rect.y}), c.min);
    }
}
