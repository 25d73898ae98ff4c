// The preferences store in the frame loop. Budgets (medians): a frame that saves a 200-byte game
// state and commits ≤ 150 µs; a frame with nothing dirty ≤ 1 µs; a cold open of 1,000 keys ≤ 5 ms.
// BM_BareSqliteUpsert is the floor: the same 200 bytes upserted with SQLite alone, same pragmas.
#include "bench/common/alloc_counter.h"
#include "platform/engine/log.h"
#include "platform/prefs/sqlite_prefs_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quillet {
namespace {

// Times the preferences store against a real SQLite file in a temporary directory that lasts for
// one benchmark run. Each store benchmark prepares its data outside the timed loop, then times one
// thing: overwriting a value and committing, a commit with nothing new to write, or opening a
// filled file. The SQLite baseline writes the same payload through its own statements, so the
// store's overhead shows as the difference. The directory object is declared before any store in
// it, so the store is closed before the directory is removed.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchDir() {
        // The error_code overload reports file system errors instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path File() const { return path / SqlitePrefsStore::kFileName; }

private:
    std::filesystem::path path;
};

// A count-down game state of 200 bytes, as the game writes it after every step.
std::string GameState() {
    std::string state = R"({"score":1234,"topScore":98765,"field":[1,2,3,0,0,5,6,7,0,0,9,9,2,0,0,4,4,1,0,0,3,8,6,0,0],)"
                        R"("isGameOver":false,"themeId":2,"currentBrick":{"x":2,"y":5},"nextBrick":7,"pad":")";
    // The literals come to 172 characters, so 26 x are appended and the closing quote and brace
    // make 200. Literals longer than 198 would wrap the unsigned subtraction.
    state.append(200 - state.size() - 2, 'x');
    state += "\"}";
    return state;
}

void Quiet() { Log::Init(spdlog::level::off); }

void BM_FrameSetGameStateAndCommit(benchmark::State& state) {
    Quiet();
    BenchDir dir;
    SqlitePrefsStore store({dir.File(), {}});
    // The hundred other keys mean the timed write does not run against a store that holds just one
    // value.
    for (int i = 0; i < 100; ++i) store.SetInt("key" + std::to_string(i), i);
    std::string game = GameState();
    store.SetString("CountDown", game);
    store.Save();
    std::size_t allocations = 0;
    for (auto _ : state) {
        game[9] = static_cast<char>('0' + state.iterations() % 10);  // a new score each frame
        bench::AllocationScope scope;
        store.SetString("CountDown", game);
        store.CommitIfDirty();
        allocations += scope.Count();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.size()));
}
BENCHMARK(BM_FrameSetGameStateAndCommit)->Repetitions(9)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_FrameNothingDirty(benchmark::State& state) {
    Quiet();
    BenchDir dir;
    SqlitePrefsStore store({dir.File(), {}});
    store.SetString("CountDown", GameState());
    store.Save();
    for (auto _ : state) {
        store.CommitIfDirty();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameNothingDirty)->Repetitions(9)->DisplayAggregatesOnly(true)->Unit(benchmark::kNanosecond);

void BM_ColdOpen1000Keys(benchmark::State& state) {
    Quiet();
    BenchDir dir;
    {
        SqlitePrefsStore store({dir.File(), {}});
        for (int i = 0; i < 1000; ++i) {
            const std::string key = "key" + std::to_string(i);
            // The remainder spreads the keys over three kinds: 334 ints, 333 floats and 333
            // strings. key999 is an int, since 999 % 3 is 0, so the timed loop can read it with
            // GetInt.
            if (i % 3 == 0) store.SetInt(key, i);
            if (i % 3 == 1) store.SetFloat(key, static_cast<float>(i) * 0.5f);
            if (i % 3 == 2) store.SetString(key, std::string(40, 'v'));
        }
    }
    for (auto _ : state) {
        auto store = std::make_unique<SqlitePrefsStore>(SqlitePrefsStoreDef{dir.File(), {}});
        benchmark::DoNotOptimize(store->GetInt("key999"));
        // Closing the store stays out of the figure, yet has to finish before the next pass opens
        // the same file.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdOpen1000Keys)->Repetitions(9)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_BareSqliteUpsert(benchmark::State& state) {
    BenchDir dir;
    sqlite3* db = nullptr;
    sqlite3_open(dir.File().c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    // Prepared once, so SQL parsing is not timed, and after CREATE TABLE, because compiling the
    // statement needs the table. The first pass inserts the row; later ones take the conflict
    // branch.
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, 3, ?2) "
                       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    std::string game = GameState();
    for (auto _ : state) {
        game[9] = static_cast<char>('0' + state.iterations() % 10);
        sqlite3_step(begin);
        sqlite3_reset(begin);
        // SQLITE_STATIC makes SQLite use the caller's buffer without copying it, so game must stay
        // alive and unchanged until the statement has run.
        sqlite3_bind_text(upsert, 1, "CountDown", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, game.data(), static_cast<int>(game.size()), SQLITE_STATIC);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so these
    // go first.
    sqlite3_finalize(begin);
    sqlite3_finalize(upsert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsert)->Repetitions(9)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillet
