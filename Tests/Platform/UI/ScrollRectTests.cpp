#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LinearLayoutGroup.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/ScrollRect.h"
#include "Tests/Platform/Engine/EngineTestSupport.h"

using namespace Platform::Engine;
using namespace Platform::UI;

namespace {

// A 400-high viewport centred on a 1000 x 1000 screen (y 300 to 700) over ten 100-high rows, one
// button each: six rows more than it shows, 600 pixels to scroll.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        runtime.SetScreenSize({1000.0f, 1000.0f});
        GameObject& canvas = runtime.ActiveScene().CreateRoot("canvas");
        canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        canvas.Rect().SetSizeDelta({0.0f, 0.0f});
        GameObject& viewport = canvas.CreateChild("viewport");
        viewport.Rect().SetSizeDelta({500.0f, 400.0f});
        viewport.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        viewport.AddComponent<RectMask>();
        GameObject& content = viewport.CreateChild("content");
        content.Rect().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content.Rect().SetPivot({0.5f, 1.0f});
        content.Rect().SetSizeDelta({0.0f, 400.0f});
        content.AddComponent<VerticalLayoutGroup>();
        for (int i = 0; i < 10; ++i) {
            GameObject& row = content.CreateChild("row" + std::to_string(i));
            row.Rect().SetSizeDelta({500.0f, 100.0f});
            auto& image = row.AddComponent<Image>();
            auto& button = row.AddComponent<Button>();
            button.SetTargetGraphic(&image);
            button.AddListener([this, i] { clicks.push_back(i); });
            rows.push_back(&row);
        }
        scroll = &viewport.AddComponent<ScrollRect>(Ref(content.Rect()));
        // Below, beside the list: what a row scrolled out of view would lie over.
        GameObject& below = canvas.CreateChild("below");
        below.Rect().SetSizeDelta({1000.0f, 300.0f});
        below.Rect().SetPosition({500.0f, 150.0f, 0.0f});
        auto& belowButton = below.AddComponent<Button>();
        belowButton.SetTargetGraphic(&below.AddComponent<Image>());
        belowButton.AddListener([this] { clicks.push_back(-1); });
        Frame();
    }

    void Frame() { runtime.RunFrame(1.0f / 60.0f); }
    void Tap(Vec2 at) {
        runtime.Input().PointerDown(at);
        Frame();
        runtime.Input().PointerUp(at);
        Frame();
    }
    // A drag one frame per step, released at the end unless asked not to.
    void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        runtime.Input().PointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            runtime.Input().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        if (release) {
            runtime.Input().PointerUp(to);
            Frame();
        }
    }
    float RowCentreY(int row) const { return rows[row]->Rect().Position().y; }

    EngineTests::QuietLog quiet;
    Runtime runtime;
    std::vector<GameObject*> rows;
    ScrollRect* scroll = nullptr;
    std::vector<int> clicks;
};

TEST_F(ScrollRectTest, ATapOrAShortWobbleStaysAClickOnTheRowAndScrollsNothing) {
    EXPECT_FLOAT_EQ(scroll->MaxOffset(), 600.0f);
    Tap({500.0f, 650.0f});
    Drag({500.0f, 550.0f}, {500.0f, 556.0f}, 3); // under the drag threshold
    EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(scroll->Offset(), 0.0f);
}

TEST_F(ScrollRectTest, ADragMovesTheRowsWithThePointerAndIsNoClick) {
    Drag({500.0f, 400.0f}, {500.0f, 600.0f}, 10, false);
    EXPECT_FLOAT_EQ(scroll->Offset(), 200.0f);
    // Row 4 has come from below the viewport into its middle.
    EXPECT_FLOAT_EQ(RowCentreY(4), 450.0f);
    // Held still before the release: nothing to coast on.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    runtime.Input().PointerUp({500.0f, 600.0f});
    Frame();
    EXPECT_NEAR(scroll->Offset(), 200.0f, 1.0f);
    EXPECT_TRUE(clicks.empty());
    Tap({500.0f, 450.0f});
    EXPECT_EQ(clicks, std::vector<int>{4});
}

TEST_F(ScrollRectTest, AFlingCoastsSlowsDownAndStopsAtTheEnds) {
    // A quick flick of 60 pixels a frame: the list keeps going after the release.
    Drag({500.0f, 350.0f}, {500.0f, 530.0f}, 3);
    const float released = scroll->Offset();
    EXPECT_GT(scroll->Velocity(), 1000.0f);
    Frame();
    const float firstStep = scroll->Offset() - released;
    EXPECT_GT(firstStep, 0.0f);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    const float later = scroll->Offset();
    Frame();
    EXPECT_LT(scroll->Offset() - later, firstStep) << "slowing down";
    for (int i = 0; i < 300 && scroll->Velocity() != 0.0f; ++i) {
        Frame();
    }
    EXPECT_EQ(scroll->Velocity(), 0.0f);
    EXPECT_LE(scroll->Offset(), scroll->MaxOffset());

    // Far past either end: held at the last row, then at the first.
    Drag({500.0f, 310.0f}, {500.0f, 690.0f}, 4);
    Drag({500.0f, 310.0f}, {500.0f, 690.0f}, 4);
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    EXPECT_FLOAT_EQ(scroll->Offset(), 600.0f);
    EXPECT_NEAR(RowCentreY(9), 350.0f, 0.5f) << "the last row rests on the viewport's bottom";
    Drag({500.0f, 690.0f}, {500.0f, 310.0f}, 4);
    Drag({500.0f, 690.0f}, {500.0f, 310.0f}, 4);
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    EXPECT_FLOAT_EQ(scroll->Offset(), 0.0f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollRectTest, TheMouseWheelStepsTheListAndStopsAtItsEnds) {
    runtime.Input().Scroll({500.0f, 500.0f}, {0.0f, -2.0f}); // two notches towards the player
    Frame();
    EXPECT_FLOAT_EQ(scroll->Offset(), 240.0f);
    runtime.Input().Scroll({500.0f, 500.0f}, {0.0f, -10.0f});
    Frame();
    EXPECT_FLOAT_EQ(scroll->Offset(), 600.0f);
    runtime.Input().Scroll({500.0f, 500.0f}, {0.0f, 1.0f});
    Frame();
    EXPECT_FLOAT_EQ(scroll->Offset(), 480.0f);
    runtime.Input().Scroll({500.0f, 150.0f}, {0.0f, 5.0f}); // over the button below the list
    Frame();
    EXPECT_FLOAT_EQ(scroll->Offset(), 480.0f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportCatchNoPointerAndWhatLiesThereDoes) {
    // Row 5 lies below the viewport, over the button beneath the list.
    ASSERT_NEAR(RowCentreY(5), 150.0f, 0.5f);
    Tap({500.0f, 150.0f});
    EXPECT_EQ(clicks, std::vector<int>{-1});
}

TEST_F(ScrollRectTest, APressStopsACoastingListAndRemovedRowsPullTheEndBack) {
    Drag({500.0f, 350.0f}, {500.0f, 500.0f}, 3);
    ASSERT_GT(scroll->Velocity(), 0.0f);
    runtime.Input().PointerDown({500.0f, 500.0f});
    Frame();
    const float held = scroll->Offset();
    Frame();
    EXPECT_EQ(scroll->Offset(), held);
    EXPECT_EQ(scroll->Velocity(), 0.0f);
    runtime.Input().PointerUp({500.0f, 500.0f});
    Frame();

    scroll->SetOffset(600.0f);
    for (int i = 0; i < 5; ++i) {
        runtime.Destroy(*rows[i]);
    }
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(scroll->MaxOffset(), 100.0f);
    EXPECT_FLOAT_EQ(scroll->Offset(), 100.0f);
}

} // namespace

namespace {

// A strip 400 wide centred on the screen (x 300 to 700), its items 100 wide centred in it by a
// horizontal layout, as the miner shop strip holds its offers.
class HorizontalScrollRectTest : public ::testing::Test {
protected:
    HorizontalScrollRectTest() {
        runtime.SetScreenSize({1000.0f, 1000.0f});
        GameObject& canvas = runtime.ActiveScene().CreateRoot("canvas");
        canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        canvas.Rect().SetSizeDelta({0.0f, 0.0f});
        GameObject& strip = canvas.CreateChild("strip");
        strip.Rect().SetSizeDelta({400.0f, 100.0f});
        strip.AddComponent<RectMask>();
        content = &strip.CreateChild("items");
        content->Rect().SetSizeDelta({400.0f, 100.0f});
        content->AddComponent<HorizontalLayoutGroup>().SetChildAlignment(TextAlignment::MiddleCenter);
        scroll = &strip.AddComponent<ScrollRect>(Ref(content->Rect()), ScrollRect::Axis::Horizontal);
    }

    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject& item = content->CreateChild("item");
            item.Rect().SetSizeDelta({100.0f, 100.0f});
            item.AddComponent<Image>();
            items.push_back(&item);
        }
        runtime.RunFrame(1.0f / 60.0f);
    }

    EngineTests::QuietLog quiet;
    Runtime runtime;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<GameObject*> items;
};

TEST_F(HorizontalScrollRectTest, AFewItemsStayCentredAndARowWiderThanTheStripScrollsToEitherEnd) {
    Add(3);
    EXPECT_EQ(scroll->MinOffset(), 0.0f);
    EXPECT_EQ(scroll->MaxOffset(), 0.0f);
    EXPECT_FLOAT_EQ(items[1]->Rect().Position().x, 500.0f);

    Add(5); // eight: 800 wide, 200 beyond each side
    EXPECT_FLOAT_EQ(scroll->MinOffset(), -200.0f);
    EXPECT_FLOAT_EQ(scroll->MaxOffset(), 200.0f);
    // Dragged left as far as it goes: the last item ends at the strip's right edge.
    runtime.Input().PointerDown({500.0f, 500.0f});
    runtime.RunFrame(1.0f / 60.0f);
    for (int i = 1; i <= 10; ++i) {
        runtime.Input().PointerMove({500.0f - 40.0f * static_cast<float>(i), 500.0f});
        runtime.RunFrame(1.0f / 60.0f);
    }
    EXPECT_FLOAT_EQ(scroll->Offset(), -200.0f);
    EXPECT_FLOAT_EQ(items.back()->Rect().Position().x, 650.0f);
    runtime.Input().PointerUp({100.0f, 500.0f});
    runtime.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(scroll->Offset(), -200.0f);
    // A wheel turned away from the player brings the first items back.
    runtime.Input().Scroll({500.0f, 500.0f}, {0.0f, 1.0f});
    runtime.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(scroll->Offset(), -80.0f);
}

} // namespace
