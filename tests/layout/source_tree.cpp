/*
 * Reads the source tree as plain text in two passes and answers questions about its layering. The
 * constructor first collects the libraries from the CMakeLists.txt files, then walks each
 * library's folder to store the file texts and their includes. The second pass asks LibraryOf who
 * owns a file, so the library list must be complete before it starts. Nothing is preprocessed: an
 * include inside an inactive #if branch counts like any other. Below walks the declared links,
 * while Cycles works on whatever edges its caller passes.
 */
#include "tests/layout/source_tree.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace quillet::layout {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsSource(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

// Folders that hold no library of the game: build trees, tests, benchmarks, fuzz targets and tools.
bool IsOutsideLibraries(const std::string& relative) {
    static const std::vector<std::string> outside = {"build", "tests", "bench", "fuzz", "tools", "desktop"};
    // Only the first path component decides: "tests/core" is skipped but "core/tests" is not.
    // Without a slash, find gives npos and substr takes the whole string.
    const std::string top = relative.substr(0, relative.find('/'));
    return top.starts_with('.') || std::ranges::find(outside, top) != outside.end();
}

// An empty folder is the source root and holds every file. Requiring the slash keeps "core" from
// claiming "core_extra/a.h", and the size check comes first so the index stays in range.
bool IsUnder(const std::string& file, const std::string& folder) {
    return folder.empty() || (file.size() > folder.size() && file.starts_with(folder) && file[folder.size()] == '/');
}

}  // namespace

std::string FolderOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

SourceTree::SourceTree(const fs::path& root) {
    // Captures the target name and everything after the source directory up to the first closing
    // parenthesis, over several lines if need be.
    static const std::regex layer(R"(quillet_layer\(\s*(\w+)\s+\$\{CMAKE_CURRENT_SOURCE_DIR\}([^)]*)\))");
    static const std::regex word(R"([\w]+)");
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (it->is_directory() && IsOutsideLibraries(relative)) {
            // Skipping the entry alone would not keep the walk out of the directory's contents;
            // this call does.
            it.disable_recursion_pending();
            continue;
        }
        if (it->path().filename() != "CMakeLists.txt") continue;
        const std::string text = ReadText(it->path());
        for (std::sregex_iterator m(text.begin(), text.end(), layer), end; m != end; ++m) {
            Library library{(*m)[1], FolderOf(relative), {}};
            // The word iterators below point into this string, so it has to be a named copy that
            // outlives their loop.
            const std::string arguments = (*m)[2];
            bool inDeps = false;
            for (std::sregex_iterator w(arguments.begin(), arguments.end(), word); w != end; ++w) {
                const std::string token = w->str();
                // DEPS opens the list of links and EXCLUDE closes it. " DEPS quillet_core zlib
                // EXCLUDE quillet_old" yields only quillet_core: zlib lacks the prefix and
                // quillet_old comes after EXCLUDE.
                if (token == "DEPS" || token == "EXCLUDE") inDeps = token == "DEPS";
                else if (inDeps && token.starts_with("quillet_")) library.deps.push_back(token);
            }
            libraries.push_back(std::move(library));
        }
    }

    // Applied to one line at a time and anchored at its start, so an include behind "//" is not
    // matched.
    static const std::regex include(R"(^[ \t]*#[ \t]*include[ \t]*([<"])([^">]+)[">])");
    for (const Library& library : libraries) {
        for (const auto& entry : fs::recursive_directory_iterator(root / library.folder)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            // The walk of an outer folder also meets the files of a library nested in it; those
            // are left to the inner library. The address comparison holds because the vector no
            // longer grows in this pass.
            if (LibraryOf(file) != &library || texts.contains(file)) continue;
            const std::string& text = texts[file] = ReadText(entry.path());
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const bool system = m[1] == "<";
                // A quoted path is taken from the source root first. If it exists only beside the
                // including file, it is rewritten: "b.h" in "core/hud/a.cpp" becomes
                // "core/hud/b.h". A path found in neither place stays as written.
                std::string target = m[2];
                if (system) target = "<" + target + ">";
                else if (!fs::exists(root / target) && fs::exists(entry.path().parent_path() / target))
                    target = fs::relative(entry.path().parent_path() / target, root).lexically_normal().generic_string();
                includes.push_back({file, target, system});
            }
        }
    }
}

// When two libraries share a folder, the one declared first wins, because only a strictly longer
// folder replaces the best so far.
const Library* SourceTree::LibraryOf(const std::string& file) const {
    const Library* best = nullptr;
    for (const Library& library : libraries)
        if (IsUnder(file, library.folder) && (!best || library.folder.size() > best->folder.size())) best = &library;
    return best;
}

std::set<std::string> SourceTree::Below(const Library& library) const {
    std::set<std::string> below;
    std::vector<std::string> pending = library.deps;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        // A name already seen is not expanded again, so the loop ends even if the declared links
        // form a circle. A name without a declaration stays in the result but adds nothing
        // further.
        if (!below.insert(name).second) continue;
        for (const Library& other : libraries)
            if (other.name == name) pending.insert(pending.end(), other.deps.begin(), other.deps.end());
    }
    return below;
}

std::vector<std::vector<std::string>> Cycles(const std::map<std::string, std::set<std::string>>& edges) {
    // Tarjan's strongly connected components.
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> cycles;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        index[node] = low[node] = next++;
        stack.push_back(node);
        onStack.insert(node);
        if (const auto out = edges.find(node); out != edges.end()) {
            for (const std::string& to : out->second) {
                if (!index.contains(to)) {
                    visit(to);
                    low[node] = std::min(low[node], low[to]);
                } else if (onStack.contains(to)) {
                    // A visited node that has left the stack belongs to a finished group, and
                    // counting it here would wrongly join two groups.
                    low[node] = std::min(low[node], index[to]);
                }
            }
        }
        // Only the first visited node of a group keeps low equal to index. For a -> b -> a, a gets
        // index 0 and b gets 1, then b's low drops to 0, so b returns here and a pops both.
        if (low[node] != index[node]) return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.push_back(member);
        } while (member != node);
        // A node alone is no loop between folders, even if it has an edge to itself.
        if (component.size() > 1) {
            // Sorted so the report does not depend on the order in which the nodes were popped.
            std::ranges::sort(component);
            cycles.push_back(std::move(component));
        }
    };
    for (const auto& [node, out] : edges)
        if (!index.contains(node)) visit(node);
    return cycles;
}

}  // namespace quillet::layout
