// The ranking file ships with the app but is read like any outside file: whatever it holds, reading
// it must not crash, and the records read must write back to a list that reads the same.
#include "fuzz/fuzz_check.h"
#include "screens/ranking/ranking_data.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace quillet;

std::filesystem::path RankingFile() {
    static const std::filesystem::path file = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet-fuzz-XXXXXX").string();
        const char* dir = ::mkdtemp(pattern.data());
        FUZZ_CHECK(dir != nullptr);
        return std::filesystem::path(dir) / "SampleRankingData.json";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = RankingFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto records = ReadRankingFile(file);
    if (!records) return 0;
    const std::string written = WriteList(*records);
    const auto again = ReadList<RankingData>(written, "fuzz");
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(WriteList(*again) == written);
    return 0;
}
