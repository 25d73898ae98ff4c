#pragma once
// One record of the ranking file "/SampleRankingData.json", a JSON array of these objects among the
// app's read-only data files, and the reading of that file.
#include "platform/json/json_records.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

struct RankingData {
    int rank = 0;             // 1 = first
    std::string countryName;  // a country code in either case ("kr", "US")
    std::string userName;
    int score = 0;  // 0: the entry has no score
    int turn = 0;   // the second number of the row

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("rank", self.rank);
        visit("countryName", self.countryName);
        visit("userName", self.userName);
        visit("score", self.score);
        visit("turn", self.turn);
    }
};

inline constexpr const char* kRankingFileName = "/SampleRankingData.json";

// The records of the file in file order; nothing (and an error naming the file) when it cannot be
// read or is not a JSON array of records.
std::optional<std::vector<RankingData>> ReadRankingFile(const std::filesystem::path& path);

}  // namespace quillet
