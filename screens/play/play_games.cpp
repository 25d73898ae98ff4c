/*
 * Keeps one map from identifier to builder, filled by registration and searched when a scene
 * starts; registering an identifier again replaces its builder.
 */
#include "screens/play/play_games.h"

#include <map>
#include <string>

namespace quillet {
namespace {

// Built on first call, so registering during static initialisation works too.
std::map<std::string, PlayGameBuilder, std::less<>>& Builders() {
    static std::map<std::string, PlayGameBuilder, std::less<>> builders;
    return builders;
}

}  // namespace

void RegisterPlayGame(std::string_view id, PlayGameBuilder builder) { Builders()[std::string(id)] = std::move(builder); }

const PlayGameBuilder* FindPlayGame(std::string_view id) {
    const auto it = Builders().find(id);
    return it == Builders().end() ? nullptr : &it->second;
}

}  // namespace quillet
