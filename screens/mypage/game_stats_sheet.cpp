/*
 * Fills, places and fades the per-game statistics sheet. Opening reads the store into the rows and
 * lays them out before the object is activated, so it appears with current figures in the right
 * places; after that, Update only looks for a change of window shape. The open flag flips when a
 * fade starts, not when it ends, and both the guards against repeated calls and the fade-out's
 * completion go by it.
 */
#include "screens/mypage/game_stats_sheet.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "profile/game_stats_store.h"
#include "screens/common/drag_scroll.h"
#include "screens/common/wide_layout.h"
#include "screens/mypage/game_stats_row.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {

void GameStatsSheet::Refresh() {
    for (const Line& line : lines)
        if (GameStatsRow* row = line.row.Get()) row->Show(GameStatsStore::Read(line.gameId));
}

void GameStatsSheet::Update() { Layout(); }

// laidOutWide starts empty, which equals neither true nor false, so the first call places the rows
// whatever the shape.
void GameStatsSheet::Layout() {
    const bool wide = WideLayout::IsWide();
    if (laidOutWide == wide) return;
    laidOutWide = wide;
    const int columns = wide ? 2 : 1;
    DragScroll* list = scroll.Get();
    if (list) list->columns = columns;
    // One column spans 1000; two span 1000 * 2 + 40 = 2040.
    const float span = LineWidth * columns + ColumnGap * (columns - 1);
    if (GameObject* content = list ? list->content.Get() : nullptr) content->transform().sizeDelta.x = span;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GameStatsRow* row = lines[i].row.Get();
        if (!row) continue;
        const auto column = static_cast<float>(i % static_cast<std::size_t>(columns));
        const auto place = static_cast<float>(i / static_cast<std::size_t>(columns));
        row->transform().anchoredPosition = {-span / 2 + LineWidth / 2 + column * (LineWidth + ColumnGap),
                                             -LineHeight * place};
    }
    if (list) list->SetOffset(list->Offset());  // within the new length
}

void GameStatsSheet::Open() {
    if (open) return;
    open = true;
    PlaySoundEffect(SoundList::sound_common_btn_in);
    Refresh();
    Layout();
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
    if (CanvasGroup* fade = group.Get()) {
        KillTweens(fade);
        fade->alpha = 0;
        UiTween::Fade(fade, 1, FadeSeconds).SetEase(Ease::OutCubic);
    }
}

void GameStatsSheet::Close() {
    if (!open) return;
    open = false;
    PlaySoundEffect(SoundList::sound_common_btn_close);
    CanvasGroup* fade = group.Get();
    if (!fade) {
        gameObject().SetActive(false);
        return;
    }
    // Stops a fade-in that is still running, so that two tweens don't drive the same alpha.
    KillTweens(fade);
    UiTween::Fade(fade, 0, FadeSeconds).SetEase(Ease::OutCubic).OnComplete([self = Ref<GameStatsSheet>(this)] {
        // Opened again while fading out: stay.
        if (GameStatsSheet* sheet = self.Get(); sheet && !sheet->open) sheet->gameObject().SetActive(false);
    });
}

}  // namespace quillet
