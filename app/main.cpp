#include "platform/engine/log.h"

int main() {
    quillet::Log::Init();
    spdlog::info("Quillet");
    return 0;
}
