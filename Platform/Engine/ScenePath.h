#pragma once

#include <string>
#include <string_view>

namespace Platform::Engine {

class GameObject;
class Scene;

// An object named by the names from its scene's root down to it, joined by "/":
// "Canvas/BottomPanel/Upgrades". Where siblings share a name, a segment may say which one by its
// place among them, from 0: "Canvas/MergePanel/Grid/Cell[5]" is the sixth child named "Cell",
// active or not. Scripts and reports use these paths to name what the scene shows.
std::string PathOf(const GameObject& object);

// The object's own segment: its name, with its place among same-named siblings when it has any.
std::string SegmentOf(const GameObject& object);

// The first object with that path, depth-first in child order, that is active in the hierarchy:
// inactive objects are passed over, so an active later sibling of the same name is found (a
// segment with a place names one sibling only). nullptr when there is none.
GameObject* FindActiveByPath(const Scene& scene, std::string_view path);

} // namespace Platform::Engine
