#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Assets/Art/ArtSprites.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdl/Canvas.h"
#include "Platform/Sdl/SceneRenderer.h"
#include "Platform/Sdl/SdlLibrary.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Configs/AssetSetsLoader.h"
#include "Tests/Support/Fixtures.h"

namespace Assets::Art {
namespace {

using Platform::Sdl::Bitmap;

// The miner sprites of every level of the fixture configuration, as the shipped sets give them.
struct LevelArt {
    int level;
    Platform::UI::SpritePtr normal;
    Platform::UI::SpritePtr powered;
};

std::vector<LevelArt> ConfiguredLevels() {
    const auto sets = Configs::LoadAssetSets(std::string(ORVEL_SOURCE_DIR) + "/Assets/Data/AssetSets.json");
    const auto config = nlohmann::json::parse(Tests::Support::ReadFixture("ConfigSummary.json"));
    std::vector<LevelArt> levels;
    for (const auto& [key, miner] : config["Miners"].items()) {
        const int level = miner["Level"].get<int>();
        const auto& datas = sets.MiningDeviceDatas->MiningDeviceDatas;
        const auto found = std::find_if(datas.begin(), datas.end(), [&](const auto& data) { return data.Level == level; });
        if (found == datas.end()) {
            ADD_FAILURE() << "no art for level " << level;
            continue;
        }
        levels.push_back({level, found->Sprite, found->SpriteWithOutline});
    }
    return levels;
}

// The share of pixels whose colour differs visibly between two pictures of one size.
double DifferingShare(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const SDL_Color p = a.PixelAt(x, y);
            const SDL_Color q = b.PixelAt(x, y);
            const int distance = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
            differing += distance > 48 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (a.Width() * a.Height());
}

double Luminance(SDL_Color c) {
    auto linear = [](Uint8 channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(SDL_Color a, SDL_Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ArtRenderingTest : public ::testing::Test {
protected:
    ArtRenderingTest() {
        Platform::Sdl::SdlLibrary::UseHeadlessVideo();
        library = Platform::Sdl::SdlLibrary::Acquire();
    }

    std::shared_ptr<Platform::Sdl::SdlLibrary> library;
    Platform::Sdl::SpriteLibrary sprites{ORVEL_ASSETS_DIR};
};

TEST_F(ArtRenderingTest, EveryConfiguredMinerLevelHasItsOwnPictureAndItsOwnPoweredLook) {
    const std::vector<LevelArt> levels = ConfiguredLevels();
    ASSERT_GE(levels.size(), 45u);
    // At the size of a field cell in a 540 x 960 window.
    constexpr int Side = 72;
    std::vector<std::shared_ptr<Bitmap>> normal;
    std::vector<std::shared_ptr<Bitmap>> powered;
    for (const auto& art : levels) {
        ASSERT_TRUE(art.normal && art.powered) << "level " << art.level;
        normal.push_back(sprites.Get(*art.normal->texture, Side, Side));
        powered.push_back(sprites.Get(*art.powered->texture, Side, Side));
        sprites.EndFrame();
        ASSERT_TRUE(normal.back() && powered.back()) << "level " << art.level;
        ASSERT_EQ(normal.back()->Width(), Side);
        EXPECT_GT(DifferingShare(*normal.back(), *Bitmap::Blank(Side, Side)), 0.3) << "level " << art.level;
        EXPECT_GT(DifferingShare(*normal.back(), *powered.back()), 0.05) << "level " << art.level << " powered";
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (std::size_t j = i + 1; j < levels.size(); ++j) {
            // Levels of one colour family differ by their body's shape, which is a twentieth of the
            // picture or more (some 260 pixels here), not a few stray pixels.
            EXPECT_GT(DifferingShare(*normal[i], *normal[j]), 0.05)
                << "levels " << levels[i].level << " and " << levels[j].level;
            EXPECT_GT(DifferingShare(*powered[i], *powered[j]), 0.05)
                << "powered levels " << levels[i].level << " and " << levels[j].level;
        }
    }
}

// A powered cell of 150 reference pixels drawn at 540 x 960 (75 screen pixels), optionally with a
// miner on it and a number: in the miner's badge, or in the middle of the empty cell.
class NumberOverPoweredCellTest : public ArtRenderingTest {
protected:
    NumberOverPoweredCellTest() {
        runtime.SetScreenSize({1080.0f, 1920.0f});
        auto& cell = runtime.ActiveScene().CreateRoot("cell");
        cell.Rect().SetSizeDelta({150.0f, 150.0f});
        cell.Rect().SetPosition({540.0f, 960.0f, 0.0f});
        cell.AddComponent<Platform::UI::Image>().SetSprite(Sprites::CellPowered());
        auto& iconObject = cell.CreateChild("icon");
        iconObject.Rect().SetSizeDelta({140.0f, 140.0f});
        iconObject.Rect().SetPosition({540.0f, 960.0f, 0.0f});
        icon = &iconObject.AddComponent<Platform::UI::Image>();
        auto& label = cell.CreateChild("number");
        text = &label.AddComponent<Platform::UI::Text>();
    }

    std::shared_ptr<Bitmap> Draw(const Platform::UI::SpritePtr& miner, const std::string& number) {
        icon->GetGameObject().SetActive(miner != nullptr);
        icon->SetSprite(miner);
        Platform::Engine::Vec2 centre{0.0f, 0.0f};
        float side = 80.0f;
        if (miner) {
            centre = {140.0f * (MinerBadge::centre.x - 0.5f), 140.0f * (MinerBadge::centre.y - 0.5f)};
            side = 140.0f * MinerBadge::diameter;
        }
        auto& label = text->GetGameObject();
        label.SetActive(!number.empty());
        label.Rect().SetSizeDelta({side, side});
        label.Rect().SetPosition({540.0f + centre.x, 960.0f + centre.y, 0.0f});
        text->SetText(number);
        text->SetFontSize(side * 0.55f);
        StyleOverArt(*text);
        renderer.Draw(runtime);
        return canvas->Capture();
    }

    // The lowest contrast between the number's own colour and the picture behind each pixel that
    // the number's fill covers; the count of such pixels goes to `covered`.
    static double LowestContrast(const Bitmap& behind, const Bitmap& with, int& covered) {
        double lowest = 1e9;
        covered = 0;
        const SDL_Color white{255, 255, 255, 255};
        for (int y = 0; y < with.Height(); ++y) {
            for (int x = 0; x < with.Width(); ++x) {
                const SDL_Color p = with.PixelAt(x, y);
                if (p.r < 250 || p.g < 250 || p.b < 250) {
                    continue;
                }
                const SDL_Color q = behind.PixelAt(x, y);
                if (q.r == p.r && q.g == p.g && q.b == p.b) {
                    continue; // white art, not the number
                }
                ++covered;
                lowest = std::min(lowest, Contrast(white, q));
            }
        }
        return lowest;
    }

    Platform::Engine::Runtime runtime;
    std::unique_ptr<Platform::Sdl::Canvas> canvas = Platform::Sdl::Canvas::Offscreen(540, 960);
    Platform::Sdl::TextRasterizer texts;
    Platform::Sdl::SceneRenderer renderer{*canvas, sprites, texts};
    Platform::UI::Image* icon = nullptr;
    Platform::UI::Text* text = nullptr;
};

TEST_F(NumberOverPoweredCellTest, KeepsAContrastOfAtLeast4Point5ToThePixelsBehindIt) {
    for (const auto& art : ConfiguredLevels()) {
        const std::string number = std::to_string(art.level);
        const auto behind = Draw(art.powered, "");
        const auto with = Draw(art.powered, number);
        int covered = 0;
        const double contrast = LowestContrast(*behind, *with, covered);
        EXPECT_GT(covered, 4) << "level " << art.level << ": the number shows";
        EXPECT_GE(contrast, 4.5) << "level " << art.level;
    }
    const auto behind = Draw(nullptr, "");
    const auto with = Draw(nullptr, "MAX");
    int covered = 0;
    const double contrast = LowestContrast(*behind, *with, covered);
    EXPECT_GT(covered, 10);
    EXPECT_GE(contrast, 4.5) << "in the middle of the cell";
}

} // namespace
} // namespace Assets::Art
