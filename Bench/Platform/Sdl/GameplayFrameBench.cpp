/*
 * Measures what the scene renderer costs over bare SDL for the same picture. BuildFrame fills a
 * scene through the small helpers above it, SceneRenderer draws it to an offscreen canvas, and one
 * frame's draw calls are recorded into a vector. PlainReplay then issues those calls on the same
 * SDL renderer. The order matters: a first frame warms the caches, the second is traced, tracing
 * stops, and only then is the replay built from the finished list. The timed loop alternates the
 * two.
 */
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "Assets/Art/ArtSprites.h"
#include "Assets/Art/Palette.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdl/Canvas.h"
#include "Platform/Sdl/SceneRenderer.h"
#include "Platform/Sdl/SdlLibrary.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace {

using namespace Platform;
namespace Art = Assets::Art;

// Both anchors sit at the parent's middle, so x and y are offsets from that middle and w and h are
// the full size, whatever the size of the parent.
Engine::GameObject& Place(Engine::GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    Engine::GameObject& child = parent.CreateChild(name);
    child.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    child.Rect().SetAnchoredPosition({x, y});
    child.Rect().SetSizeDelta({w, h});
    return child;
}

// Returns the image, not its object; callers that nest children go through GetGameObject().
UI::Image& Picture(Engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                   UI::SpritePtr sprite, bool sliced = false) {
    auto& image = Place(parent, name, x, y, w, h).AddComponent<UI::Image>();
    image.SetSprite(std::move(sprite));
    if (sliced) {
        image.SetType(UI::ImageType::Sliced);
    }
    return image;
}

UI::Text& Label(Engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                std::string text, float size) {
    auto& label = Place(parent, name, x, y, w, h).AddComponent<UI::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    // Styling comes after the text and size are set, so whatever it changes stands.
    Art::StyleOverArt(label);
    return label;
}

// Levels below ten are padded to two digits to match the file names: level 7 powered gives
// miner_07_powered.svg, level 12 unpowered gives miner_12.svg.
UI::SpritePtr Miner(int level, bool powered) {
    const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
    return Art::ArtSprite("Art/Miners/miner_" + number + (powered ? "_powered" : "") + ".svg", 128, 128);
}

// A full gameplay frame on the 1080 x 1920 reference, drawn with the game's art: the location's
// backdrop, the top panel with its counters, a field of 6 x 8 cells (powered, free and locked ones,
// 30 miners with outlined level numbers), the box with its progress, the miner shop strip and
// the bottom panel's four tabs.
void BuildFrame(Engine::Runtime& runtime) {
    Engine::GameObject& root = runtime.ActiveScene().CreateRoot("gameplay");
    // Anchors at opposite corners with no size delta stretch the root over the whole screen.
    // Positions of its children therefore count from the screen's centre with y upwards: the top
    // panel at y 850, 190 high, spans 755 to 945, just under the upper edge at 960.
    root.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.Rect().SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<UI::Image>().SetSprite(Art::ArtSprite("Art/Locations/location_1.svg", 540, 960));

    Picture(root, "top", 0, 850, 1060, 190, Art::Sprites::Panel(), true);
    Picture(root, "coin", -440, 850, 90, 90, Art::Sprites::Coin());
    Label(root, "money", -260, 850, 260, 80, "12.34M", 56);
    Picture(root, "gem", 40, 850, 90, 90, Art::Sprites::Gem());
    Label(root, "gems", 170, 850, 160, 80, "250", 56);
    Picture(root, "relocate", 420, 850, 150, 130, Art::Sprites::Button(Art::ButtonColour::Gold), true);

    // Cells of 150 on a pitch of 160 leave gaps of 10. Taking 2.5 from the column centres the six
    // of them, at x from -400 to 400, while the rows descend from y 520 to -600.
    const float pitch = 160.0f;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 6; ++column) {
            const int slot = row * 6 + column;
            const float x = (static_cast<float>(column) - 2.5f) * pitch;
            const float y = 520.0f - static_cast<float>(row) * pitch;
            // Slots 0 to 11 are powered, 12 to 39 free and 40 to 47 locked.
            const bool locked = slot >= 40;
            const bool powered = slot < 12;
            auto& cell = Picture(root, "cell " + std::to_string(slot), x, y, 150, 150,
                                 locked    ? Art::Sprites::CellLocked()
                                 : powered ? Art::Sprites::CellPowered()
                                           : Art::Sprites::CellEmpty());
            // Of the 40 unlocked slots every fourth one (3, 7, up to 39) stays empty, which leaves
            // the 30 miners.
            if (locked || slot % 4 == 3) {
                continue;
            }
            // Only slots below 40 get here, so the remainder never wraps and the level is slot +
            // 1, each miner with a picture of its own.
            const int level = slot % 45 + 1;
            Engine::GameObject& cellObject = cell.GetGameObject();
            Picture(cellObject, "miner", 0, 0, 140, 140, Miner(level, powered));
            // The badge's centre and diameter are fractions of the miner picture. Taking 0.5 turns
            // a fraction into an offset from the middle: 0.75 would give 140 * 0.25 = 35. The
            // label is a child of the cell, not of the miner, which works because the miner is
            // centred in the cell and 140 is its size; change one and the other must follow.
            const float side = 140.0f * Art::MinerBadge::diameter;
            Label(cellObject, "level", 140.0f * (Art::MinerBadge::centre.x - 0.5f),
                  140.0f * (Art::MinerBadge::centre.y - 0.5f), side, side, std::to_string(level), side * 0.55f);
        }
    }

    Picture(root, "box", 0, -640, 220, 220, Art::ArtSprite("Art/Boxes/box_common.svg", 128, 128));
    Picture(root, "box track", 0, -770, 300, 40, Art::Sprites::ProgressTrack(), true);
    // The track spans x -150 to 150 and the fill -150 to 50, so their left ends meet and the bar
    // stands at two thirds.
    Picture(root, "box fill", -50, -770, 200, 40, Art::Sprites::ProgressFill(), true);

    for (int item = 0; item < 5; ++item) {
        const float x = (static_cast<float>(item) - 2.0f) * 200.0f;
        // Offers stand at x -400, -200, 200 and 400. The middle one would fall on the box at x 0;
        // it is placed at y 360 instead and switched off, so the scene also holds an inactive
        // object, one without children.
        Engine::GameObject& offer = Picture(root, "offer", x, -640 + (item == 2 ? 1000 : 0), 180, 220,
                                            Art::Sprites::Panel(), true)
                                        .GetGameObject();
        if (item == 2) {
            offer.SetActive(false);
            continue;
        }
        Picture(offer, "icon", 0, 20, 120, 120, Miner(item * 3 + 1, false));
        Picture(offer, "price coin", -55, -75, 44, 44, Art::Sprites::Coin());
        Label(offer, "price", 20, -75, 120, 50, "1.25K", 34);
    }

    const Art::ButtonColour colours[] = {Art::ButtonColour::Blue, Art::ButtonColour::Green, Art::ButtonColour::Blue,
                                         Art::ButtonColour::Blue};
    for (int tab = 0; tab < 4; ++tab) {
        // Tabs of 240 on a step of 260 stand at x -390, -130, 130 and 390.
        const float x = (static_cast<float>(tab) - 1.5f) * 260.0f;
        auto& button = Picture(root, "tab", x, -880, 240, 140, Art::Sprites::Button(colours[tab]), true);
        Picture(button.GetGameObject(), "icon", 0, 10, 80, 80, tab == 1 ? Art::Sprites::Coin() : Art::Sprites::Gem());
        Label(button.GetGameObject(), "label", 0, -45, 220, 40, "Shop", 30);
    }
}

// The frame's drawing calls made again with SDL alone: the same textures, the same rectangles,
// the same tints, no scene.
class PlainReplay {
public:
    // Makes one texture for each distinct bitmap, shared by all the calls that use it. Doing this
    // here keeps the uploads out of the timed Draw. Calls without a bitmap get no texture.
    PlainReplay(SDL_Renderer* renderer, const std::vector<Sdl::Canvas::DrawCall>& calls)
        : _renderer(renderer), _calls(calls) {
        for (const auto& call : _calls) {
            if (call.bitmap != nullptr && !_textures.contains(call.bitmap)) {
                SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, call.bitmap->Surface());
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                _textures.emplace(call.bitmap, texture);
            }
        }
    }
    // SDL textures belong to their renderer, so a replay must go before the renderer does; the
    // benchmark declares it after the canvas, and locals are destroyed in reverse order.
    ~PlainReplay() {
        for (auto& [bitmap, texture] : _textures) {
            SDL_DestroyTexture(texture);
        }
    }
    // A copy would hold the same raw textures and destroy them a second time.
    PlainReplay(const PlainReplay&) = delete;
    PlainReplay& operator=(const PlainReplay&) = delete;

    void Draw() {
        // SDL clears with the current draw colour, which the fills of the previous frame have
        // changed.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        for (const auto& call : _calls) {
            SDL_Texture* texture = call.bitmap != nullptr ? _textures.at(call.bitmap) : nullptr;
            // Vertices decide first: geometry may come with or without a texture, and SDL accepts
            // a null one. Only calls without vertices are plain fills or picture copies.
            if (!call.vertices.empty()) {
                SDL_RenderGeometry(_renderer, texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                                   call.indices.data(), static_cast<int>(call.indices.size()));
            } else if (texture == nullptr) {
                // Opaque fills need no blending, so it is turned off for them; an alpha of 128,
                // say, turns it on. The mode stays set on the renderer, hence the choice at each
                // fill.
                SDL_SetRenderDrawBlendMode(_renderer, call.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(_renderer, call.colour.r, call.colour.g, call.colour.b, call.colour.a);
                SDL_RenderFillRectF(_renderer, &call.target);
            } else {
                // Colour and alpha modulation stay with the texture, and several calls may share
                // one, so both are set before each copy; otherwise a tint would carry over to the
                // next picture.
                SDL_SetTextureColorMod(texture, call.colour.r, call.colour.g, call.colour.b);
                SDL_SetTextureAlphaMod(texture, call.colour.a);
                SDL_RenderCopyExF(_renderer, texture, &call.source, &call.target, 0.0, nullptr, call.flip);
            }
        }
        SDL_RenderPresent(_renderer);
    }

private:
    SDL_Renderer* _renderer;
    // Held by reference: the list must outlive the replay and stay as it was at construction,
    // since at() throws for a bitmap that has no texture yet.
    const std::vector<Sdl::Canvas::DrawCall>& _calls;
    std::unordered_map<const Sdl::Bitmap*, SDL_Texture*> _textures;
};

// Times the renderer's frame and the plain replay of it in turns, so that both see the same load
// of the machine; the benchmark's time is the renderer's, the replay's is the "plain_ms" counter.
void BM_GameplayFrameAt540x960AgainstPlainSdl(benchmark::State& state) {
    // SDL picks its video driver when video starts, so the headless choice comes before the
    // library is acquired.
    Sdl::SdlLibrary::UseHeadlessVideo();
    auto library = Sdl::SdlLibrary::Acquire();
    Engine::Runtime runtime;
    runtime.SetScreenSize({1080.0f, 1920.0f});
    BuildFrame(runtime);
    auto canvas = Sdl::Canvas::Offscreen(540, 960);
    Sdl::SpriteLibrary sprites(ORVEL_ASSETS_DIR);
    Sdl::TextRasterizer texts;
    Sdl::SceneRenderer renderer(*canvas, sprites, texts);
    // Pictures rasterized and texts made once, as in a running game; the second frame is traced.
    renderer.Draw(runtime);
    canvas->Present();
    std::vector<Sdl::Canvas::DrawCall> calls;
    canvas->SetTrace(&calls);
    renderer.Draw(runtime);
    canvas->Present();
    // Tracing ends before the replay and the timed loop, so that later frames neither add to the
    // list being replayed nor pay for recording.
    canvas->SetTrace(nullptr);
    PlainReplay replay(canvas->Renderer(), calls);

    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration plain{};
    for (auto _ : state) {
        // Three clock readings split the iteration: start to drawn is the renderer's share, drawn
        // to replayed the replay's. Each share includes its own present.
        const auto start = Clock::now();
        renderer.Draw(runtime);
        canvas->Present();
        const auto drawn = Clock::now();
        replay.Draw();
        const auto replayed = Clock::now();
        ours += drawn - start;
        plain += replayed - drawn;
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = std::chrono::duration<double, std::milli>(plain).count() / frames;
    state.counters["renderer_ms"] = std::chrono::duration<double, std::milli>(ours).count() / frames;
    // Above 1 the renderer is the slower one: 6 ms against 4 ms gives 1.5.
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(plain).count();
    state.counters["draw_calls"] = static_cast<double>(calls.size());
    state.counters["graphics"] = renderer.DrawnGraphics();
}

// Manual time makes the library use the value from SetIterationTime; without it the replay would
// count in the reported time too.
BENCHMARK(BM_GameplayFrameAt540x960AgainstPlainSdl)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
