/*
 * Converts between objects and slash-separated paths. Writing a path climbs from the object
 * through its parents, while finding one splits the text into segments and descends from the
 * roots. Both directions count same-named siblings from 0 whether they are active or not, so a
 * written place means the same sibling when read back.
 */
#include "Platform/Engine/ScenePath.h"

#include <charconv>
#include <optional>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Platform::Engine {
namespace {

struct Segment {
    std::string_view name;
    std::optional<std::size_t> place;
};

// "Cell[5]" is the name "Cell" at place 5; anything else, brackets included, is a plain name.
Segment ParseSegment(std::string_view text) {
    // The shortest text with a place has four characters, such as "A[0]".
    if (text.size() < 4 || text.back() != ']') {
        return {text, std::nullopt};
    }
    const auto open = text.rfind('[');
    if (open == std::string_view::npos || open == 0) {
        return {text, std::nullopt};
    }
    std::size_t place = 0;
    const char* first = text.data() + open + 1;
    const char* last = text.data() + text.size() - 1;
    const auto [end, error] = std::from_chars(first, last, place);
    // "Cell[5]" parses to 5 with end at the bracket. "Cell[]", "Cell[-1]", "Cell[5x]" and a number
    // too large for size_t stay plain names.
    if (error != std::errc() || end != last || first == last) {
        return {text, std::nullopt};
    }
    return {text.substr(0, open), place};
}

// The segments are views into the path's text, which must outlive them. An empty path gives one
// segment with an empty name.
std::vector<Segment> Segments(std::string_view path) {
    std::vector<Segment> segments;
    while (true) {
        const auto slash = path.find('/');
        segments.push_back(ParseSegment(path.substr(0, slash)));
        if (slash == std::string_view::npos) {
            return segments;
        }
        path.remove_prefix(slash + 1);
    }
}

// The objects named like the segment among the given siblings, in order: all of them, or the one
// at its place.
template <typename Visit>
GameObject* ForEachMatch(const std::vector<std::shared_ptr<GameObject>>& siblings, const Segment& segment, Visit visit) {
    std::size_t place = 0;
    for (const auto& sibling : siblings) {
        if (sibling->Name() != segment.name) {
            continue;
        }
        if (!segment.place || *segment.place == place) {
            if (GameObject* found = visit(*sibling)) {
                return found;
            }
        }
        // Counted even when the visit found nothing, so inactive siblings keep their places.
        ++place;
    }
    return nullptr;
}

// Backtracks: for "A/B", if the first A has no active B, the null result makes ForEachMatch try
// the next A.
GameObject* Descend(const std::vector<std::shared_ptr<GameObject>>& siblings, const std::vector<Segment>& segments,
                    std::size_t depth) {
    return ForEachMatch(siblings, segments[depth], [&](GameObject& object) -> GameObject* {
        if (!object.ActiveInHierarchy()) {
            return nullptr;
        }
        return depth + 1 == segments.size() ? &object : Descend(object.Children(), segments, depth + 1);
    });
}

} // namespace

std::string SegmentOf(const GameObject& object) {
    const auto& siblings = object.Parent() != nullptr ? object.Parent()->Children() : object.OwnerScene().Roots();
    std::size_t place = 0;
    std::size_t named = 0;
    for (const auto& sibling : siblings) {
        if (sibling->Name() == object.Name()) {
            if (sibling.get() == &object) {
                place = named;
            }
            ++named;
        }
    }
    // The third of three siblings named "Cell" has place 2 and becomes "Cell[2]"; a lone one stays
    // "Cell".
    return named > 1 ? object.Name() + "[" + std::to_string(place) + "]" : object.Name();
}

std::string PathOf(const GameObject& object) {
    std::string path = SegmentOf(object);
    for (const GameObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
        path.insert(0, SegmentOf(*at) + "/");
    }
    return path;
}

GameObject* FindActiveByPath(const Scene& scene, std::string_view path) {
    return Descend(scene.Roots(), Segments(path), 0);
}

} // namespace Platform::Engine
