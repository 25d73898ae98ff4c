#pragma once
// An append-only file of JSON records, one a line, flushed after each so a crash keeps what was
// written. A file that cannot be written logs one error; later appends try again.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace quillet {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : file(std::move(file)) {}
    bool Append(const nlohmann::ordered_json& record);
    void Close() { out.close(); }
    const std::filesystem::path& Path() const { return file; }

private:
    std::filesystem::path file;
    std::ofstream out;
    bool failing = false;
};

}  // namespace quillet
