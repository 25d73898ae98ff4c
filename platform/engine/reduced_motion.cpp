/*
 * Holds one process-wide flag, which is off until Set changes it.
 */
#include "platform/engine/reduced_motion.h"

namespace quillet {
namespace {
bool reduced = false;
}  // namespace

bool ReducedMotion::On() { return reduced; }
void ReducedMotion::Set(bool on) { reduced = on; }

}  // namespace quillet
