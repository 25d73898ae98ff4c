#pragma once
// The bricks on a field, indexed [x, y]: x the column from the left, y the row from the bottom.
// Cells hold weak handles, so a brick destroyed elsewhere reads as an empty cell.
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <cstddef>
#include <vector>

namespace quillet {

template <class T>
class BrickGrid {
public:
    BrickGrid() = default;
    explicit BrickGrid(Vector2Int size) { Resize(size); }

    // Empties the grid and gives it `size` columns and rows.
    void Resize(Vector2Int newSize) {
        size = {newSize.x < 0 ? 0 : newSize.x, newSize.y < 0 ? 0 : newSize.y};
        cells.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), Ref<T>());
    }
    Vector2Int Size() const { return size; }
    int Columns() const { return size.x; }
    int Rows() const { return size.y; }
    bool Contains(Vector2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y; }

    Ref<T>& operator()(int x, int y) { return cells[Index(x, y)]; }
    const Ref<T>& operator()(int x, int y) const { return cells[Index(x, y)]; }
    Ref<T>& operator[](Vector2Int c) { return cells[Index(c.x, c.y)]; }
    const Ref<T>& operator[](Vector2Int c) const { return cells[Index(c.x, c.y)]; }
    // Null for an empty cell or one outside the grid.
    T* Get(Vector2Int c) const { return Contains(c) ? cells[Index(c.x, c.y)].Get() : nullptr; }

    void Clear() { cells.assign(cells.size(), Ref<T>()); }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(size.y) + static_cast<std::size_t>(y);
    }

    Vector2Int size;
    std::vector<Ref<T>> cells;
};

}  // namespace quillet
