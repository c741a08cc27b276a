// The libFuzzer entry of one reader, chosen at build time by ORVEL_FUZZ_READER. A promise the
// reader breaks, or an exception it lets escape, aborts with its type and text, which libFuzzer
// reports as a finding and keeps the input.
#include "Core/Common.DI/TypeName.h"
#include "Tests/Fuzz/Readers/FuzzReaders.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <typeinfo>

namespace {

const Tests::Fuzz::FuzzReader& Reader() {
    static const Tests::Fuzz::FuzzReader* reader = [] {
        const auto* found = Tests::Fuzz::FindFuzzReader(ORVEL_FUZZ_READER);
        if (found == nullptr) {
            std::fprintf(stderr, "no reader named %s\n", ORVEL_FUZZ_READER);
            std::abort();
        }
        return found;
    }();
    return *reader;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& reader = Reader();
    try {
        reader.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& escaped) {
        std::fprintf(stderr, "%s left the %s reader: %s\n", Common::DI::TypeName(typeid(escaped)).c_str(),
                     ORVEL_FUZZ_READER, escaped.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "an exception of unknown type left the %s reader\n", ORVEL_FUZZ_READER);
        std::abort();
    }
    return 0;
}
