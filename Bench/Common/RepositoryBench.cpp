/*
 * Measures looking up records by id in repositories of 8, 64 and 1024 items, visiting the ids in
 * turn. Filling the repository happens before allocations are counted.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Bench/Support/AllocationCounter.h"
#include "Core/Common.Utils/Repository.h"

namespace {

struct Record : Common::Utils::IRepositoryItem {
    explicit Record(std::string id) : id(std::move(id)) {}
    const std::string& Id() const override { return id; }
    std::string id;
    double money = 0;
};

class RecordRepository : public Common::Utils::Repository<Record> {};

// Ids shaped like the game's: 36-character UUID text.
std::string IdOf(int i) {
    char text[37];
    // The unsigned product wraps at 32 bits and scatters the leading digits: 1 gives
    // 9e3779b1-0000-4000-8000-000000000001. The 36 characters and the terminator fill the buffer
    // exactly.
    std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", i * 2654435761u, i);
    return text;
}

void RepositoryGet(benchmark::State& state) {
    RecordRepository repository;
    std::vector<std::string> ids;
    for (int i = 0; i < state.range(0); ++i) {
        ids.push_back(IdOf(i));
        repository.Add(std::make_shared<Record>(ids.back()));
    }
    std::size_t next = 0;
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        std::shared_ptr<Record> record = repository.Get(ids[next]);
        benchmark::DoNotOptimize(record);
        // Returns to the first id after the last without a division in the timed loop.
        next = next + 1 == ids.size() ? 0 : next + 1;
    }
}
BENCHMARK(RepositoryGet)->Arg(8)->Arg(64)->Arg(1024);

} // namespace
