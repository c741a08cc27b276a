/*
 * Keeps a short list of spare surfaces: Give appends at the back and drops the front one when the
 * list is full, Take hands out the latest of exactly the asked size.
 */
#include "Platform/Sdl/PixelPool.h"

#include <algorithm>
#include <utility>

namespace Platform::Sdl {

// At least one, so Give never erases from an empty list.
PixelPool::PixelPool(std::size_t kept) : _kept(std::max<std::size_t>(kept, 1)) { _pixels.reserve(_kept); }

SurfaceHandle PixelPool::Take(int width, int height) {
    // The latest first: the pixels of a text that changes again and again.
    for (auto it = _pixels.rbegin(); it != _pixels.rend(); ++it) {
        if ((*it)->w == width && (*it)->h == height) {
            SurfaceHandle taken = std::move(*it);
            // base() sits one past the element, so next() comes first.
            _pixels.erase(std::next(it).base());
            return taken;
        }
    }
    return nullptr;
}

void PixelPool::Give(SurfaceHandle pixels) {
    if (!pixels) {
        return;
    }
    if (_pixels.size() >= _kept) {
        _pixels.erase(_pixels.begin());
    }
    _pixels.push_back(std::move(pixels));
}

} // namespace Platform::Sdl
