#pragma once
// One row of the ranking table: a medal for the first three places (or the rank), the flag, the
// name, the score and the turn count. Names come from outside and are always shown as written.
#include "platform/engine/component.h"

#include <array>
#include <string>

namespace quillet {

class Image;
class Text;

class RankingList final : public Component {
public:
    // The medals of places 1, 2 and 3.
    std::array<Ref<Image>, 3> medal;
    Ref<Text> textRank;
    Ref<Image> imageFlag;
    Ref<Text> textName;
    Ref<Text> textScore;
    Ref<Text> textTurn;
    // Shown when no flag is given.
    std::string defaultFlag = "flag_default";

    // Fills and shows the row. `flag` is a picture name; empty when no flag matched the code.
    void SetList(int rank, const std::string& flag, const std::string& name, int score, int turn);
};

}  // namespace quillet
