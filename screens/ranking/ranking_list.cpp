/*
 * Writes one record into the widgets of a reusable row and then shows the row. Widgets that are
 * not set are skipped.
 */
#include "screens/ranking/ranking_list.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillet {

void RankingList::SetList(int rank, const std::string& flag, const std::string& name, int score, int turn) {
    // The row may still show the medal of an earlier record, so the medals are hidden first.
    for (const Ref<Image>& picture : medal)
        if (picture) picture->gameObject().SetActive(false);

    // Rank 2 with score 5000 shows medal[1] and hides the rank text; rank 2 with score 0 gets no
    // medal and shows "-".
    const bool medalled = score > 0 && rank >= 1 && rank <= 3;
    if (medalled && medal[rank - 1]) medal[rank - 1]->gameObject().SetActive(true);
    if (Text* text = textRank.Get()) {
        text->gameObject().SetActive(!medalled);
        text->text = rank == 0 || score == 0 ? "-" : std::to_string(rank);
    }
    if (Image* picture = imageFlag.Get()) picture->sprite = flag.empty() ? defaultFlag : flag;
    if (Text* text = textName.Get()) text->text = name;
    if (Text* text = textScore.Get()) text->text = score != 0 ? Utility::ChangeThousandsSeparator(score) : "-";
    if (Text* text = textTurn.Get()) text->text = score != 0 ? std::to_string(turn) : "-";
    gameObject().SetActive(true);
}

}  // namespace quillet
