#pragma once
// Breadth-first searches over a field grid: the connected area around a cell (the bricks that merge
// together) and a shortest path between two cells (the way a brick slides).
//
// The neighbour rule is a callable `void(Vector2Int cell, CellNeighbours& out)`; its order decides the
// order of the results. The acceptance rule is a callable `bool(Vector2Int cell)` that looks at the
// cell's content, e.g. `[&](Vector2Int c) { return field[c.x][c.y] && field[c.x][c.y]->Number() == n; }`.
// Cells outside `fieldSize` are never visited.
#include "core/search/cell_neighbours.h"
#include "platform/engine/math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quillet {

namespace wave_detail {

// Per-search bookkeeping, reused between searches so that a search allocates nothing once warm.
struct Scratch {
    std::vector<std::uint8_t> visited;
    struct Node {
        Vector2Int cell;
        int previous;  // index into nodes, -1 for the start
    };
    std::vector<Node> nodes;
    bool inUse = false;
};

// The shared scratch, or a fresh one when a search runs inside another search's callback.
class ScratchLease {
public:
    explicit ScratchLease(Vector2Int fieldSize);
    ~ScratchLease();
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    // Marks `cell`; false when it was already marked or lies outside the field.
    bool Visit(Vector2Int cell) {
        if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return false;
        auto& mark = scratch->visited[static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(size.y) +
                                      static_cast<std::size_t>(cell.y)];
        if (mark) return false;
        mark = 1;
        return true;
    }
    bool IsVisited(Vector2Int cell) const {
        if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return true;
        return scratch->visited[static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(size.y) +
                                static_cast<std::size_t>(cell.y)] != 0;
    }
    std::vector<Scratch::Node>& Nodes() { return scratch->nodes; }

private:
    Scratch* scratch;
    Scratch local;
    Vector2Int size;
};

}  // namespace wave_detail

class WaveAlgorithm {
public:
    // The start cell first (not tested against `accepts`), then every cell reachable from it through
    // accepted neighbours, in the order found. `area` is cleared first and reused (no allocation once
    // it has grown).
    template <class Adjacent, class Accepts>
    static void GetArea(Vector2Int fieldSize, Vector2Int start, Adjacent&& adjacent, Accepts&& accepts,
                        std::vector<Vector2Int>& area) {
        wave_detail::ScratchLease lease(fieldSize);
        area.clear();
        area.push_back(start);
        lease.Visit(start);
        CellNeighbours neighbours;
        // The area list doubles as the queue: every cell is appended to both in the same order.
        for (std::size_t head = 0; head < area.size(); ++head) {
            neighbours.Clear();
            adjacent(area[head], neighbours);
            for (Vector2Int cell : neighbours) {
                if (lease.IsVisited(cell) || !accepts(cell)) continue;
                lease.Visit(cell);
                area.push_back(cell);
            }
        }
    }

    template <class Adjacent, class Accepts>
    static std::vector<Vector2Int> GetArea(Vector2Int fieldSize, Vector2Int start, Adjacent&& adjacent,
                                           Accepts&& accepts) {
        std::vector<Vector2Int> area;
        GetArea(fieldSize, start, adjacent, accepts, area);
        return area;
    }

    // Cells from `start` to `end`, both included, along a shortest path of accepted cells (the start
    // need not be accepted, the end must be unless it is the start); among equally short paths the
    // neighbour order decides. Empty when `end` cannot be reached. `path` is cleared first and reused.
    template <class Adjacent, class Accepts>
    static void GetPath(Vector2Int fieldSize, Vector2Int start, Vector2Int end, Adjacent&& adjacent,
                        Accepts&& accepts, std::vector<Vector2Int>& path) {
        wave_detail::ScratchLease lease(fieldSize);
        path.clear();
        auto& nodes = lease.Nodes();
        nodes.clear();
        nodes.push_back({start, -1});
        lease.Visit(start);
        CellNeighbours neighbours;
        for (std::size_t head = 0; head < nodes.size(); ++head) {
            if (nodes[head].cell == end) {
                for (int i = static_cast<int>(head); i >= 0; i = nodes[static_cast<std::size_t>(i)].previous)
                    path.push_back(nodes[static_cast<std::size_t>(i)].cell);
                std::reverse(path.begin(), path.end());
                return;
            }
            neighbours.Clear();
            adjacent(nodes[head].cell, neighbours);
            for (Vector2Int cell : neighbours) {
                if (lease.IsVisited(cell) || !accepts(cell)) continue;
                lease.Visit(cell);
                nodes.push_back({cell, static_cast<int>(head)});
            }
        }
    }

    template <class Adjacent, class Accepts>
    static std::vector<Vector2Int> GetPath(Vector2Int fieldSize, Vector2Int start, Vector2Int end,
                                           Adjacent&& adjacent, Accepts&& accepts) {
        std::vector<Vector2Int> path;
        GetPath(fieldSize, start, end, adjacent, accepts, path);
        return path;
    }
};

}  // namespace quillet
