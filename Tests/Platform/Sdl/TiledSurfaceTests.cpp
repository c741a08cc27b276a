/*
 * Checks TiledSurface by copying a numbered picture in and out of it and comparing pixels. The
 * first test holds some tiles, sends a source through them into a differently numbered target, and
 * expects only pixels of held tiles inside the area to change. The second lets one tile go by its
 * last use and holds it again, expecting zeros there. Tiles must be held before CopyIn, since
 * pixels for the others are not kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Sdl/SdlHandles.h"
#include "Platform/Sdl/TiledSurface.h"

namespace Platform::Sdl {
namespace {

constexpr int Tile = TiledSurface::TileSize;
// Two tiles and a part across, one and a part down: the last column and row are cut short.
constexpr int Width = 2 * Tile + 7;
constexpr int Height = Tile + 5;

SurfaceHandle MakeSurface(Uint32 seed) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < Height; ++y) {
        // The pitch counts bytes, so the row is found through a byte pointer before the cast to
        // 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < Width; ++x) {
            row[x] = seed + static_cast<Uint32>(y * 1000 + x);
        }
    }
    return surface;
}

Uint32 PixelAt(const SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch)[x];
}

TEST(TiledSurfaceTest, AnAreaGoesInAndOutOnlyThroughTheTilesHeldEdgeTilesToo) {
    TiledSurface tiles;
    ASSERT_TRUE(tiles.Make(Width, Height, SDL_PIXELFORMAT_ARGB8888));
    // Held: the first tile, and the short ones of the last column.
    tiles.Hold(0, 0, 1);
    tiles.Hold(2, 0, 1);
    tiles.Hold(2, 1, 1);
    const SurfaceHandle source = MakeSurface(7);
    const SDL_Rect whole{0, 0, Width, Height};
    tiles.CopyIn(*source, whole);

    // The far higher seed tells a pixel left alone from one copied: at (0, 0) the source has 7,
    // the target 0x10000000.
    const SurfaceHandle target = MakeSurface(0x10000000);
    // Starts inside the first tile and stops one pixel short of the right and bottom edges, so
    // whole tiles and partial ones are both cut.
    const SDL_Rect area{5, 3, Width - 6, Height - 4};
    tiles.CopyOut(*target, area);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool inArea = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
            const int column = x / Tile;
            const int row = y / Tile;
            const bool held = (column == 0 && row == 0) || column == 2;
            const Uint32 expected = inArea && held ? PixelAt(*source, x, y) : 0x10000000 + static_cast<Uint32>(y * 1000 + x);
            ASSERT_EQ(PixelAt(*target, x, y), expected) << x << ", " << y;
        }
    }

    EXPECT_TRUE(tiles.Holds({2 * Tile, 0, 7, Height}));
    // Columns Tile - 1 and Tile lie in different tiles; one tile not held is enough for a no.
    EXPECT_FALSE(tiles.Holds({Tile - 1, 0, 2, 2})) << "reaches the second tile, not held";
    // The runs of held tiles, a row at a time, cut to the area.
    std::vector<SDL_Rect> runs;
    tiles.AddHeldRuns(runs, area);
    // The missing middle tile splits the top row into two runs; the lower row has only its last
    // tile.
    ASSERT_EQ(runs.size(), 3u);
    const auto is = [](const SDL_Rect& rect, SDL_Rect expected) { return SDL_RectEquals(&rect, &expected) == SDL_TRUE; };
    EXPECT_TRUE(is(runs[0], {5, 3, Tile - 5, Tile - 3}));
    EXPECT_TRUE(is(runs[1], {2 * Tile, 3, 6, Tile - 3}));
    // The area ends at y = 3 + Height - 4 = Tile + 4, which leaves 4 rows here.
    EXPECT_TRUE(is(runs[2], {2 * Tile, Tile, 6, 4}));
}

TEST(TiledSurfaceTest, ATileLetGoReadsAsZerosWhenHeldAgainAndOnlyTilesUnusedSinceAFrameGo) {
    TiledSurface tiles;
    ASSERT_TRUE(tiles.Make(Width, Height, SDL_PIXELFORMAT_ARGB8888));
    tiles.Hold(0, 0, 1);
    tiles.Hold(1, 0, 1);
    const SurfaceHandle source = MakeSurface(1);
    tiles.CopyIn(*source, {0, 0, Width, Height});
    // Moves this tile's last use from 1 to 5, so the release before 3 takes only the first tile.
    tiles.Use(1, 0, 5);
    tiles.ReleaseUnusedBefore(3);
    EXPECT_FALSE(tiles.Held(0, 0));
    EXPECT_TRUE(tiles.Held(1, 0));
    EXPECT_EQ(tiles.HeldCount(), 1u);

    tiles.Hold(0, 0, 6);
    const SurfaceHandle target = MakeSurface(1);
    tiles.CopyOut(*target, {0, 0, 2 * Tile, Tile});
    // The target held 1 + 4 * 1000 + 3 = 4004 here, so a zero must have been copied out.
    EXPECT_EQ(PixelAt(*target, 3, 4), 0u) << "the pages given back read as zeros";
    EXPECT_EQ(PixelAt(*target, Tile + 3, 4), PixelAt(*source, Tile + 3, 4));

    // Another size or pixel order needs a picture made anew.
    EXPECT_TRUE(tiles.Matches(Width, Height, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(tiles.Matches(Width, Height + 1, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(tiles.Matches(Width, Height, SDL_PIXELFORMAT_ABGR8888));
}

} // namespace
} // namespace Platform::Sdl
