/*
 * Turns the JSON text of the gameplay assets into typed lists, and gives up with a
 * std::runtime_error at the first fault rather than skipping the bad entry. The sprite table is
 * read first, because list entries name their sprites and are resolved to shared pointers from it.
 * Parsing needs no disk and judges texture paths by their spelling alone; loading with an assets
 * folder then follows on disk the file paths that the loaded lists refer to. Both stages report
 * through Reader, so a message gives the source, the place and the cause.
 */
#include "Scripts/Configs/AssetSetsLoader.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Configs {
namespace {

using Json = nlohmann::json;
using Orvel::Core::State::Enums::MinerSource;
using SpriteTable = std::map<std::string, Platform::UI::SpritePtr>;

// Typed access to JSON members: each getter checks presence and type before converting, so a wrong
// file ends in a message with its place instead of a JSON library exception. `where` serves the
// messages only and does not affect the lookup.
class Reader final {
public:
    explicit Reader(std::string source) : _source(std::move(source)) {}

    // Joins source, place and cause, as in: file: LocationDatas[2]: "Level" is out of range. Being
    // noreturn, it lets callers go on after a failed check as if the value were good, and end a
    // function without a return.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error(_source + ": " + where + ": " + what);
    }

    // The result points into the parsed document, so the document must outlive it. A member
    // written as null counts as present; SpriteRef relies on that to tell "no picture" from a
    // forgotten member.
    const Json& Member(const Json& object, const char* name, const std::string& where) const {
        if (!object.is_object()) {
            Fail(where, "expected an object");
        }
        const auto found = object.find(name);
        if (found == object.end()) {
            Fail(where, std::string("missing \"") + name + "\"");
        }
        return *found;
    }

    // Lists are looked up at the top level only. An empty list is accepted, a missing one is not.
    const Json& List(const Json& root, const char* name) const {
        const Json& list = Member(root, name, "root");
        if (!list.is_array()) {
            Fail(name, "expected a list");
        }
        return list;
    }

    // Whole means written as an integer: 3 is accepted, while 3.0 is held as a floating-point
    // number and refused.
    std::int32_t Int(const Json& object, const char* name, const std::string& where) const {
        const Json& value = Member(object, name, where);
        if (!value.is_number_integer()) {
            Fail(where, std::string("\"") + name + "\" must be a whole number");
        }
        // A number beyond the signed 64-bit range is held unsigned and would wrap when read signed.
        const bool beyondSigned = value.is_number_unsigned() &&
                                  value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        // Numbers too large for the signed type are replaced by its maximum, which the 32-bit test
        // below then refuses. Read directly, 18446744073709551615 would become -1 and pass that
        // test.
        const auto number = beyondSigned ? std::numeric_limits<std::int64_t>::max() : value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            Fail(where, std::string("\"") + name + "\" is out of range");
        }
        return static_cast<std::int32_t>(number);
    }

    // Accepts integers as well as fractions, so 2 and 2.0 read alike.
    float Float(const Json& object, const char* name, const std::string& where) const {
        const Json& value = Member(object, name, where);
        if (!value.is_number()) {
            Fail(where, std::string("\"") + name + "\" must be a number");
        }
        return value.get<float>();
    }

    std::string Text(const Json& object, const char* name, const std::string& where) const {
        const Json& value = Member(object, name, where);
        if (!value.is_string()) {
            Fail(where, std::string("\"") + name + "\" must be a text");
        }
        return value.get<std::string>();
    }

    // Every use of a name gets the same pointer from the table, which keeps comparison of sprites
    // by identity working. Null gives an empty pointer, so users of the sets must expect entries
    // without a picture; a name absent from the table is an error.
    Platform::UI::SpritePtr SpriteRef(const Json& object, const char* name, const std::string& where,
                                      const SpriteTable& sprites) const {
        const Json& value = Member(object, name, where);
        if (value.is_null()) {
            return nullptr;
        }
        if (!value.is_string()) {
            Fail(where, std::string("\"") + name + "\" must name a sprite or be null");
        }
        const auto found = sprites.find(value.get<std::string>());
        if (found == sprites.end()) {
            Fail(where, "unknown sprite \"" + value.get<std::string>() + "\"");
        }
        return found->second;
    }

private:
    std::string _source;
};

// A code-drawn shape, or a relative path that stays below the assets folder.
bool IsSafeTexturePath(const std::string& path) {
    // Shape names are not file paths, so none of the path rules below apply to them.
    if (path.rfind("shape:", 0) == 0) {
        return true;
    }
    // A JSON text can hold a zero character, which would cut the path short in system calls. A
    // backslash separates folders on Windows but is an ordinary character elsewhere, so it is
    // refused everywhere to give one path one meaning.
    if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) {
        return false;
    }
    const std::filesystem::path relative(path);
    // Joining a folder with an absolute path, or on Windows one with a drive or leading slash,
    // would replace the folder wholly or partly instead of extending it.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return false;
    }
    // Compares whole components: "icons/../a.png" is refused, while "icons/a..b.png" passes
    // because its dots are part of a name.
    for (const auto& part : relative) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// Builds the name-to-sprite table that SpriteRef searches. The parser keeps one value per object
// key, so emplace never meets a name already taken.
SpriteTable ReadSprites(const Reader& reader, const Json& root) {
    const Json& sprites = reader.Member(root, "Sprites", "root");
    if (!sprites.is_object()) {
        reader.Fail("Sprites", "expected an object");
    }
    SpriteTable table;
    for (const auto& [name, entry] : sprites.items()) {
        const std::string where = "sprite \"" + name + "\"";
        std::string path = reader.Text(entry, "Texture", where);
        // Only the spelling can be judged here, as the assets folder is not known while parsing;
        // links and missing files are left to CheckTextureFile.
        if (!IsSafeTexturePath(path)) {
            reader.Fail(where, "texture path must be a shape or a relative path inside the assets");
        }
        const std::int32_t width = reader.Int(entry, "Width", where);
        const std::int32_t height = reader.Int(entry, "Height", where);
        if (width <= 0 || height <= 0) {
            reader.Fail(where, "width and height must be positive");
        }
        Platform::UI::SpriteBorder border;
        // The border is optional and its edges stay 0 when it is left out. A border written as
        // null is present but not a list, so it fails.
        if (const auto found = entry.find("Border"); found != entry.end()) {
            const Json& edges = *found;
            if (!edges.is_array() || edges.size() != 4 ||
                !std::all_of(edges.begin(), edges.end(), [](const Json& edge) {
                    // The limits are tested on the double, before the narrowing to float below.
                    return edge.is_number() && edge.get<double>() >= 0.0 && edge.get<double>() <= 4096.0;
                })) {
                reader.Fail(where, "\"Border\" must list four sizes from 0 to 4096: left, bottom, right, top");
            }
            // The order in the file, left, bottom, right, top, is also the field order of
            // SpriteBorder; changing either alone would swap edges silently.
            border = {edges[0].get<float>(), edges[1].get<float>(), edges[2].get<float>(), edges[3].get<float>()};
        }
        auto texture = std::make_shared<Platform::UI::Texture>(Platform::UI::Texture{std::move(path), width, height});
        // The region is left empty, so the sprite covers its whole texture.
        table.emplace(name,
                      std::make_shared<Platform::UI::Sprite>(Platform::UI::Sprite{name, std::move(texture), {}, border}));
    }
    return table;
}

MinerSource ReadSource(const Reader& reader, const Json& entry, const std::string& where) {
    // Names are matched exactly, including case. A new source must be added here before asset
    // files can use it.
    static const std::pair<std::string_view, MinerSource> names[] = {
        {"None", MinerSource::None},
        {"Common", MinerSource::Common},
        {"Random", MinerSource::Random},
        {"Shop", MinerSource::Shop},
        {"RandomOpened", MinerSource::RandomOpened},
    };
    const std::string name = reader.Text(entry, "Type", where);
    for (const auto& [member, source] : names) {
        if (member == name) {
            return source;
        }
    }
    reader.Fail(where, "unknown miner source \"" + name + "\"");
}

// Each texture file once; a shape is drawn by code and has none.
void CheckTextureFile(const Platform::UI::SpritePtr& sprite, const std::filesystem::path& root,
                      const std::filesystem::path& canonicalRoot, const Reader& reader) {
    // Null sprites are legal in the sets and have nothing to check.
    if (!sprite || !sprite->texture || sprite->texture->path.rfind("shape:", 0) == 0) {
        return;
    }
    const std::string& path = sprite->texture->path;
    const std::string where = "sprite \"" + sprite->name + "\"";
    std::error_code error;
    // Resolving requires the file to exist, so a missing texture fails here. The error code form
    // keeps the failure in Reader's wording instead of a filesystem exception.
    const std::filesystem::path resolved = std::filesystem::canonical(root / path, error);
    if (error) {
        reader.Fail(where, "texture " + (root / path).string() + ": " + error.message());
    }
    // Lexically below the root after every link is followed: no ".." is left in a canonical path.
    const auto [rootEnd, unused] = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), resolved.begin(), resolved.end());
    // The root must be matched to its last component. With root /game/assets, /game/assets/a.png
    // passes, but /game/assets2/a.png differs at "assets2", although a plain text prefix test
    // would accept it.
    if (rootEnd != canonicalRoot.end()) {
        reader.Fail(where, "texture " + (root / path).string() + " leads outside the assets, to " + resolved.string());
    }
    // A folder also resolves without error, so the kind is tested separately; a failed query
    // returns false and ends in the same message.
    if (!std::filesystem::is_regular_file(resolved, error)) {
        reader.Fail(where, "texture " + (root / path).string() + " is not a regular file");
    }
}

std::string At(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

} // namespace

// Levels and ids are taken as written, without a test for gaps or repeats, and each list keeps the
// order of the file.
AssetSets ParseAssetSets(const std::string& text, const std::string& source) {
    const Reader reader(source);
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // A syntax error, and also a number beyond the double range (an out_of_range error).
        reader.Fail("root", std::string("not valid JSON: ") + error.what());
    }
    const SpriteTable sprites = ReadSprites(reader, root);

    // The order here is that of the AssetSets initializer, with wheel rewards before upgrades,
    // while the lists below are read the other way round.
    AssetSets sets{std::make_shared<SetOfMiningDeviceDatas>(), std::make_shared<SetOfMiningDeviceBoxes>(),
                   std::make_shared<SetOfLocations>(),         std::make_shared<SetOfFlyingBonuses>(),
                   std::make_shared<SetOfWheelRewards>(),      std::make_shared<SetOfUpgrades>()};
    // Counts entries from 0 for the messages only; it restarts before each list so that At() names
    // the right element.
    std::size_t index = 0;
    for (const Json& entry : reader.List(root, "MiningDeviceDatas")) {
        const std::string where = At("MiningDeviceDatas", index++);
        sets.MiningDeviceDatas->MiningDeviceDatas.push_back(
            {reader.Int(entry, "Level", where), reader.SpriteRef(entry, "Sprite", where, sprites),
             reader.SpriteRef(entry, "SpriteWithOutline", where, sprites)});
    }
    index = 0;
    for (const Json& entry : reader.List(root, "MiningDeviceBoxSprites")) {
        const std::string where = At("MiningDeviceBoxSprites", index++);
        sets.MiningDeviceBoxes->MiningDeviceBoxSprites.push_back(
            {ReadSource(reader, entry, where), reader.SpriteRef(entry, "Sprite", where, sprites)});
    }
    index = 0;
    for (const Json& entry : reader.List(root, "LocationDatas")) {
        const std::string where = At("LocationDatas", index++);
        sets.Locations->LocationDatas.push_back(
            {reader.Int(entry, "Level", where), reader.SpriteRef(entry, "Sprite", where, sprites)});
    }
    index = 0;
    for (const Json& entry : reader.List(root, "FlyingBonuses")) {
        const std::string where = At("FlyingBonuses", index++);
        FlyingBonusData bonus{reader.Text(entry, "Id", where), reader.SpriteRef(entry, "Sprite", where, sprites),
                              reader.Int(entry, "NumOfBouncesToDestroy", where),
                              reader.Float(entry, "TimeToFLyBetweenSides", where)};
        // The time is tested after its conversion to float, so a positive number too small for a
        // float, such as 1e-60, is refused as zero. The negated comparison would also catch a NaN.
        if (!(bonus.TimeToFLyBetweenSides > 0.0f) || bonus.NumOfBouncesToDestroy < 0) {
            reader.Fail(where, "a crossing needs a positive time and the bounces a count of zero or more");
        }
        sets.FlyingBonuses->FlyingBonuses.push_back(std::move(bonus));
    }
    index = 0;
    for (const Json& entry : reader.List(root, "Upgrades")) {
        const std::string where = At("Upgrades", index++);
        sets.Upgrades->Upgrades.push_back({reader.SpriteRef(entry, "Sprite", where, sprites)});
    }
    index = 0;
    for (const Json& entry : reader.List(root, "Rewards")) {
        const std::string where = At("Rewards", index++);
        sets.WheelRewards->Rewards.push_back({reader.Int(entry, "Id", where),
                                              reader.SpriteRef(entry, "Sprite", where, sprites),
                                              reader.Text(entry, "Description", where)});
    }
    return sets;
}

AssetSets LoadAssetSets(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot read the asset sets");
    }
    std::ostringstream text;
    // An empty file leaves the text empty, and the parser then refuses it as invalid JSON.
    text << stream.rdbuf();
    return ParseAssetSets(text.str(), file.string());
}

// Parses first and touches the textures only once the whole file has proved well formed.
AssetSets LoadAssetSets(const std::filesystem::path& file, const std::filesystem::path& assetsRoot) {
    AssetSets sets = LoadAssetSets(file);
    const Reader reader(file.string());
    std::error_code error;
    // Resolved once, with its own links followed, because the texture paths are compared with it
    // in resolved form; an unresolved root behind a link would make its own files look foreign.
    const std::filesystem::path canonicalRoot = std::filesystem::canonical(assetsRoot, error);
    if (error) {
        reader.Fail("assets folder " + assetsRoot.string(), error.message());
    }
    auto check = [&](const Platform::UI::SpritePtr& sprite) { CheckTextureFile(sprite, assetsRoot, canonicalRoot, reader); };
    // The sets are walked rather than the sprite table, so only sprites that some entry uses are
    // checked. A list added to AssetSets needs its own loop here, or its textures go unchecked.
    for (const auto& data : sets.MiningDeviceDatas->MiningDeviceDatas) {
        check(data.Sprite);
        check(data.SpriteWithOutline);
    }
    for (const auto& box : sets.MiningDeviceBoxes->MiningDeviceBoxSprites) {
        check(box.Sprite);
    }
    for (const auto& location : sets.Locations->LocationDatas) {
        check(location.Sprite);
    }
    for (const auto& bonus : sets.FlyingBonuses->FlyingBonuses) {
        check(bonus.Sprite);
    }
    for (const auto& upgrade : sets.Upgrades->Upgrades) {
        check(upgrade.Sprite);
    }
    for (const auto& reward : sets.WheelRewards->Rewards) {
        check(reward.Sprite);
    }
    return sets;
}

} // namespace Configs
