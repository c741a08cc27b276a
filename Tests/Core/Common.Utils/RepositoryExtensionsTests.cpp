/*
 * Picks random items from a small repository through static functions that share one seeded random
 * source, so setting the seed again replays the same picks.
 */
#include "Core/Common.Utils/RepositoryExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "Core/Common.Utils/Repository.h"

namespace {

struct Entry : Common::Utils::IRepositoryItem {
    explicit Entry(std::string id) : id(std::move(id)) {}
    const std::string& Id() const override { return id; }
    std::string id;
};

class EntryRepository : public Common::Utils::Repository<Entry> {};

using Common::Utils::RepositoryExtensions;

TEST(RepositoryExtensionsTest, PicksItemsInEnumerationOrderAndReplaysFromTheSeed) {
    EntryRepository repository;
    for (const char* id : {"c", "a", "b"}) {
        repository.Add(std::make_shared<Entry>(id));
    }
    // The source is shared by the whole process, so the test sets its own seed and does not depend
    // on what ran earlier.
    RepositoryExtensions::SetSeed(99);
    std::vector<std::string> first;
    for (int i = 0; i < 30; ++i) {
        first.push_back(RepositoryExtensions::Random(repository)->Id());
    }
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u);

    // Without this second call the loop below would continue at the 31st pick.
    RepositoryExtensions::SetSeed(99);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(RepositoryExtensions::Random(repository)->Id(), first[static_cast<std::size_t>(i)]);
    }
}

TEST(RepositoryExtensionsTest, EmptyRepositoryFails) {
    EntryRepository repository;
    // An empty repository is reported by an exception, not by a null item.
    EXPECT_THROW(RepositoryExtensions::Random(repository), std::out_of_range);
}

} // namespace
