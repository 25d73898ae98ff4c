#pragma once
// Signal building blocks of the synthesiser: table sine, band-limited saw and square, noise,
// envelope and a state-variable filter. Everything runs per sample in tight loops, so nothing
// here allocates or calls a libm function per sample.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace quillet::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

inline float MidiToHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

// Phase is a 32-bit fixed-point fraction of a turn, so it wraps for free.
inline std::uint32_t PhaseStep(float hz) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(hz / kSampleRate * 4294967296.0));
}
inline constexpr float kTurnsPerRadianQ32 = 4294967296.0f / (2.0f * kPi);

// A sine table fine enough to read without interpolation: the error stays below -70 dB.
class SineTable {
public:
    static constexpr int kBits = 14;
    static constexpr int kSize = 1 << kBits;
    static const SineTable& Get() {
        static const SineTable table;
        return table;
    }
    float At(std::uint32_t phase) const { return values[(phase + (1u << (31 - kBits))) >> (32 - kBits)]; }

private:
    SineTable() {
        for (int i = 0; i < kSize; ++i) values[i] = std::sin(2.0f * kPi * static_cast<float>(i) / kSize);
    }
    // Rounding wraps past the last entry to the first, as the phase itself does.
    std::array<float, kSize> values{};
};

// Polynomial correction around a waveform jump; t and dt in turns.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

inline float SawWave(float t, float dt) { return 2.0f * t - 1.0f - PolyBlep(t, dt); }

inline float PulseWave(float t, float dt, float width) {
    float shifted = t + 1.0f - width;
    shifted -= static_cast<float>(static_cast<int>(shifted));
    return (t < width ? 1.0f : -1.0f) + PolyBlep(t, dt) - PolyBlep(shifted, dt);
}

inline float TriangleWave(float t) { return t < 0.5f ? 4.0f * t - 1.0f : 3.0f - 4.0f * t; }

// Deterministic white noise (xorshift), so a recipe renders the same every time.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) * (1.0f / 2147483648.0f);
    }

private:
    std::uint32_t state;
};

struct Envelope {
    float attack = 0.005f;   // seconds, linear rise
    float decay = 0.3f;      // seconds, exponential fall towards sustain (time constant)
    float sustain = 0.0f;    // level held until note-off
    float release = 0.15f;   // seconds after note-off until silence
};

// The envelope of one note held `holdFrames`: attack, decay towards sustain, and after the hold a
// release that reaches exactly zero.
class EnvelopeState {
public:
    // `gain` scales the whole envelope.
    EnvelopeState(const Envelope& e, int holdFrames, float gain = 1.0f)
        : peak(gain),
          sustainLevel(e.sustain * gain),
          attackFrames(std::max(1, static_cast<int>(e.attack * kSampleRate))),
          hold(std::max(1, holdFrames)),
          releaseFrames(std::max(1, static_cast<int>(e.release * kSampleRate))),
          decayFrames(std::max(1.0f, e.decay * kSampleRate)),
          holdLevel(HeldLevel(hold)) {}

    int TotalFrames() const { return hold + releaseFrames; }

    float At(int frame) const {
        if (frame < hold) return HeldLevel(frame);
        const float into = static_cast<float>(frame - hold) / static_cast<float>(releaseFrames);
        if (into >= 1.0f) return 0.0f;
        // Exponential fall with a linear fade under it, so the tail reaches exactly zero.
        return holdLevel * std::exp(-5.0f * into) * (1.0f - into);
    }

    // Multiplies a note's samples (from its first frame) by the envelope: exact every kStep frames,
    // linear in between, which keeps exp out of the per-sample loop.
    void Apply(float* samples, int count) const {
        constexpr int kStep = 16;
        float from = At(0);
        for (int start = 0; start < count; start += kStep) {
            const int end = std::min(count, start + kStep);
            const float to = At(end);
            const float slope = (to - from) / static_cast<float>(end - start);
            for (int i = start; i < end; ++i) samples[i] *= from + slope * static_cast<float>(i - start);
            from = to;
        }
    }

private:
    float HeldLevel(int frame) const {
        if (frame < attackFrames) return peak * static_cast<float>(frame) / static_cast<float>(attackFrames);
        return sustainLevel + (peak - sustainLevel) * std::exp(-static_cast<float>(frame - attackFrames) / decayFrames);
    }

    float peak, sustainLevel;
    int attackFrames, hold, releaseFrames;
    float decayFrames;
    float holdLevel;
};

enum class FilterMode : std::uint8_t { None, LowPass, BandPass, HighPass };

// Trapezoidal state-variable filter: stable at any cutoff below Nyquist.
class StateVariableFilter {
public:
    void Set(float cutoffHz, float q) {
        cutoffHz = std::clamp(cutoffHz, 20.0f, kSampleRate * 0.45f);
        const float g = std::tan(kPi * cutoffHz / kSampleRate);
        k = 1.0f / std::max(0.1f, q);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    float Process(float v0, FilterMode mode) {
        const float v3 = v0 - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        switch (mode) {
            case FilterMode::LowPass: return v2;
            case FilterMode::BandPass: return v1;
            case FilterMode::HighPass: return v0 - k * v1 - v2;
            case FilterMode::None: break;
        }
        return v0;
    }

private:
    float k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
};

}  // namespace quillet::synth
