#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvel::Core::Network::Json {

// The reading rules of every backend record, in one place:
// - a JSON member fills the field of the same name, else the first declared field whose name
//   differs only in letter case; members are taken in document order, so a later member for the
//   same field wins;
// - members the record does not declare are skipped; a field whose member is absent keeps the
//   record's default;
// - integers must be JSON integers within their type's range (a fraction, an exponent form or
//   an out-of-range value fails; 64-bit ticks are read as integers, never through a double);
//   doubles take any JSON number; floats must fit the single-precision range;
// - a JSON null fills a std::optional field with nothing and fails for any other field;
// - enumerations are their integer codes, and codes the enumeration does not name are kept;
// - lists are JSON arrays; maps are JSON objects read in document order, an integer-keyed map
//   failing on a member name that is not a decimal integer; a repeated key keeps its first place
//   and takes the later value;
// - any other JSON type than the field expects fails.
// A failure never escapes as an exception: Read and Parse report it in their result, with the
// path of the member that failed.
using Document = nlohmann::ordered_json;

template <typename T>
class ReadResult final {
public:
    static ReadResult Success(std::optional<T> value) {
        ReadResult result;
        result._value = std::move(value);
        return result;
    }
    static ReadResult Failure(std::string error) {
        ReadResult result;
        result._error = std::move(error);
        return result;
    }

    bool Ok() const { return !_error.has_value(); }
    // The value read. Empty after a failure, and after a success on a document that is the JSON
    // literal null (or empty text) when T is a record or a text.
    const std::optional<T>& Value() const { return _value; }
    std::optional<T>& Value() { return _value; }
    // Where and why the read failed; empty on success.
    std::string Error() const { return _error.value_or(std::string()); }

private:
    std::optional<T> _value;
    std::optional<std::string> _error;
};

// The path of the value being read, for error messages ("$.Player.Gems", "$.Bonuses[2]").
class ReadContext final {
public:
    void Push(std::string segment) { _path.push_back(std::move(segment)); }
    void Pop() { _path.pop_back(); }
    [[noreturn]] void Fail(std::string_view what) const;

private:
    std::vector<std::string> _path;
};

// Thrown inside a read only; Read and Parse turn it into a failed result.
class ReadFailure final : public std::exception {
public:
    explicit ReadFailure(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

std::string_view TypeName(const Document& node);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Reads a decimal integer member name of an integer-keyed map ("12", "-3").
std::int64_t ParseIntegerKey(std::string_view key, ReadContext& context);
std::int64_t ReadInt64(const Document& node, ReadContext& context);
double ReadDouble(const Document& node, ReadContext& context);

template <typename T>
struct ValueReader;

template <typename T>
void ReadValue(const Document& node, T& target, ReadContext& context) {
    ValueReader<T>::Read(node, target, context);
}

// The fields of a record type R, declared once by a free function found next to the record:
//
//     void Describe(Json::RecordSchema<PlayerState>& schema) {
//         schema.Field("Money", &PlayerState::Money).Field("Gems", &PlayerState::Gems);
//     }
template <typename R>
class RecordSchema final {
public:
    using FieldReader = std::function<void(const Document&, R&, ReadContext&)>;

    template <typename V, typename Owner>
        requires std::is_base_of_v<Owner, R>
    RecordSchema& Field(std::string name, V Owner::*member) {
        _fields.push_back({std::move(name), [member](const Document& node, R& record, ReadContext& context) {
                               ReadValue(node, record.*member, context);
                           }});
        return *this;
    }

    // The field a JSON member fills: the one of the same name, else the first whose name
    // differs only in letter case; null when none.
    const FieldReader* Find(std::string_view memberName) const {
        for (const auto& field : _fields) {
            if (field.name == memberName) {
                return &field.read;
            }
        }
        for (const auto& field : _fields) {
            if (EqualsIgnoringCase(field.name, memberName)) {
                return &field.read;
            }
        }
        return nullptr;
    }

private:
    struct Entry {
        std::string name;
        FieldReader read;
    };
    std::vector<Entry> _fields;
};

template <typename R>
concept Record = std::is_class_v<R> && requires(RecordSchema<R>& schema) { Describe(schema); };

template <Record R>
const RecordSchema<R>& SchemaOf() {
    static const RecordSchema<R> schema = [] {
        RecordSchema<R> built;
        Describe(built);
        return built;
    }();
    return schema;
}

template <typename T>
    requires std::signed_integral<T> && (!std::is_same_v<T, bool>)
struct ValueReader<T> {
    static void Read(const Document& node, T& target, ReadContext& context) {
        std::int64_t value = ReadInt64(node, context);
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
            context.Fail("integer " + std::to_string(value) + " is out of range");
        }
        target = static_cast<T>(value);
    }
};

template <>
struct ValueReader<double> {
    static void Read(const Document& node, double& target, ReadContext& context) {
        target = ReadDouble(node, context);
    }
};

template <>
struct ValueReader<float> {
    static void Read(const Document& node, float& target, ReadContext& context);
};

template <>
struct ValueReader<bool> {
    static void Read(const Document& node, bool& target, ReadContext& context);
};

template <>
struct ValueReader<std::string> {
    static void Read(const Document& node, std::string& target, ReadContext& context);
};

template <typename E>
    requires std::is_enum_v<E>
struct ValueReader<E> {
    static void Read(const Document& node, E& target, ReadContext& context) {
        std::underlying_type_t<E> code{};
        ReadValue(node, code, context);
        target = static_cast<E>(code);
    }
};

template <typename T>
struct ValueReader<std::optional<T>> {
    static void Read(const Document& node, std::optional<T>& target, ReadContext& context) {
        if (node.is_null()) {
            target.reset();
            return;
        }
        T value{};
        ReadValue(node, value, context);
        target = std::move(value);
    }
};

template <typename T>
struct ValueReader<std::vector<T>> {
    static void Read(const Document& node, std::vector<T>& target, ReadContext& context) {
        if (!node.is_array()) {
            context.Fail("expected an array, got " + std::string(TypeName(node)));
        }
        std::vector<T> items;
        items.reserve(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            context.Push("[" + std::to_string(i) + "]");
            T item{};
            ReadValue(node[i], item, context);
            items.push_back(std::move(item));
            context.Pop();
        }
        target = std::move(items);
    }
};

// Any map with key_type, mapped_type and Set(key, value) (the ordered map of Common.Utils).
template <typename M>
concept KeyedMap = requires(M map, typename M::key_type key, typename M::mapped_type value) {
    map.Set(std::move(key), std::move(value));
};

template <KeyedMap M>
    requires std::is_same_v<typename M::key_type, std::string> ||
             (std::signed_integral<typename M::key_type> && !std::is_same_v<typename M::key_type, bool>)
struct ValueReader<M> {
    using Key = typename M::key_type;
    using Value = typename M::mapped_type;

    static void Read(const Document& node, M& target, ReadContext& context) {
        if (!node.is_object()) {
            context.Fail("expected an object, got " + std::string(TypeName(node)));
        }
        M map;
        for (const auto& [name, member] : node.items()) {
            context.Push("." + name);
            Value value{};
            ReadValue(member, value, context);
            if constexpr (std::is_same_v<Key, std::string>) {
                map.Set(name, std::move(value));
            } else {
                std::int64_t key = ParseIntegerKey(name, context);
                if (key < std::numeric_limits<Key>::min() || key > std::numeric_limits<Key>::max()) {
                    context.Fail("map key is out of range");
                }
                map.Set(static_cast<Key>(key), std::move(value));
            }
            context.Pop();
        }
        target = std::move(map);
    }
};

template <Record R>
struct ValueReader<R> {
    static void Read(const Document& node, R& target, ReadContext& context) {
        if (!node.is_object()) {
            context.Fail("expected an object, got " + std::string(TypeName(node)));
        }
        const RecordSchema<R>& schema = SchemaOf<R>();
        for (const auto& [name, member] : node.items()) {
            if (const auto* read = schema.Find(name)) {
                context.Push("." + name);
                (*read)(member, target, context);
                context.Pop();
            }
        }
    }
};

// Parses JSON text into a document with the members of each object in document order, a repeated
// member name keeping its first place and taking the later value; false when the text is not
// JSON. Time and memory grow linearly with the text: the library's own parser of ordered
// documents looks a new member up by scanning the members before it, which makes an object of
// many members take quadratic time.
bool ParseDocument(std::string_view text, Document& document);

// Reads a whole document as T. A document that is the JSON literal null gives a success without
// a value for a record or a text, and a failure for anything else.
template <typename T>
ReadResult<T> Read(const Document& document) {
    try {
        if (document.is_null() && (Record<T> || std::is_same_v<T, std::string>)) {
            return ReadResult<T>::Success(std::nullopt);
        }
        ReadContext context;
        context.Push("$");
        T value{};
        ReadValue(document, value, context);
        return ReadResult<T>::Success(std::move(value));
    } catch (const std::exception& failure) {
        return ReadResult<T>::Failure(failure.what());
    }
}

// Parses text and reads it as T. Empty or blank text counts as the JSON literal null; text that
// is not JSON fails.
template <typename T>
ReadResult<T> Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return Read<T>(Document(nullptr));
    }
    Document document;
    if (!ParseDocument(text, document)) {
        return ReadResult<T>::Failure("$: the text is not valid JSON");
    }
    return Read<T>(document);
}

} // namespace Orvel::Core::Network::Json
