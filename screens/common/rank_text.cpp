#include "screens/common/rank_text.h"

namespace quillet {

std::string RankText(int rank) {
    if (rank == 0) return "-";
    const char* suffix = "th";
    if (rank == 1) suffix = "st";
    else if (rank == 2) suffix = "nd";
    else if (rank == 3) suffix = "rd";
    return "#" + std::to_string(rank) + suffix;
}

}  // namespace quillet
