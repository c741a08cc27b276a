// Every seed of the fuzzers and every input a fuzzer once found harmful, read again by the same
// reader in every build: a finding stays fixed, and a seed that stops reading shows at once.
#include "Tests/Fuzz/Readers/FuzzReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Tests::Fuzz::FuzzReader;

const fs::path FuzzDir = ORVEL_FUZZ_DIR;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Seeds under Corpus/<reader>, kept findings under Findings/<reader> (absent until one is found).
std::vector<fs::path> KeptInputs(const std::string& reader) {
    std::vector<fs::path> files;
    for (const char* kind : {"Corpus", "Findings"}) {
        const fs::path dir = FuzzDir / kind / reader;
        if (fs::is_directory(dir)) {
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class KeptInputsTest : public testing::TestWithParam<FuzzReader> {};

TEST_P(KeptInputsTest, EveryKeptInputIsReadOrTurnedDownAsPromised) {
    const FuzzReader reader = GetParam();
    const auto files = KeptInputs(std::string(reader.Name));
    ASSERT_FALSE(files.empty()) << "no seeds for " << reader.Name;
    for (const auto& file : files) {
        try {
            reader.Read(ReadFile(file));
        } catch (const std::exception& escaped) {
            ADD_FAILURE() << file.lexically_relative(FuzzDir) << ": " << escaped.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, KeptInputsTest, testing::ValuesIn(Tests::Fuzz::FuzzReaders().begin(),
                                                                    Tests::Fuzz::FuzzReaders().end()),
                         [](const testing::TestParamInfo<FuzzReader>& info) { return std::string(info.param.Name); });

// The harnesses are built from the seed folders' names, so each must name a reader.
TEST(KeptInputsTest, SeedFoldersAndReadersMatch) {
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(FuzzDir / "Corpus")) {
        folders.insert(entry.path().filename().string());
    }
    std::set<std::string> readers;
    for (const auto& reader : Tests::Fuzz::FuzzReaders()) {
        readers.insert(std::string(reader.Name));
    }
    EXPECT_EQ(folders, readers);
}

} // namespace
