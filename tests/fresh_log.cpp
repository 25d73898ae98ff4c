// Every test starts with an empty log memory: a test that counts warnings or errors counts its own,
// never the lines an earlier test in the same program logged on purpose.
#include "platform/engine/log.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

class FreshLog final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Log::ClearRecent(); }
};

[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLog);  // the listener list owns it
    return true;
}();

}  // namespace
}  // namespace quillet
