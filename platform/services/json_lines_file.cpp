#include "platform/services/json_lines_file.h"

#include <spdlog/spdlog.h>

#include <system_error>

namespace quillet {

bool JsonLinesFile::Append(const nlohmann::ordered_json& record) {
    if (!out.is_open()) {
        std::error_code error;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
        out.clear();
        out.open(file, std::ios::app | std::ios::binary);
    }
    if (out.is_open()) {
        // Invalid UTF-8 in a text is replaced rather than thrown about: the record still gets written.
        out << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        out.flush();
    }
    if (out.is_open() && out.good()) {
        failing = false;
        return true;
    }
    out.close();
    if (!failing) spdlog::error("Cannot write to {}; records are dropped until it can be written.", file.string());
    failing = true;
    return false;
}

}  // namespace quillet
