#pragma once
// The libraries of the source tree as the build declares them, and the includes between their files,
// read as text: what the layout checks of tests/layout/ judge.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quillet::layout {

struct Library {
    std::string name;                // the CMake target, "quillet_core"
    std::string folder;              // from the source root, "core" or "shell/profile"
    std::vector<std::string> deps;   // the libraries it links, as declared
};

struct Include {
    std::string from;  // the including file, from the source root
    std::string to;    // what it names: a path from the source root, or a system header "<SDL.h>"
    bool system = false;
};

class SourceTree {
public:
    // Reads every quillet_layer() declaration and every #include of the library folders under `root`.
    explicit SourceTree(const std::filesystem::path& root);

    const std::vector<Library>& Libraries() const { return libraries; }
    const std::vector<Include>& Includes() const { return includes; }
    const std::map<std::string, std::string>& Texts() const { return texts; }

    // The library a file belongs to (the one with the longest folder holding it), or nullptr.
    const Library* LibraryOf(const std::string& file) const;
    // Every library `library` links, directly or through others.
    std::set<std::string> Below(const Library& library) const;

private:
    std::vector<Library> libraries;
    std::vector<Include> includes;
    std::map<std::string, std::string> texts;  // file -> its source text
};

// The folder of a file: its path without the file name ("core/hud" for "core/hud/play_sfx.cpp").
std::string FolderOf(const std::string& file);

// The groups of nodes that reach each other in `edges` (strongly connected, two or more nodes).
std::vector<std::vector<std::string>> Cycles(const std::map<std::string, std::set<std::string>>& edges);

}  // namespace quillet::layout
