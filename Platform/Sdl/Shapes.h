#pragma once

#include <memory>

#include "Platform/Sdl/Bitmap.h"

// Simple white pictures drawn in code (tinted when drawn), for what needs no file: backgrounds,
// cells, buttons, dots. Edges are smoothed.
namespace Platform::Sdl::Shapes {

std::shared_ptr<Bitmap> Rectangle(int width, int height);
std::shared_ptr<Bitmap> RoundedRectangle(int width, int height, int radius);
std::shared_ptr<Bitmap> Circle(int diameter);
std::shared_ptr<Bitmap> Ring(int diameter, int thickness);

} // namespace Platform::Sdl::Shapes
