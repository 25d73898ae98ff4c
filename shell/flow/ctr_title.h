#pragma once
// The title: shows its spinner, looks up the leaderboard rank after 2 s, then loads the home scene
// and reschedules the reminders.
#include "platform/engine/object.h"
#include "shell/flow/ctr_base.h"

namespace quillet {

class LoadingPort;

class CtrTitle final : public CtrBase {
public:
    // The scene's LoadingAnim (a component implementing LoadingPort), or none.
    Ref<Component> loadingAnim;

protected:
    void Start() override;

private:
    Sequence TitleRoutine();
    Sequence LogInCheck();
};

}  // namespace quillet
