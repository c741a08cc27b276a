#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Platform/UI/Graphic.h"
#include "Platform/UI/Sprite.h"

namespace Platform::UI {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or none: a plain colour rectangle) drawn in the rectangle. A filled image shows the
// part given by its fill amount, from the fill origin (left, bottom, or top for radial).
class Image final : public Graphic {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { AssignMarked(_sprite, std::move(sprite)); }
    // A sprite shown in place of the own one while set (a button's pressed state sets it).
    const SpritePtr& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(SpritePtr sprite) { AssignMarked(_overrideSprite, std::move(sprite)); }
    // What the renderer draws.
    const SpritePtr& ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    // Sprites the image may show later in place of its own (a flying bonus of another kind): a
    // window makes their pictures at the size it draws this image at, in each way it draws it, so
    // that one of them shows later without anything being made. Nothing shows of them.
    const std::vector<SpritePtr>& PreparedSprites() const { return _preparedSprites; }
    // Marks a change so that a window that keeps the image's drawing walks it again to make them.
    void SetPreparedSprites(std::vector<SpritePtr> sprites) {
        _preparedSprites = std::move(sprites);
        MarkChanged();
    }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { AssignMarked(_type, type); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { AssignMarked(_fillMethod, method); }
    // Kept between 0 and 1 (a NaN counts as 0).
    float FillAmount() const { return _fillAmount; }
    // A creeping fill (a timer's progress) moves no pixel over most of its steps: the change mark
    // is raised once it is a 4096th away from the amount last marked, or at either end.
    void SetFillAmount(float amount) {
        const float kept = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
        if (kept == _fillAmount) {
            return;
        }
        _fillAmount = kept;
        if (std::abs(kept - _markedFillAmount) >= 1.0f / 4096.0f || kept == 0.0f || kept == 1.0f) {
            _markedFillAmount = kept;
            MarkChanged();
        }
    }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { AssignMarked(_preserveAspect, value); }
    // For art whose own scale animates (a pulsing hand): a window rasterizes it at its size at its
    // scale rounded up to a multiple of the step and draws it from there, a little smaller, so that
    // a pulse makes a few sizes of it rather than one for each pixel it grows. At a scale that is a
    // multiple it is drawn at its size. 0 (the default): always rasterized at the size drawn.
    float RasterScaleStep() const { return _rasterScaleStep; }
    void SetRasterScaleStep(float step) { AssignMarked(_rasterScaleStep, step > 0.0f ? step : 0.0f); }

private:
    SpritePtr _sprite;
    SpritePtr _overrideSprite;
    std::vector<SpritePtr> _preparedSprites;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    float _markedFillAmount = 1.0f;
    bool _preserveAspect = false;
    float _rasterScaleStep = 0.0f;
};

} // namespace Platform::UI
