/*
 * Turns JSON text into a Document and holds the non-template part of reading typed values from it.
 * ParseDocument runs the library's event parser with DocumentBuilder as the receiver, which puts
 * each value straight into its place in the tree. The readers then check a node's JSON type and
 * range before they assign the target. Parsing reports failure by returning false, while the
 * readers throw through ReadContext::Fail, which adds the path of the value being read.
 */
#include "Core/Orvel.Core.Network/Json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvel::Core::Network::Json {
namespace {

// Builds a Document from the parser's events, as the library's own builder does, but finds a
// repeated member name through an index once an object has more than a few members.
class DocumentBuilder final {
public:
    using number_integer_t = Document::number_integer_t;
    using number_unsigned_t = Document::number_unsigned_t;
    using number_float_t = Document::number_float_t;
    using string_t = Document::string_t;
    using binary_t = Document::binary_t;

    // Keeps a reference, so the root must outlive the builder; the first value placed replaces its
    // content.
    explicit DocumentBuilder(Document& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(std::move(value)); }
    // JSON text has no binary values.
    bool binary(binary_t&) { return false; }

    bool start_object(std::size_t) {
        // Place returns the address inside the tree, so later events fill the container itself and
        // not a copy.
        _open.push_back(Place(Document::value_t::object));
        _indexes.emplace_back();
        return true;
    }
    bool key(string_t& name) {
        // The members' own operator[] looks a name up by a scan; the list below it is indexed.
        auto& members = static_cast<Members&>(_open.back()->get_ref<Document::object_t&>());
        MemberIndex& index = _indexes.back();
        if (const auto found = index.Find(members, name)) {
            // A repeated name aims the next value at the existing member: {"a":1,"b":2,"a":3} ends
            // as a=3, b=2.
            _member = &members[*found].second;
            return true;
        }
        // Must run before the append: the size is still the new member's position, and the name
        // has not been moved away yet.
        index.Added(name, members.size());
        members.emplace_back(std::move(name), nullptr);
        // Taken after the append, since growth of the list can move its elements.
        _member = &members.back().second;
        return true;
    }
    bool end_object() {
        _open.pop_back();
        _indexes.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        _open.push_back(Place(Document::value_t::array));
        return true;
    }
    bool end_array() {
        _open.pop_back();
        return true;
    }
    template <typename Failure>
    bool parse_error(std::size_t, const std::string&, const Failure&) {
        // Returning false ends the parse with a false result; the position and message are
        // dropped.
        return false;
    }

private:
    using Members = Document::object_t::Container;

    // The member names of one object being built: a scan while it is small, an index after.
    class MemberIndex final {
    public:
        // Scans while the index is empty. With 15 members a miss returns at once; with 16 a miss
        // first indexes all of them, and later lookups use the hash map.
        std::optional<std::size_t> Find(const Members& members, const string_t& name) {
            if (_index.empty()) {
                for (std::size_t i = 0; i < members.size(); ++i) {
                    if (members[i].first == name) {
                        return i;
                    }
                }
                if (members.size() < ScanLimit) {
                    return std::nullopt;
                }
                for (std::size_t i = 0; i < members.size(); ++i) {
                    _index.emplace(members[i].first, i);
                }
            }
            const auto found = _index.find(name);
            return found == _index.end() ? std::nullopt : std::optional<std::size_t>(found->second);
        }
        void Added(const string_t& name, std::size_t position) {
            // An empty index needs no entry, as building it later takes in every member. Once
            // filled it must get each new one, or a repeated name would be appended twice.
            if (!_index.empty()) {
                _index.emplace(name, position);
            }
        }

    private:
        static constexpr std::size_t ScanLimit = 16;
        // Holds positions rather than pointers, so growth of the member list does not invalidate
        // it.
        std::unordered_map<string_t, std::size_t> _index;
    };

    // Picks one of three places: the root when nothing is open, the end of an open array, or the
    // member chosen by key(). A value_t argument makes an empty container of that kind. For
    // [1,{"a":2}] the array becomes the root, 1 and the object are appended, and 2 goes to member
    // a.
    template <typename V>
    Document* Place(V&& value) {
        if (_open.empty()) {
            _root = Document(std::forward<V>(value));
            return &_root;
        }
        Document& parent = *_open.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<Document::array_t&>();
            items.emplace_back(std::forward<V>(value));
            return &items.back();
        }
        *_member = Document(std::forward<V>(value));
        return _member;
    }
    template <typename V>
    bool Put(V&& value) {
        Place(std::forward<V>(value));
        return true;
    }

    Document& _root;
    // The containers being filled, innermost last; a pointer stays valid because a container's
    // parent gets no new element until the container is closed.
    std::vector<Document*> _open;
    // One entry per open object and none for arrays. A name arrives only when the innermost
    // container is an object, so the last entry is the right one.
    std::vector<MemberIndex> _indexes;
    // Set by key() before each member value. A nested object may overwrite it, because the outer
    // object's next event is another name or its end.
    Document* _member = nullptr;
};

} // namespace

bool ParseDocument(std::string_view text, Document& document) {
    try {
        // Built aside, so the caller's document is unchanged when parsing fails.
        Document built;
        DocumentBuilder builder(built);
        // The parser is strict by default, so text left after the first value, as in "1 2", also
        // fails.
        if (!Document::sax_parse(text.begin(), text.end(), &builder)) {
            return false;
        }
        document = std::move(built);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Segments carry their own punctuation, so "$", ".Bonuses" and "[2]" join to "$.Bonuses[2]". The
// path is not unwound after the throw; Read makes a new context for each document.
void ReadContext::Fail(std::string_view what) const {
    std::string message;
    for (const std::string& segment : _path) {
        message += segment;
    }
    message += ": ";
    message += what;
    throw ReadFailure(std::move(message));
}

// The phrases are worded to follow "got " in the failure messages.
std::string_view TypeName(const Document& node) {
    switch (node.type()) {
    case Document::value_t::null: return "null";
    case Document::value_t::object: return "an object";
    case Document::value_t::array: return "an array";
    case Document::value_t::string: return "a string";
    case Document::value_t::boolean: return "a boolean";
    case Document::value_t::number_integer:
    case Document::value_t::number_unsigned: return "an integer";
    case Document::value_t::number_float: return "a number with a fraction or exponent";
    default: return "an unexpected value";
    }
}

// Folds only the letters A to Z, whatever the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::int64_t ParseIntegerKey(std::string_view key, ReadContext& context) {
    std::int64_t value = 0;
    bool digitsOnly = !key.empty();
    for (std::size_t i = 0; i < key.size(); ++i) {
        // A minus counts only in first place with something after it: "-3" passes, "-" and "3-"
        // fail.
        bool sign = i == 0 && key[i] == '-' && key.size() > 1;
        if (!sign && (key[i] < '0' || key[i] > '9')) {
            digitsOnly = false;
        }
    }
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The error code catches values beyond 64 bits. Leading zeros are accepted, so "007" and "7"
    // give the same key.
    if (!digitsOnly || error != std::errc() || end != key.data() + key.size()) {
        context.Fail("map key \"" + std::string(key) + "\" is not a decimal integer in range");
    }
    return value;
}

std::int64_t ReadInt64(const Document& node, ReadContext& context) {
    // The library's integer test is also true for unsigned values, so they are excluded here and
    // get their own range check below.
    if (node.is_number_integer() && !node.is_number_unsigned()) {
        return node.get<std::int64_t>();
    }
    if (node.is_number_unsigned()) {
        auto value = node.get<std::uint64_t>();
        // 9223372036854775807 passes and 9223372036854775808 fails; without the test the cast
        // would turn it negative.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            context.Fail("integer " + std::to_string(value) + " is out of range");
        }
        return static_cast<std::int64_t>(value);
    }
    context.Fail("expected an integer, got " + std::string(TypeName(node)));
}

double ReadDouble(const Document& node, ReadContext& context) {
    if (node.is_number_float()) {
        return node.get<double>();
    }
    // Tested before the general integer case, which would also match and read values above the
    // signed maximum as negative. Integers beyond 2^53 may be rounded.
    if (node.is_number_unsigned()) {
        return static_cast<double>(node.get<std::uint64_t>());
    }
    if (node.is_number_integer()) {
        return static_cast<double>(node.get<std::int64_t>());
    }
    context.Fail("expected a number, got " + std::string(TypeName(node)));
}

void ValueReader<float>::Read(const Document& node, float& target, ReadContext& context) {
    double value = ReadDouble(node, context);
    // Checked before the cast, which is undefined for a finite value too large for a float: 1e39
    // fails. Tiny values pass and may round to 0.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        context.Fail("number is out of the single-precision range");
    }
    target = static_cast<float>(value);
}

void ValueReader<bool>::Read(const Document& node, bool& target, ReadContext& context) {
    // No conversion is tried: 0, 1 and "true" all fail.
    if (!node.is_boolean()) {
        context.Fail("expected a boolean, got " + std::string(TypeName(node)));
    }
    target = node.get<bool>();
}

void ValueReader<std::string>::Read(const Document& node, std::string& target, ReadContext& context) {
    if (!node.is_string()) {
        context.Fail("expected a string, got " + std::string(TypeName(node)));
    }
    target = node.get<std::string>();
}

} // namespace Orvel::Core::Network::Json
