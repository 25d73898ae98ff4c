#pragma once
// The statistics sheet over the profile page: one line per game (GameStatsRow) in a list that
// scrolls when it is taller than the window, in one column in a tall window and two in a wide one,
// read afresh from the store each time it opens. It has a back button of its own; the page's close
// (also the back key) closes the sheet first.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet {

class CanvasGroup;
class DragScroll;
class GameStatsRow;

class GameStatsSheet final : public Component {
public:
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float LineWidth = 1000;
    static constexpr float LineHeight = 290;
    static constexpr float ColumnGap = 40;

    struct Line {
        std::string gameId;
        Ref<GameStatsRow> row;
    };
    std::vector<Line> lines;
    Ref<CanvasGroup> group;
    Ref<DragScroll> scroll;  // its content holds the lines

    bool isOpen() const { return open; }
    void Open();
    void Close();
    // Shows what the store holds now.
    void Refresh();

protected:
    void Update() override;

private:
    // Places the lines in one or two columns for the window's shape; only a change moves anything.
    void Layout();

    bool open = false;
    std::optional<bool> laidOutWide;
};

}  // namespace quillet
