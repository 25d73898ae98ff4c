/*
 * Reads the ranking file whole into memory and parses it into records. A file that cannot be
 * opened or parsed is logged and gives nullopt, which a caller can tell apart from a list without
 * records.
 */
#include "screens/ranking/ranking_data.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>

namespace quillet {

std::optional<std::vector<RankingData>> ReadRankingFile(const std::filesystem::path& path) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        spdlog::error("The ranking file {} could not be opened; the ranking stays empty", path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        spdlog::error("The ranking file {} could not be read; the ranking stays empty", path.string());
        return std::nullopt;
    }
    auto records = ReadList<RankingData>(text.str(), path.string());
    if (!records) {
        spdlog::error("The ranking file {} is not a list of ranking records; the ranking stays empty", path.string());
        return std::nullopt;
    }
    return records;
}

}  // namespace quillet
