#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Scripts/Configs/AssetSets.h"

namespace Configs {

// The six asset sets of the gameplay scene, as the scene binds them.
struct AssetSets {
    std::shared_ptr<SetOfMiningDeviceDatas> MiningDeviceDatas;
    std::shared_ptr<SetOfMiningDeviceBoxes> MiningDeviceBoxes;
    std::shared_ptr<SetOfLocations> Locations;
    std::shared_ptr<SetOfFlyingBonuses> FlyingBonuses;
    std::shared_ptr<SetOfWheelRewards> WheelRewards;
    std::shared_ptr<SetOfUpgrades> Upgrades;
};

// Reads the asset sets from their JSON file (Assets/Data/AssetSets.json):
//   "Sprites": { name: { "Texture": path, "Width": int, "Height": int, "Border": [l, b, r, t] } }
//       where the path is a code-drawn shape ("shape:circle", "shape:rounded:8", ...) or a
//       relative path below the assets folder (PNG or SVG); the optional border gives the edges
//       that keep their size in a sliced image; each name makes one shared sprite;
//   "MiningDeviceDatas": [ { "Level", "Sprite", "SpriteWithOutline" } ],
//   "MiningDeviceBoxSprites": [ { "Type": "Common" | "Random" | "Shop" | ..., "Sprite" } ],
//   "LocationDatas": [ { "Level", "Sprite" } ],
//   "FlyingBonuses": [ { "Id", "Sprite", "NumOfBouncesToDestroy", "TimeToFLyBetweenSides" } ],
//   "Upgrades": [ { "Sprite" } ],
//   "Rewards": [ { "Id", "Sprite", "Description" } ].
// A sprite field names a sprite of "Sprites" or is null (no sprite). Lists keep the file's order.
// A file that cannot be read or breaks these rules (unknown sprite, wrong type, a texture path
// that leaves the assets folder) throws std::runtime_error naming the file and the fault.
AssetSets LoadAssetSets(const std::filesystem::path& file);

// The same, and each texture file of a sprite the sets use must be a regular file that, with
// every link followed, lies inside the assets folder; else std::runtime_error naming the file.
AssetSets LoadAssetSets(const std::filesystem::path& file, const std::filesystem::path& assetsRoot);

// The same from JSON text; `source` names it in error messages.
AssetSets ParseAssetSets(const std::string& text, const std::string& source = "asset sets");

} // namespace Configs
