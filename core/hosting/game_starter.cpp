/*
 * Runs the one game its base builds, listening for its end and its continue, and keeps the restart
 * button hidden in every state it sets.
 */
#include "core/hosting/game_starter.h"

namespace quillet {

void GameStarter::AfterBuild() {
    Show(restartButton, false);
    Show(fieldBlocker, false);
    ListenToGame(true);
}

void GameStarter::OnCurrentGameOver() {
    FireTrigger(MiddleField);
    Show(fieldBlocker, true);
    Show(restartButton, false);
}

void GameStarter::OnCurrentGameContinue() {
    FireTrigger(BigField);
    Show(fieldBlocker, false);
    Show(restartButton, false);
}

void GameStarter::OnMaximized(bool frozenOrOver) {
    if (!frozenOrOver) Show(restartButton, false);
}

}  // namespace quillet
