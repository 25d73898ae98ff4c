// The layout of the source tree is its architecture: these checks read the libraries the build declares
// and every include of their files, and fail on an include that breaks the layering.
#include <gtest/gtest.h>

#include <regex>

#include "tests/layout/source_tree.h"

namespace quillet::layout {
namespace {

// The tree is read from disk on the first call and kept for the rest of the process. The checks
// compare Library pointers by address, which works because they all come from this one object.
const SourceTree& Tree() {
    static const SourceTree tree(QUILLET_SOURCE_DIR);
    return tree;
}

// Starts each entry on a new indented line so the list reads well after a failure message. An
// empty list gives an empty string.
std::string ListOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST(IncludeGraph, ReadsTheLibrariesOfTheBuild) {
    // A check that reads nothing passes everything: the tree must show its layers and their includes.
    std::set<std::string> names;
    for (const Library& library : Tree().Libraries()) names.insert(library.name);
    for (const char* name : {"quillet_platform", "quillet_core", "quillet_games", "quillet_screens", "quillet_app"})
        EXPECT_TRUE(names.contains(name)) << name;
    // The names above prove only that the CMake declarations were read. This count proves that the
    // later pass over the source files found includes as well.
    EXPECT_GT(Tree().Includes().size(), 1000u);
}

TEST(IncludeGraph, NoLibrarySitsInsideTheFolderOfAnother) {
    std::vector<std::string> nested;
    // Both loops run over the full list, so each pair is tried in both orders. The added slash
    // makes "shell/profile" count as inside "shell", but not a folder such as "shellfish".
    for (const Library& inner : Tree().Libraries())
        for (const Library& outer : Tree().Libraries())
            if (&inner != &outer && inner.folder.starts_with(outer.folder + "/"))
                nested.push_back(inner.folder + " (" + inner.name + ") inside " + outer.folder + " (" + outer.name + ")");
    EXPECT_TRUE(nested.empty()) << "give each library a top-level folder:" << ListOf(nested);
}

TEST(IncludeGraph, LibrariesIncludeOnlyTheLibrariesBelowThem) {
    std::vector<std::string> upward;
    for (const Include& include : Tree().Includes()) {
        if (include.system) continue;
        const Library* from = Tree().LibraryOf(include.from);
        const Library* to = Tree().LibraryOf(include.to);
        // Files that no library holds have no layer to judge, and a library may include its own
        // files freely.
        if (!from || !to || from == to) continue;
        // Below follows links through other libraries. If A links B and B links C, a file of A may
        // include C without naming it in its own DEPS.
        if (!Tree().Below(*from).contains(to->name))
            upward.push_back(include.from + " -> " + include.to + " (" + from->name + " does not link " + to->name + ")");
    }
    EXPECT_TRUE(upward.empty()) << "declare an event or a port below, implemented above:" << ListOf(upward);
}

TEST(IncludeGraph, NoFolderOfALibraryIncludesASiblingThatIncludesItBack) {
    std::map<std::string, std::set<std::string>> edges;
    // Keeps the first include seen for each ordered pair of folders, so a loop can be reported
    // with the lines that cause it.
    std::map<std::pair<std::string, std::string>, std::string> example;
    for (const Include& include : Tree().Includes()) {
        if (include.system) continue;
        const Library* from = Tree().LibraryOf(include.from);
        if (!from || from != Tree().LibraryOf(include.to)) continue;
        // Folders are compared by exact path, so "core" and "core/hud" are two separate nodes and
        // includes between them form edges.
        const std::string a = FolderOf(include.from), b = FolderOf(include.to);
        if (a == b) continue;
        edges[a].insert(b);
        example.try_emplace({a, b}, include.from + " -> " + include.to);
    }
    std::vector<std::string> report;
    for (const auto& cycle : Cycles(edges)) {
        std::string line = "folders in one loop:";
        for (const std::string& folder : cycle) line += " " + folder;
        report.push_back(line);
        // Tries every ordered pair in the loop and prints those with a direct include. A plain
        // loop a -> b -> c -> a gives three lines out of nine pairs.
        for (const std::string& a : cycle)
            for (const std::string& b : cycle)
                if (const auto it = example.find({a, b}); it != example.end()) report.push_back("  " + it->second);
    }
    EXPECT_TRUE(report.empty()) << "move the shared part down, or pass what is needed in:" << ListOf(report);
}

TEST(IncludeGraph, ScreensNameNoParticularGame) {
    // The screens host every game through one contract; the registry of games is the one way in.
    static const std::regex gameName(R"(\bGameController(_\w+|\d+|Hexagonal)?\b|\bCtrGame\b)");
    std::vector<std::string> named;
    for (const Include& include : Tree().Includes()) {
        if (!include.from.starts_with("screens/") || include.system) continue;
        // A header directly in games/ is allowed: FolderOf("games/list.h") is "games", while
        // "games/x/list.h" gives "games/x" and is reported.
        const bool gameFolder = include.to.starts_with("games/") && FolderOf(include.to) != "games";
        if (gameFolder || include.to.starts_with("breaker/")) named.push_back(include.from + " -> " + include.to);
    }
    // An include is not the only way to name a game, so the whole text is searched, comments and
    // strings included. Only the first match in a file is reported.
    for (const auto& [file, text] : Tree().Texts()) {
        if (!file.starts_with("screens/")) continue;
        if (std::smatch m; std::regex_search(text, m, gameName)) named.push_back(file + " names " + m.str());
    }
    EXPECT_TRUE(named.empty()) << "reach the game through the hosted-game contract:" << ListOf(named);
}

TEST(IncludeGraph, BackendHeadersStayInsidePlatform) {
    // System includes are judged here too, and they are stored with their angle brackets, hence
    // the "<" in the pattern. It takes both "<SDL.h>" and "<SDL2/SDL.h>"; the second branch
    // matches quoted paths from the source root.
    static const std::regex backend(R"(^<(SDL\w*(/\w+)?\.h|sqlite3\.h)>$|^platform/audio/synth/)");
    std::vector<std::string> leaks;
    for (const Include& include : Tree().Includes())
        if (!include.from.starts_with("platform/") && std::regex_search(include.to, backend))
            leaks.push_back(include.from + " -> " + include.to);
    EXPECT_TRUE(leaks.empty()) << "call the public headers of platform/ instead:" << ListOf(leaks);
}

}  // namespace
}  // namespace quillet::layout
