/*
 * Runs the title as one sequence that requests the home scene after the rank lookup.
 */
#include "shell/flow/ctr_title.h"

#include "shell/flow/play_manager.h"
#include "shell/loading_port.h"
#include "profile/data.h"
#include "shell/services/game_manager.h"

namespace quillet {

void CtrTitle::Start() {
    StartSequence(TitleRoutine());
    CtrBase::Start();
}

Sequence CtrTitle::TitleRoutine() {
    if (auto* spinner = dynamic_cast<LoadingPort*>(loadingAnim.Get())) spinner->SetLoading(true);
    co_await LogInCheck();
    if (auto* manager = PlayManager::Instance()) manager->LoadScene(Data::scene_home);
    // There is no wait after the load request, so the reminders are rescheduled in the same step.
    if (auto* services = GameManager::Instance()) services->Reset_ScheduleLocalNotification();
}

Sequence CtrTitle::LogInCheck() {
    // TitleRoutine awaits this, so these 2 s are also how long the title stays before the home
    // scene is requested.
    co_await Wait(2);
    if (auto* services = GameManager::Instance()) services->Check_MyRank_Leaderboard_High_Scores();
}

}  // namespace quillet
