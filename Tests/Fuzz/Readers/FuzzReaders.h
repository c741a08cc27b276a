#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tests::Fuzz {

// One reader of outside input, driven the way the game drives it. Read returns when the reader
// kept its promise for that input: it either read it or turned it down in the way it documents
// (a failed result, or the one exception type it names). Anything else leaves Read: a
// BrokenPromise when the result contradicts itself, or whatever the reader let escape.
struct FuzzReader {
    std::string_view Name;
    void (*Read)(std::string_view input);
};

class BrokenPromise final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Every reader, by the names of their harnesses and of their corpus folders under Tests/Fuzz.
std::span<const FuzzReader> FuzzReaders();
// Null when no reader has that name.
const FuzzReader* FindFuzzReader(std::string_view name);

} // namespace Tests::Fuzz
