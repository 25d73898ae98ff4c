/*
 * Stands in for a real audio device by playing nothing: Start() gives back a default handle, the
 * other voice calls ignore the one they get, and IsSilent() returns true.
 */
#include "platform/audio/audio_backend.h"

namespace quillet {
namespace {

class NullAudioBackend final : public AudioBackend {
public:
    VoiceHandle Start(const std::shared_ptr<const AudioClip>&, int, bool, float) override { return {}; }
    void SetGain(VoiceHandle, float) override {}
    void Pause(VoiceHandle) override {}
    void Resume(VoiceHandle) override {}
    void Stop(VoiceHandle) override {}
    bool IsSilent() const override { return true; }
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }

}  // namespace quillet
