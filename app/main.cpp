/*
 * Runs the app unless parsing the command line already yields an exit status.
 */
#include "app/app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    quillet::AppOptions options;
    if (auto status = quillet::ParseCommandLine(argc, argv, options)) return *status;
    return quillet::RunApp(options);
}
