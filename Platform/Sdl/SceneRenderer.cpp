/*
 * Draws a scene of UI objects onto a canvas and repeats last frame's canvas commands for subtrees
 * that have not changed. Draw fits the viewport, paints the background and walks the roots depth
 * first; Walk chooses between Repeat and WalkContent, which draws an object's components before
 * its children. The drawing methods turn rectangles into screen quads, get bitmaps from the sprite
 * and text stores and pass both to the canvas. The current clip, the list of pictures asked for
 * and the ranges of kept commands are shared by these methods, and EndReuseFrame hands the lists
 * on to the next frame once the canvas has ended this one.
 */
#include "Platform/Sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <typeinfo>

#include "Platform/Engine/ChildClipper.h"
#include "Platform/Engine/RectTransform.h"

namespace Platform::Sdl {
namespace {

// The sample angles of a radial fill: enough that the arc looks round, plus the rectangle's
// corners so that no corner is cut.
constexpr int RadialSteps = 64;
// Beyond this many repeats a raw image is drawn once stretched rather than tile by tile.
constexpr int MaxTiles = 256;

// The negated test sends NaN to 0 as well, so it never reaches lround. Halves round up: 0.5 gives
// 127.5 and so 128.
Uint8 Channel(float value) {
    if (!(value > 0.0f)) {
        return 0;
    }
    if (value >= 1.0f) {
        return 255;
    }
    return static_cast<Uint8>(std::lround(value * 255.0f));
}

SDL_FPoint Mix(SDL_FPoint a, SDL_FPoint b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The whole pixels that cover a screen extent of vector art. An extent a hair over a whole number
// is the rounding of a moved quad's corners (a shaking miner's 100 px measure 100.00001): it takes
// no pixel more, which would rasterize and keep a second, larger picture of the same art.
int CoveringPixels(float extent) { return static_cast<int>(std::ceil(extent - 1.0f / 1024.0f)); }

// A repeatable spread of values in [0, 1) for the particles of one burst.
float Spread(std::uint32_t seed, std::uint32_t index, std::uint32_t salt) {
    // The three inputs are multiplied by different odd constants before they are combined, so that
    // neighbouring indices or salts land far apart. The arithmetic is unsigned and wraps by
    // design, which gives the same value for the same inputs in each frame.
    std::uint32_t h = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu ^ salt * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // 24 bits are kept because a float holds that many exactly: the largest result is 16777215 /
    // 16777216, still below 1. Dividing all 32 bits could round up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

bool SameClip(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Compared exactly: kept commands hold finished screen positions, so even a tiny shift of the
// viewport makes them stale.
bool SameViewport(const Viewport& a, const Viewport& b) {
    return a.referenceWidth == b.referenceWidth && a.referenceHeight == b.referenceHeight && a.scale == b.scale &&
           a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}

// A slot of an open-addressed table of size (a power of two) for an object.
std::size_t SlotOf(const void* object, std::size_t size) {
    // Addresses of objects share their low bits through alignment. Folding, multiplying and taking
    // the upper half spreads them; the mask in the last step works only while size is a power of
    // two.
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    bits ^= bits >> 17;
    bits *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(bits >> 32) & (size - 1);
}

// Scales the alpha by another alpha, rounded to the nearest: 128 with 128 gives (16384 + 127) /
// 255 = 64. An alpha of 255 leaves the colour as it is.
SDL_Color Multiplied(SDL_Color colour, Uint8 alpha) {
    colour.a = static_cast<Uint8>((static_cast<int>(colour.a) * alpha + 127) / 255);
    return colour;
}

} // namespace

SDL_Color ToSdlColor(const Engine::Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SceneRenderer::SceneRenderer(Canvas& canvas, SpriteLibrary& sprites, TextRasterizer& texts)
    : _canvas(canvas), _sprites(sprites), _texts(texts) {}

// The background belongs to no object, so no object's revision would tell of a new colour; the
// mark is raised here by hand.
void SceneRenderer::SetBackground(SDL_Color inside, SDL_Color bars) {
    _inside = inside;
    _bars = bars;
    Engine::ChangeMark::Raise();
}

void SceneRenderer::Draw(const Engine::Runtime& runtime) {
    // Read before anything is walked: a change marked while this frame is drawn then counts as
    // newer than _lastRevision in the next frame and is not skipped.
    const std::uint64_t revision = Engine::ChangeMark::Revision();
    const Engine::Vec2 screen = runtime.ScreenSize();
    const int width = _canvas.Width();
    const int height = _canvas.Height();
    _viewport = Viewport::Fit(screen.x, screen.y, width, height);
    _drawn = 0;
    _animation = false;
    _canvas.BeginFrame();
    // Records are made only while the canvas records its commands and does not trace them. Without
    // them Walk goes straight to the content.
    _keeping = _canvas.Recording() && !_canvas.Tracing();
    // Last frame's records can be repeated only if the canvas still shows that very frame and size
    // and viewport are the same. If not, the roots are walked whole, but new records are still
    // made for the next frame.
    _reuse = _keeping && _canvas.ShownSerial() == _lastSerial && width == _lastWidth && height == _lastHeight &&
             SameViewport(_viewport, _lastViewport);
    _keepable = true;
    _keptSubtrees = 0;
    _drawnNow.clear();
    _asksNow.clear();
    _canvas.Clear(_bars);
    const SDL_Rect inside{static_cast<int>(std::floor(_viewport.offsetX)), static_cast<int>(std::floor(_viewport.offsetY)),
                          static_cast<int>(std::ceil(_viewport.referenceWidth * _viewport.scale)),
                          static_cast<int>(std::ceil(_viewport.referenceHeight * _viewport.scale))};
    // _clip and the canvas's clip must agree at each step: Walk stores _clip in its records,
    // Repeat compares against it, and WalkContent narrows it for children.
    _clip = inside;
    _canvas.SetClip(&_clip);
    _canvas.DrawQuad(nullptr,
                     {{{_viewport.offsetX, _viewport.offsetY},
                       {_viewport.offsetX + _viewport.referenceWidth * _viewport.scale, _viewport.offsetY},
                       {_viewport.offsetX + _viewport.referenceWidth * _viewport.scale,
                        _viewport.offsetY + _viewport.referenceHeight * _viewport.scale},
                       {_viewport.offsetX, _viewport.offsetY + _viewport.referenceHeight * _viewport.scale}}},
                     _inside);
    runtime.CollectRootsInDrawOrder(_roots);
    for (Engine::GameObject* root : _roots) {
        Walk(*root, !_reuse);
    }
    _canvas.SetClip(nullptr);
    // Must come before EndReuseFrame, which reads the serial of the shown frame to tie the new
    // records to it.
    _changed = _canvas.EndFrame();
    EndReuseFrame(revision);
    _lastWidth = width;
    _lastHeight = height;
    _lastViewport = _viewport;
    _texts.EndFrame();
    _sprites.EndFrame();
}

// Makes this frame's records the last frame's and builds the hash table through which FindLast
// looks them up. It also ends the keeping, so a DrawObject call after Draw records nothing.
void SceneRenderer::EndReuseFrame(std::uint64_t revision) {
    // Both lists change places together because a Drawn record refers to its asks by position.
    // Swapping instead of copying keeps the memory of both for later frames.
    std::swap(_drawnNow, _drawnLast);
    std::swap(_asksNow, _asksLast);
    _drawnNow.clear();
    _asksNow.clear();
    // A frame drawn without keeping has no command ranges to repeat, so the lists are emptied and
    // FindLast finds nothing in the next one.
    if (!_keeping) {
        _drawnLast.clear();
        _asksLast.clear();
    }
    _keeping = false;
    _lastRevision = revision;
    _lastSerial = _canvas.ShownSerial();
    // The table has at least twice as many slots as records: 100 records need 200, so the size
    // doubles from 64 to 256. At least half the slots stay empty, which keeps probes short and
    // makes sure the searches here and in FindLast end.
    std::size_t size = 64;
    while (size < _drawnLast.size() * 2) {
        size *= 2;
    }
    _lastIndex.assign(size, 0);
    for (std::size_t i = 0; i < _drawnLast.size(); ++i) {
        for (std::size_t slot = SlotOf(_drawnLast[i].object, size);; slot = (slot + 1) & (size - 1)) {
            if (_lastIndex[slot] == 0) {
                // Positions are stored plus one, since 0 marks an empty slot.
                _lastIndex[slot] = static_cast<std::uint32_t>(i + 1);
                break;
            }
        }
    }
}

// Probes from the same first slot and in the same steps as EndReuseFrame did when it filled the
// table, so an empty slot proves the object has no record. The returned pointer leads into
// _drawnLast, which does not change while a frame is being walked.
const SceneRenderer::Drawn* SceneRenderer::FindLast(const Engine::GameObject* object) const {
    const std::size_t size = _lastIndex.size();
    // Before the first frame has ended there is no table, and a mask of size - 1 would make no
    // sense.
    if (size == 0) {
        return nullptr;
    }
    for (std::size_t slot = SlotOf(object, size);; slot = (slot + 1) & (size - 1)) {
        const std::uint32_t index = _lastIndex[slot];
        if (index == 0) {
            return nullptr;
        }
        if (_drawnLast[index - 1].object == object) {
            return &_drawnLast[index - 1];
        }
    }
}

// Passing true for whole rules out repeating, so the object and its active children are drawn anew
// with the viewport and clip as they stand.
void SceneRenderer::DrawObject(const Engine::GameObject& object) { Walk(object, true); }

// Draws one object with everything below it, or repeats it. `whole` says that something above has
// changed, so that even an object with an old revision may have moved and must not be repeated.
void SceneRenderer::Walk(const Engine::GameObject& object, bool whole) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return;
    }
    if (!_keeping) {
        WalkContent(object, true);
        return;
    }
    // The cheap tests come first: Repeat asks for each picture of the subtree again. When it
    // returns false it has added no record and no commands, so the normal walk below can go on
    // from here.
    if (!whole && object.TreeRevision() <= _lastRevision && Repeat(object)) {
        return;
    }
    // The counts before the walk and after it enclose the commands, asks and drawn items of the
    // object and its children as unbroken ranges, which is what a record stores.
    const std::size_t first = _canvas.KeptCount();
    const std::size_t askFirst = _asksNow.size();
    const int drawnBefore = _drawn;
    const SDL_Rect clip = _clip;
    const bool keepableAround = _keepable;
    // Starts afresh for this subtree, so that an unkeepable sibling drawn earlier does not cost
    // this object its record. The value around it is joined back in at the end: a playing burst in
    // a child takes the record from each object above it, while the child's siblings keep theirs.
    _keepable = true;
    // An object changed itself: what it places and shows below it is walked whole.
    WalkContent(object, whole || object.OwnRevision() > _lastRevision);
    if (_keepable) {
        _drawnNow.push_back(Drawn{&object, first, _canvas.KeptCount() - first, askFirst, _asksNow.size() - askFirst,
                                  clip, _drawn - drawnBefore});
    }
    _keepable = keepableAround && _keepable;
}

// Adds the object's commands of the last frame to this one if they would come out the same. The
// revisions were checked by Walk; what remains are the things an object does not mark itself,
// namely the clip around it and the bitmaps its pictures resolve to.
bool SceneRenderer::Repeat(const Engine::GameObject& object) {
    const Drawn* last = FindLast(&object);
    if (last == nullptr || !SameClip(last->clip, _clip)) {
        return false;
    }
    for (std::size_t i = last->askFirst; i < last->askFirst + last->askCount; ++i) {
        const Ask& ask = _asksLast[i];
        const Bitmap* given = nullptr;
        // For a text, ask.width holds the font size in pixels and ask.height the wrap width, in
        // the order AskText stores them.
        if (ask.text != nullptr) {
            given = _texts.Picture(ask.text->GetText(), ask.width, ask.height, ask.align, ask.text->Bold(), ask.outline);
        } else if (ask.sized) {
            given = _sprites.Picture(*ask.texture, ask.width, ask.height);
        } else {
            given = _sprites.Picture(*ask.texture);
        }
        // The address alone is not enough, since a new bitmap may be allocated where an old one
        // was; the id tells them apart. A picture that was missing and still is counts as
        // unchanged.
        if (given != ask.bitmap || (given != nullptr && given->Id() != ask.bitmapId)) {
            return false;
        }
    }
    const std::size_t first = _canvas.KeptCount();
    // Nothing has been added to the records up to here, so a refusal by the canvas leaves them as
    // they were.
    if (!_canvas.RepeatShown(last->first, last->count)) {
        return false;
    }
    const std::size_t askFirst = _asksNow.size();
    // The asks are carried over so that the next frame can check them again. They land at a new
    // position, which is why the record below gets its own askFirst.
    _asksNow.insert(_asksNow.end(), _asksLast.begin() + static_cast<std::ptrdiff_t>(last->askFirst),
                    _asksLast.begin() + static_cast<std::ptrdiff_t>(last->askFirst + last->askCount));
    // Only the top of the repeated subtree gets a record. Objects below it have none in the next
    // frame, so if the top changes then, they are walked once before they can be repeated again.
    _drawnNow.push_back(Drawn{&object, first, last->count, askFirst, last->askCount, _clip, last->drawn});
    _drawn += last->drawn;
    ++_keptSubtrees;
    return true;
}

// Gets a bitmap and, while keeping, notes the question with its answer. A null answer is noted
// too: if the picture turns up later, Repeat sees the difference and has the object drawn. A
// picture that bypasses the Ask methods is not checked by Repeat.
const Bitmap* SceneRenderer::AskSprite(const UI::Texture& texture) {
    const Bitmap* bitmap = _sprites.Picture(texture);
    if (_keeping) {
        _asksNow.push_back(Ask{nullptr, &texture, 0, 0, 0, TextAlign::Left, false, bitmap, bitmap ? bitmap->Id() : 0});
    }
    return bitmap;
}

const Bitmap* SceneRenderer::AskSprite(const UI::Texture& texture, int width, int height) {
    const Bitmap* bitmap = _sprites.Picture(texture, width, height);
    if (_keeping) {
        _asksNow.push_back(
            Ask{nullptr, &texture, width, height, 0, TextAlign::Left, true, bitmap, bitmap ? bitmap->Id() : 0});
    }
    return bitmap;
}

// Font size and wrap width go into the width and height of the Ask; Repeat reads them back in that
// order. The text is held by pointer and its words are read again when the ask is checked.
const Bitmap* SceneRenderer::AskText(const UI::Text& text, int pixelSize, int wrap, TextAlign align, int outline) {
    const Bitmap* bitmap = _texts.Picture(text.GetText(), pixelSize, wrap, align, text.Bold(), outline);
    if (_keeping) {
        _asksNow.push_back(Ask{&text, nullptr, pixelSize, wrap, outline, align, false, bitmap, bitmap ? bitmap->Id() : 0});
    }
    return bitmap;
}

// Draws the components in their order and then the children, so children lie over their parent and
// later siblings over earlier ones. A clipping object limits its children only; its own components
// are drawn under the clip from outside.
void SceneRenderer::WalkContent(const Engine::GameObject& object, bool whole) {
    bool clips = false;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        const Engine::Component& part = *component;
        switch (KindOf(part)) {
        case Kind::Image:
            // The static_cast is sound because KindOf gives this kind only to components whose
            // exact type is UI::Image. The same holds for the other three drawing kinds.
            if (const auto& image = static_cast<const UI::Image&>(part); image.Enabled()) {
                if (image.Type() == UI::ImageType::Filled) {
                    // A creeping fill moves without raising the marks each step.
                    _keepable = false;
                }
                DrawImage(image);
            }
            break;
        case Kind::RawImage:
            if (const auto& raw = static_cast<const UI::RawImage&>(part); raw.Enabled()) {
                DrawRawImage(raw);
            }
            break;
        case Kind::Text:
            if (const auto& text = static_cast<const UI::Text&>(part); text.Enabled()) {
                DrawText(text);
            }
            break;
        case Kind::Burst:
            if (const auto& burst = static_cast<const UI::ParticleBurst&>(part); burst.IsPlaying()) {
                // A burst looks different in each frame without any revision changing, so its
                // commands must not be repeated.
                _animation = true;
                _keepable = false;
                DrawParticles(burst);
            }
            break;
        case Kind::Clipper:
            // The interface is no base of Component, so only a dynamic_cast gets from one to the
            // other. It is asked each time, because ClipsChildren may change while the kind stays
            // the same.
            if (const auto* clipper = dynamic_cast<const Engine::IChildClipper*>(&part)) {
                clips = clips || clipper->ClipsChildren();
            }
            break;
        case Kind::Other:
            break;
        }
    }
    if (!clips) {
        for (const auto& child : object.Children()) {
            Walk(*child, whole);
        }
        return;
    }
    // The children draw inside the overlap of the clip so far and the object's box on screen.
    const Quad quad = ScreenQuad(object.Rect(), 0.0f, 0.0f, 1.0f, 1.0f);
    // The clip is an upright rectangle, so a turned object clips to the box around its four
    // corners.
    float left = quad[0].x;
    float right = quad[0].x;
    float top = quad[0].y;
    float bottom = quad[0].y;
    for (const SDL_FPoint& corner : quad) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // One sum tests all four: an infinity or NaN in any of them carries through, and opposite
    // infinities add up to NaN. The children of such an object are not drawn.
    if (!std::isfinite(left + right + top + bottom)) {
        return;
    }
    const SDL_Rect outer = _clip;
    // The limits keep the rounded values well inside the range of int, whatever the scale of the
    // object.
    const SDL_Rect box{static_cast<int>(std::lround(std::clamp(left, -1e6f, 1e6f))),
                       static_cast<int>(std::lround(std::clamp(top, -1e6f, 1e6f))),
                       static_cast<int>(std::lround(std::clamp(right - left, 0.0f, 2e6f))),
                       static_cast<int>(std::lround(std::clamp(bottom - top, 0.0f, 2e6f)))};
    SDL_Rect inner{};
    // No overlap means none of the children could show, so the whole branch is left out.
    if (SDL_IntersectRect(&outer, &box, &inner) != SDL_TRUE) {
        return;
    }
    _clip = inner;
    _canvas.SetClip(&_clip);
    for (const auto& child : object.Children()) {
        Walk(*child, whole);
    }
    // Restored on both the member and the canvas, or the next sibling would be drawn and recorded
    // under this object's clip.
    _clip = outer;
    _canvas.SetClip(&_clip);
}

SceneRenderer::Kind SceneRenderer::KindOf(const Engine::Component& component) {
    // A scene holds a few dozen kinds of component, each found once: casting every component of
    // every frame to each kind that draws cost more than drawing.
    const std::type_info& type = typeid(component);
    // typeid on the reference gives the object's real type. The four drawing kinds need an exact
    // match: a class derived from UI::Image is not drawn as an image, but falls through to Clipper
    // or Other.
    if (auto found = _kinds.find(&type); found != _kinds.end()) {
        return found->second;
    }
    Kind kind = Kind::Other;
    if (type == typeid(UI::Image)) {
        kind = Kind::Image;
    } else if (type == typeid(UI::RawImage)) {
        kind = Kind::RawImage;
    } else if (type == typeid(UI::Text)) {
        kind = Kind::Text;
    } else if (type == typeid(UI::ParticleBurst)) {
        kind = Kind::Burst;
    } else if (dynamic_cast<const Engine::IChildClipper*>(&component) != nullptr) {
        kind = Kind::Clipper;
    }
    _kinds.emplace(&type, kind);
    return kind;
}

// fx and fy are shares of the rectangle, counted from its left and bottom edges: (0.5, 0.5) is the
// centre and (0, 1) the top left corner.
SDL_FPoint SceneRenderer::ScreenPoint(const Engine::RectTransform& rect, float fx, float fy) const {
    const Engine::RectF local = rect.LocalRect();
    const Engine::Vec2 world = rect.LocalToWorld().Apply({local.x + fx * local.width, local.y + fy * local.height});
    return _viewport.ToScreen(world.x, world.y);
}

SceneRenderer::Quad SceneRenderer::ScreenQuad(const Engine::RectTransform& rect, float x0, float y0, float x1,
                                              float y1) const {
    // The four corners of the whole rectangle, mixed: one walk up the parents per quad.
    const Engine::RectF local = rect.LocalRect();
    const Engine::Affine2 toWorld = rect.LocalToWorld();
    auto at = [&](float fx, float fy) {
        const Engine::Vec2 world = toWorld.Apply({local.x + fx * local.width, local.y + fy * local.height});
        return _viewport.ToScreen(world.x, world.y);
    };
    // Top left, top right, bottom right, bottom left, the same order in which texture corners are
    // passed to DrawQuad. Hence the distance from 0 to 1 is the width on screen and from 0 to 3
    // the height, even for a turned rectangle.
    return {at(x0, y1), at(x1, y1), at(x1, y0), at(x0, y0)};
}

// Works out the texture's size, the part the sprite shows and its texture coordinates. The sprite
// must have a texture. For scalable art no bitmap is chosen yet, because the size on screen is not
// known here: Sharpen has to follow before drawing.
bool SceneRenderer::Prepare(const UI::Sprite& sprite, SpritePicture& picture) {
    const UI::Texture& texture = *sprite.texture;
    picture.scalable = SpriteLibrary::IsScalable(texture);
    if (picture.scalable) {
        // Scalable art has no pixels to measure, so its declared size counts, or 64 for a side
        // that declares none.
        picture.textureSize = {texture.width > 0 ? static_cast<float>(texture.width) : 64.0f,
                               texture.height > 0 ? static_cast<float>(texture.height) : 64.0f};
        picture.bitmap = nullptr;
    } else {
        picture.bitmap = AskSprite(texture);
        if (picture.bitmap == nullptr) {
            return false;
        }
        picture.textureSize = {static_cast<float>(picture.bitmap->Width()), static_cast<float>(picture.bitmap->Height())};
    }
    const Engine::RectF part = sprite.rect;
    picture.part = part.width > 0.0f && part.height > 0.0f
                       ? part
                       : Engine::RectF{0.0f, 0.0f, picture.textureSize.x, picture.textureSize.y};
    // Sprite rectangles count from the picture's lower-left corner; u runs left to right, v top
    // to bottom.
    const float width = picture.textureSize.x;
    const float height = picture.textureSize.y;
    // Left, top, right, bottom. For a part at x 10, y 20, 30 wide and 40 high in a 100 by 100
    // texture, this gives 0.1, (100 - 20 - 40) / 100 = 0.4, 0.4 and 0.8.
    picture.uv = {picture.part.x / width, (height - picture.part.y - picture.part.height) / height,
                  (picture.part.x + picture.part.width) / width, (height - picture.part.y) / height};
    return true;
}

// Picks the raster of scalable art for a part that measures partWidth by partHeight on screen;
// other pictures already have their bitmap from Prepare. The texture coordinates are shares of the
// texture, so they stay right for any raster size.
bool SceneRenderer::Sharpen(const UI::Sprite& sprite, SpritePicture& picture, float partWidth, float partHeight) {
    if (!picture.scalable) {
        return picture.bitmap != nullptr;
    }
    // The raster covers the whole texture at the scale that gives the part this screen size.
    const float scaleX = partWidth / picture.part.width;
    const float scaleY = partHeight / picture.part.height;
    // A 50 by 50 part of a 200 by 100 texture shown at 100 by 100 has the scale 2, so the raster
    // is 400 by 200.
    const float width = picture.textureSize.x * scaleX;
    const float height = picture.textureSize.y * scaleY;
    // Tested before the clamp, which would let NaN through to the cast to int.
    if (!std::isfinite(width) || !std::isfinite(height)) {
        return false;
    }
    picture.bitmap = AskSprite(*sprite.texture, CoveringPixels(std::clamp(width, 1.0f, 4096.0f)),
                               CoveringPixels(std::clamp(height, 1.0f, 4096.0f)));
    return picture.bitmap != nullptr;
}

// Draws plain colour, simple, sliced and filled images. The part of the rectangle to cover is
// settled first, then the bitmap for that size on screen, then the fill cuts both the quad and its
// texture coordinates.
void SceneRenderer::DrawImage(const UI::Image& image) {
    const Engine::RectTransform& rect = image.Rect();
    const SDL_Color colour = ToSdlColor(image.GetColor());
    if (colour.a == 0) {
        return;
    }
    const UI::SpritePtr& sprite = image.ActiveSprite();
    SpritePicture picture;
    float aspect = 0.0f;
    if (sprite) {
        // No sprite at all means a rectangle of plain colour, whereas a sprite whose picture is
        // not available draws nothing.
        if (!sprite->texture || !Prepare(*sprite, picture)) {
            return;
        }
        aspect = picture.part.width / picture.part.height;
    }
    if (sprite && image.Type() == UI::ImageType::Sliced && !sprite->border.IsEmpty()) {
        DrawSliced(image, *sprite, picture, colour);
        return;
    }
    auto [x0, y0, x1, y1] = FilledPart(image, aspect);
    const Quad quad = ScreenQuad(rect, x0, y0, x1, y1);
    const float growth = RasterGrowth(image);
    // Measured on the uncut quad: a filled image asks for the same raster at each fill amount
    // instead of a new one for each step.
    if (sprite &&
        !Sharpen(*sprite, picture, Distance(quad[0], quad[1]) * growth, Distance(quad[0], quad[3]) * growth)) {
        return;
    }
    // A plain colour rectangle has no picture to make others like.
    if (picture.bitmap != nullptr && !image.PreparedSprites().empty()) {
        PrepareSprites(image, *picture.bitmap);
    }
    std::array<float, 4> uv = picture.uv;
    ++_drawn;
    if (image.Type() == UI::ImageType::Filled) {
        const float amount = image.FillAmount();
        if (amount <= 0.0f) {
            return;
        }
        switch (image.GetFillMethod()) {
        case UI::FillMethod::Horizontal:
            // Rectangle and texture range shrink by the same share, so the picture is cut off
            // rather than squeezed: at an amount of 0.25 the left quarter of the picture covers
            // the left quarter of the place.
            x1 = x0 + (x1 - x0) * amount;
            uv[2] = uv[0] + (uv[2] - uv[0]) * amount;
            break;
        case UI::FillMethod::Vertical:
            y1 = y0 + (y1 - y0) * amount;
            // uv[3] is the lower edge of the part and stays put, so the picture fills from the
            // bottom up.
            uv[1] = uv[3] + (uv[1] - uv[3]) * amount;
            break;
        case UI::FillMethod::Radial360:
            // A full turn needs no fan and is drawn as an ordinary quad below.
            if (amount < 1.0f) {
                DrawRadial(rect, picture.bitmap, uv, amount, colour);
                return;
            }
            break;
        }
        // The corners are worked out again because the fill has moved x1 or y1.
        _canvas.DrawQuad(picture.bitmap, ScreenQuad(rect, x0, y0, x1, y1),
                         {{{uv[0], uv[1]}, {uv[2], uv[1]}, {uv[2], uv[3]}, {uv[0], uv[3]}}}, colour);
        return;
    }
    _canvas.DrawQuad(picture.bitmap, quad, {{{uv[0], uv[1]}, {uv[2], uv[1]}, {uv[2], uv[3]}, {uv[0], uv[3]}}},
                     colour);
}

// Tells how much larger than shown vector art is rasterized, so that an object growing through a
// tween keeps one raster per scale step instead of asking for one per frame. With a step of 0.5, a
// scale of 1.2 rounds up to 1.5 and gives 1.5 / 1.2 = 1.25; at a scale of 1.4 the factor is
// smaller and the raster size the same.
float SceneRenderer::RasterGrowth(const UI::Image& image) {
    const float step = image.RasterScaleStep();
    if (step <= 0.0f) {
        return 1.0f;
    }
    const Engine::Vec3 scale = image.Rect().LocalScale();
    const float own = std::max(std::abs(scale.x), std::abs(scale.y));
    if (!(own > 0.0f) || !std::isfinite(own)) {
        return 1.0f;
    }
    // A scale a hair past a multiple (a tween's last step) counts as the multiple.
    const float rounded = std::ceil(own / step - 1e-3f) * step;
    // The lower limit catches a scale just past its multiple: 1.0002 counts as 1 and would give a
    // little less than 1. The upper one bounds the raster of very small scales: 0.1 with a step of
    // 0.5 would ask for five times the size.
    return std::clamp(rounded / own, 1.0f, 2.0f);
}

// Gives the covered part as left, bottom, right, top shares of the rectangle. To keep the aspect,
// the longer direction is shortened and centred: a square picture in a 200 by 100 rectangle has
// the share 1 / 2, so it runs from 0.25 to 0.75 across and over the full height.
std::array<float, 4> SceneRenderer::FilledPart(const UI::Image& image, float aspect) {
    std::array<float, 4> part{0.0f, 0.0f, 1.0f, 1.0f};
    const Engine::Vec2 size = image.Rect().Size();
    if (image.PreserveAspect() && aspect > 0.0f && size.x > 0.0f && size.y > 0.0f) {
        const float rectAspect = size.x / size.y;
        if (rectAspect > aspect) {
            const float share = aspect / rectAspect;
            part[0] = (1.0f - share) / 2.0f;
            part[2] = part[0] + share;
        } else {
            const float share = rectAspect / aspect;
            part[1] = (1.0f - share) / 2.0f;
            part[3] = part[1] + share;
        }
    }
    return part;
}

// Gets the bitmaps of the other sprites the image names, at the size each would have in this
// rectangle, and has the canvas prepare them like the one now shown. The asks are recorded with
// the object, so Repeat also checks these pictures. A sprite that cannot be had is passed over.
void SceneRenderer::PrepareSprites(const UI::Image& image, const Bitmap& shown) {
    for (const UI::SpritePtr& sprite : image.PreparedSprites()) {
        SpritePicture picture;
        if (!sprite || !sprite->texture || !Prepare(*sprite, picture)) {
            continue;
        }
        const auto [x0, y0, x1, y1] = FilledPart(image, picture.part.width / picture.part.height);
        const Quad quad = ScreenQuad(image.Rect(), x0, y0, x1, y1);
        if (Sharpen(*sprite, picture, Distance(quad[0], quad[1]), Distance(quad[0], quad[3]))) {
            _canvas.PrepareLike(*picture.bitmap, shown);
        }
    }
}

// Draws the sprite as a grid of up to nine quads: corners keep their size, edges stretch along one
// axis and the middle along both.
void SceneRenderer::DrawSliced(const UI::Image& image, const UI::Sprite& sprite, SpritePicture& picture,
                               SDL_Color colour) {
    const Engine::RectTransform& rect = image.Rect();
    const Engine::Vec2 size = rect.Size();
    // The sizes are divisors below; the negated test turns away NaN along with zero and negative
    // sizes.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        return;
    }
    const Quad whole = ScreenQuad(rect, 0.0f, 0.0f, 1.0f, 1.0f);
    // Screen pixels per reference unit along the rectangle's own axes.
    const float unitX = Distance(whole[0], whole[1]) / size.x;
    const float unitY = Distance(whole[0], whole[3]) / size.y;
    // The raster is made for the art's own size and not for the stretched rectangle: a part 32
    // wide at 1.5 screen pixels per unit is asked for at 48 pixels, however wide the image is.
    if (!Sharpen(sprite, picture, picture.part.width * unitX, picture.part.height * unitY)) {
        return;
    }
    const UI::SpriteBorder border = sprite.border;
    // The borders keep their size unless the rectangle is too small for both, then they share it.
    float left = std::max(border.left, 0.0f) / size.x;
    float right = std::max(border.right, 0.0f) / size.x;
    float bottom = std::max(border.bottom, 0.0f) / size.y;
    float top = std::max(border.top, 0.0f) / size.y;
    // Both borders shrink by the same factor: shares of 0.8 and 0.4 add up to 1.2 and become 0.667
    // and 0.333, which leaves no middle.
    if (left + right > 1.0f) {
        const float share = 1.0f / (left + right);
        left *= share;
        right *= share;
    }
    if (bottom + top > 1.0f) {
        const float share = 1.0f / (bottom + top);
        bottom *= share;
        top *= share;
    }
    const std::array<float, 4>& uv = picture.uv;
    const float width = picture.textureSize.x;
    const float height = picture.textureSize.y;
    const std::array<float, 4> xs{0.0f, left, 1.0f - right, 1.0f};
    const std::array<float, 4> ys{0.0f, bottom, 1.0f - top, 1.0f};
    // The texture is cut at the full border even where the place for it was shrunk, so a border is
    // squeezed and not cropped. A border of 8 in a texture 32 wide ends 0.25 to the right of
    // uv[0].
    const std::array<float, 4> us{uv[0], uv[0] + border.left / width, uv[2] - border.right / width, uv[2]};
    // v counts down the picture: the rectangle's bottom is the part's last row.
    const std::array<float, 4> vs{uv[3], uv[3] - border.bottom / height, uv[1] + border.top / height, uv[1]};
    // Unturned parts meet on whole pixels: the software renderer rounds each blit on its own, and
    // parts meeting between pixels would leave a seam.
    const bool upright = std::abs(whole[0].y - whole[1].y) < 0.01f && std::abs(whole[0].x - whole[3].x) < 0.01f;
    // Turns shares of the rectangle into a screen point by mixing along the bottom and top edges
    // and then between them. Neighbouring parts pass the same shares for a common corner, so they
    // get the same rounded point.
    auto point = [&](float fx, float fy) {
        const SDL_FPoint at = Mix(Mix(whole[3], whole[2], fx), Mix(whole[0], whole[1], fx), fy);
        return upright ? SDL_FPoint{std::round(at.x), std::round(at.y)} : at;
    };
    ++_drawn;
    for (std::size_t j = 0; j < 3; ++j) {
        // Rows and columns without extent are left out, such as a side without a border or a
        // middle that the borders have used up.
        if (!(ys[j + 1] > ys[j])) {
            continue;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            if (!(xs[i + 1] > xs[i])) {
                continue;
            }
            _canvas.DrawQuad(picture.bitmap,
                             {point(xs[i], ys[j + 1]), point(xs[i + 1], ys[j + 1]), point(xs[i + 1], ys[j]),
                              point(xs[i], ys[j])},
                             {{{us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}, {us[i], vs[j]}}},
                             colour);
        }
    }
}

void SceneRenderer::DrawRadial(const Engine::RectTransform& rect, const Bitmap* bitmap, const std::array<float, 4>& uv,
                               float amount, SDL_Color colour) {
    // A fan from the centre, clockwise from straight up, to the share of the full turn.
    const float end = amount * 360.0f;
    std::vector<float> angles;
    angles.reserve(RadialSteps + 6);
    for (int i = 0; i <= RadialSteps; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / RadialSteps;
        // Strictly below the end, because the end itself is added once after the loops.
        if (angle < end) {
            angles.push_back(angle);
        }
    }
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        if (corner < end) {
            // Angles are measured in shares of the rectangle, not in pixels, so its corners lie at
            // these four whatever its shape. With 64 steps of 5.625 degrees they are samples
            // already (8 steps make 45); the repeated angle adds a triangle without area.
            angles.push_back(corner);
        }
    }
    angles.push_back(end);
    // The fan joins neighbouring points, so the corners must take their place among the samples.
    std::sort(angles.begin(), angles.end());
    _vertices.clear();
    _indices.clear();
    auto vertex = [&](float fx, float fy) {
        // fy counts up and uv[3] is the lower edge, hence the mix from uv[3] to uv[1].
        SDL_FPoint texel{uv[0] + (uv[2] - uv[0]) * fx, uv[3] + (uv[1] - uv[3]) * fy};
        _vertices.push_back(SDL_Vertex{ScreenPoint(rect, fx, fy), colour, texel});
    };
    vertex(0.5f, 0.5f);
    for (float angle : angles) {
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        // Sine for x and cosine for y make 0 degrees point up and let the angle run clockwise.
        const float dx = std::sin(radians);
        const float dy = std::cos(radians);
        // The way from the centre to the edge of the unit square. At 45 degrees it is 0.5 / 0.7071
        // = 0.7071, which leads to the corner (1, 1). The larger of sine and cosine is never below
        // 0.7, so the division is sound.
        const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
        vertex(0.5f + dx * reach, 0.5f + dy * reach);
    }
    // Vertex 0 is the centre; each further pair of neighbours on the edge closes a triangle with
    // it.
    for (int i = 1; i + 1 < static_cast<int>(_vertices.size()); ++i) {
        _indices.insert(_indices.end(), {0, i, i + 1});
    }
    _canvas.DrawTriangles(bitmap, _vertices, _indices);
}

void SceneRenderer::DrawRawImage(const UI::RawImage& image) {
    const Engine::RectTransform& rect = image.Rect();
    const SDL_Color colour = ToSdlColor(image.GetColor());
    if (colour.a == 0) {
        return;
    }
    const Engine::RectF uvRect = image.UvRect();
    const Bitmap* bitmap = nullptr;
    if (image.GetTexture()) {
        // Vector art at the size of one repeat of the texture on screen.
        const Quad quad = ScreenQuad(rect, 0.0f, 0.0f, 1.0f, 1.0f);
        // With a texture range 4 wide on a quad of 400 pixels, one repeat takes 100 pixels, and
        // that is the size asked for. The lower limit keeps a range of zero from being a divisor.
        const float repeatsX = std::max(std::abs(uvRect.width), 1.0f / 4096.0f);
        const float repeatsY = std::max(std::abs(uvRect.height), 1.0f / 4096.0f);
        const float width = std::clamp(Distance(quad[0], quad[1]) / repeatsX, 1.0f, 4096.0f);
        const float height = std::clamp(Distance(quad[0], quad[3]) / repeatsY, 1.0f, 4096.0f);
        // std::clamp hands NaN back unchanged, so it is caught here before the cast to int.
        bitmap = AskSprite(*image.GetTexture(), std::isfinite(width) ? CoveringPixels(width) : 1,
                           std::isfinite(height) ? CoveringPixels(height) : 1);
        if (!bitmap) {
            return;
        }
    }
    ++_drawn;
    const float u0 = uvRect.x;
    const float v0 = uvRect.y;
    const float u1 = uvRect.x + uvRect.width;
    const float v1 = uvRect.y + uvRect.height;
    // Without a texture this is a rectangle of plain colour. A range without width or height has
    // to be drawn here too, since the tile shares below divide by it.
    if (!bitmap || !std::isfinite(u0 + u1 + v0 + v1) || uvRect.width == 0.0f || uvRect.height == 0.0f) {
        _canvas.DrawQuad(bitmap, ScreenQuad(rect, 0.0f, 0.0f, 1.0f, 1.0f), colour);
        return;
    }
    // The tiles are the whole texture cells touched: a range from 0.5 to 2.25 starts at cell 0 and
    // has ceil(2.25) - 0 = 3 of them. The smaller end is taken first, because a negative width
    // runs backwards.
    const float firstU = std::floor(std::min(u0, u1));
    const float firstV = std::floor(std::min(v0, v1));
    const float tilesU = std::ceil(std::max(u0, u1)) - firstU;
    const float tilesV = std::ceil(std::max(v0, v1)) - firstV;
    // Multiplied as floats, so a huge range cannot overflow an int, and tested before either count
    // is cast to one.
    if (tilesU * tilesV > static_cast<float>(MaxTiles)) {
        _canvas.DrawQuad(bitmap, ScreenQuad(rect, 0.0f, 0.0f, 1.0f, 1.0f), colour);
        return;
    }
    // The texture repeats: each whole texture cell that the rectangle's texture range crosses
    // is drawn as its own quad (texture v counts up, picture rows down).
    const Quad whole = ScreenQuad(rect, 0.0f, 0.0f, 1.0f, 1.0f);
    auto point = [&](float fx, float fy) {
        // whole: top left, top right, bottom right, bottom left; fy counts up from the bottom.
        return Mix(Mix(whole[3], whole[2], fx), Mix(whole[0], whole[1], fx), fy);
    };
    for (int j = 0; j < static_cast<int>(tilesV); ++j) {
        const float cellV = firstV + static_cast<float>(j);
        const float lowV = std::max(std::min(v0, v1), cellV);
        const float highV = std::min(std::max(v0, v1), cellV + 1.0f);
        if (highV <= lowV) {
            continue;
        }
        for (int i = 0; i < static_cast<int>(tilesU); ++i) {
            const float cellU = firstU + static_cast<float>(i);
            // Cuts the range to this cell: 0.5 to 2.25 falls into 0.5 to 1, 1 to 2 and 2 to 2.25.
            const float lowU = std::max(std::min(u0, u1), cellU);
            const float highU = std::min(std::max(u0, u1), cellU + 1.0f);
            if (highU <= lowU) {
                continue;
            }
            // Where the piece lies in the rectangle: in the range 0.5 to 2.25 the first piece ends
            // at (1 - 0.5) / 1.75 = 0.286. In a reversed range fx0 exceeds fx1, which mirrors the
            // tile.
            const float fx0 = (lowU - u0) / (u1 - u0);
            const float fx1 = (highU - u0) / (u1 - u0);
            const float fy0 = (lowV - v0) / (v1 - v0);
            const float fy1 = (highV - v0) / (v1 - v0);
            const float tu0 = lowU - cellU;
            const float tu1 = highU - cellU;
            const float tv0 = 1.0f - (lowV - cellV);
            const float tv1 = 1.0f - (highV - cellV);
            // Corners in the order top left, top right, bottom right, bottom left of the tile
            // on screen (a flipped range flips the texture with it).
            _canvas.DrawQuad(bitmap, {point(fx0, fy1), point(fx1, fy1), point(fx1, fy0), point(fx0, fy0)},
                             {{{tu0, tv1}, {tu1, tv1}, {tu1, tv0}, {tu0, tv0}}}, colour);
        }
    }
}

// Lays the text out as one bitmap in screen pixels and places it in its rectangle by the
// alignment. Shadow, outline and letters are quads over the same place, drawn in that order so
// that the letters end on top.
void SceneRenderer::DrawText(const UI::Text& text) {
    if (text.GetText().empty()) {
        return;
    }
    const SDL_Color colour = ToSdlColor(text.GetColor());
    if (colour.a == 0) {
        return;
    }
    const Engine::RectTransform& rect = text.Rect();
    const Quad whole = ScreenQuad(rect, 0.0f, 0.0f, 1.0f, 1.0f);
    const float width = Distance(whole[0], whole[1]);
    const float height = Distance(whole[0], whole[3]);
    // Both are divisors further down, and a box under one pixel has no room for text.
    if (width < 1.0f || height < 1.0f) {
        return;
    }
    const Engine::Vec3 scale = rect.LossyScale();
    const float pixelSize = text.FontSize() * std::abs(scale.y) * _viewport.scale;
    if (!std::isfinite(pixelSize) || pixelSize < 1.0f) {
        return;
    }
    const auto alignment = static_cast<int>(text.Alignment());
    // The alignment counts in rows of three, left to right and top to bottom: 5 gives column 2 and
    // row 1, which is right aligned at middle height.
    const int column = alignment % 3;
    const int row = alignment / 3;
    const TextAlign align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    const int fontPixels = static_cast<int>(std::lround(std::min(pixelSize, 512.0f)));
    // Lines break at spaces only: a single word a hair wider than its box (a price at a window
    // scale that rounds the font up) is squeezed onto its line, not split before its last letter.
    const bool oneWord = text.GetText().find_first_of(" \n") == std::string::npos;
    // A width of 0 is passed for a single word, which is to stay on one line; other texts wrap at
    // the box's width on screen.
    const auto wrap = oneWord ? 0 : static_cast<int>(width);
    const Bitmap* bitmap = AskText(text, fontPixels, wrap, align, 0);
    if (bitmap == nullptr) {
        return;
    }
    ++_drawn;
    // The width is held to the box, so a wider picture is squeezed. The height is not: at a shareY
    // of 1.5 a top aligned text starts at the top and has its lower edge at y0 = -0.5, below the
    // box.
    const float shareX = std::min(static_cast<float>(bitmap->Width()) / width, 1.0f);
    const float shareY = static_cast<float>(bitmap->Height()) / height;
    const float x0 = column == 0 ? 0.0f : column == 1 ? (1.0f - shareX) / 2.0f : 1.0f - shareX;
    const float y0 = row == 0 ? 1.0f - shareY : row == 1 ? (1.0f - shareY) / 2.0f : 0.0f;
    // One picture pixel as a share of the rectangle (a text wider than it is squeezed to fit).
    const float pixelX = shareX / static_cast<float>(bitmap->Width());
    const float pixelY = shareY / static_cast<float>(bitmap->Height());
    auto point = [&](float fx, float fy) { return Mix(Mix(whole[3], whole[2], fx), Mix(whole[0], whole[1], fx), fy); };
    // Draws a picture over the text's place grown by `grow` pixels on each side, moved by (dx, dy).
    auto draw = [&](const Bitmap& picture, float grow, float dx, float dy, SDL_Color tint) {
        // grow and the pixel shares widen the place by the margin of an outline picture, so that
        // its letters lie exactly over those of the plain one.
        const float left = x0 - grow * pixelX + dx;
        const float right = x0 + shareX + grow * pixelX + dx;
        const float bottom = y0 - grow * pixelY + dy;
        const float top = y0 + shareY + grow * pixelY + dy;
        _canvas.DrawQuad(&picture, {point(left, top), point(right, top), point(right, bottom), point(left, bottom)},
                         tint);
    };

    const float toPixels = std::abs(scale.y) * _viewport.scale;
    const Bitmap* outline = nullptr;
    int outlinePixels = 0;
    // The outline and the shadow below take on the text's own alpha, so they fade together with
    // it.
    const SDL_Color outlineColour = Multiplied(ToSdlColor(text.OutlineColor()), colour.a);
    if (text.OutlineWidth() > 0.0f && outlineColour.a > 0) {
        const float wanted = text.OutlineWidth() * toPixels;
        // A wanted outline never rounds away to nothing: a width of 0.3 pixels becomes 1. The
        // upper limit bounds the size of the picture.
        outlinePixels = std::isfinite(wanted) ? std::clamp(static_cast<int>(std::lround(wanted)), 1, 64) : 1;
        outline = AskText(text, fontPixels, wrap, align, outlinePixels);
    }
    const Engine::Vec2 offset = text.ShadowOffset();
    const SDL_Color shadowColour = Multiplied(ToSdlColor(text.ShadowColor()), colour.a);
    if ((offset.x != 0.0f || offset.y != 0.0f) && shadowColour.a > 0) {
        // The offset goes from reference units to screen pixels and then to shares of the
        // rectangle. As a share it follows the rectangle's own axes, so the shadow turns with a
        // turned text.
        const float dx = offset.x * toPixels * pixelX;
        const float dy = offset.y * toPixels * pixelY;
        if (std::isfinite(dx) && std::isfinite(dy)) {
            // The shadow is cast by the outlined shape when there is one.
            if (outline) {
                draw(*outline, static_cast<float>(outlinePixels), dx, dy, shadowColour);
            } else {
                draw(*bitmap, 0.0f, dx, dy, shadowColour);
            }
        }
    }
    if (outline) {
        draw(*outline, static_cast<float>(outlinePixels), 0.0f, 0.0f, outlineColour);
    }
    draw(*bitmap, 0.0f, 0.0f, 0.0f, colour);
}

// Draws a burst without storing any particles: direction and speed come from the burst's seed and
// the particle's number, the position from the time elapsed. The same moment thus looks the same
// however many frames came before.
void SceneRenderer::DrawParticles(const UI::ParticleBurst& burst) {
    const auto& settings = burst.GetSettings();
    const float lifetime = settings.lifetime;
    const float t = burst.Elapsed();
    // A lifetime of zero or NaN stops here and never becomes the divisor of the fade.
    if (!(lifetime > 0.0f) || t < 0.0f || t > lifetime || settings.count <= 0) {
        return;
    }
    const float half = settings.size * _viewport.scale / 2.0f;
    const Bitmap* bitmap = nullptr;
    std::array<float, 4> uv{0.0f, 0.0f, 1.0f, 1.0f};
    SpritePicture picture;
    if (settings.sprite && settings.sprite->texture) {
        if (Prepare(*settings.sprite, picture) && Sharpen(*settings.sprite, picture, half * 2.0f, half * 2.0f)) {
            bitmap = picture.bitmap;
            uv = picture.uv;
        }
    } else {
        static const UI::Texture Dot{"shape:circle", 64, 64};
        // Asked for directly and not through AskSprite: an object with a playing burst gets no
        // record, so there is nothing to check later.
        bitmap = _sprites.Picture(Dot);
    }
    Engine::Color tint = settings.color;
    // Fades evenly over the lifetime; halfway through, half the alpha is left.
    tint.a *= 1.0f - t / lifetime;
    const SDL_Color colour = ToSdlColor(tint);
    if (colour.a == 0) {
        return;
    }
    ++_drawn;
    const Engine::Vec3 origin = burst.Rect().Position();
    const int count = std::min(settings.count, 1000);
    for (int i = 0; i < count; ++i) {
        const float angle = Spread(burst.Seed(), static_cast<std::uint32_t>(i), 1) * 2.0f * std::numbers::pi_v<float>;
        // Between 0.6 and 1 times the set speed. The salt differs from that of the angle, or each
        // direction would have its own fixed speed.
        const float speed = settings.speed * (0.6f + 0.4f * Spread(burst.Seed(), static_cast<std::uint32_t>(i), 2));
        const float x = origin.x + std::cos(angle) * speed * t;
        // Gravity adds half its value times the time squared; y counts up here, so a negative
        // gravity pulls the particles down.
        const float y = origin.y + std::sin(angle) * speed * t + 0.5f * settings.gravity * t * t;
        const SDL_FPoint centre = _viewport.ToScreen(x, y);
        // The squares are built around the centre in screen pixels, so they stay upright even when
        // the burst's object is turned.
        _canvas.DrawQuad(bitmap,
                         {{{centre.x - half, centre.y - half},
                           {centre.x + half, centre.y - half},
                           {centre.x + half, centre.y + half},
                           {centre.x - half, centre.y + half}}},
                         {{{uv[0], uv[1]}, {uv[2], uv[1]}, {uv[2], uv[3]}, {uv[0], uv[3]}}}, colour);
    }
}

} // namespace Platform::Sdl
