#pragma once
// Registers every scene, template and picture of the app, and reads the run's totals for the report.
#include "app/command_line.h"
#include "app/run_report.h"

namespace quillet {

void RegisterAppScenes(const AppOptions& options);
RunTotals CollectRunTotals();

}  // namespace quillet
