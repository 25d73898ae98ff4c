/*
 * Synthesises one note in two passes: a model fills the buffer with the raw tone, then the
 * envelope shapes and scales it in place. Control is the shared read-only view of patch and note,
 * from which the models take pitch and filter cutoff by frame number. The FM, analog and noise
 * models work in blocks of kBlock frames, refreshing pitch and cutoff at block starts while phases
 * and filter state run on across them. The pluck model reads the pitch once and then circulates a
 * delay line.
 */
#include "platform/audio/synth/note_renderer.h"

#include <algorithm>
#include <cmath>

namespace quillet::synth {
namespace {

// Pitch, filter and vibrato move at this control rate; oscillators run per sample.
constexpr int kBlock = 16;

// Holds references, so it must not outlive the patch and note it was built from. The two flags are
// computed from members declared above them; keep the declaration order.
struct Control {
    const Patch& patch;
    const Note& note;
    int holdFrames;
    // Most notes hold one pitch and one cutoff; those skip the per-block recalculation.
    bool pitchMoves = note.glide != 0.0f || patch.pitchDrop != 0.0f || patch.vibratoDepth > 0.0f;
    // The cutoff is a multiple of the note frequency, so a moving pitch moves it too.
    bool cutoffMoves = pitchMoves || patch.cutoffBoost != 0.0f;

    // Pitch offset in semitones at a frame: falling start offset, glide, delayed vibrato.
    float Semitones(int frame) const {
        const float t = static_cast<float>(frame) / kSampleRate;
        // Reaches the full glide when the hold ends and stays there through the release. A glide
        // of 12 over 1000 held frames stands at 3 semitones on frame 250.
        float semis = note.glide * std::min(1.0f, static_cast<float>(frame) / std::max(1, holdFrames));
        // After one pitchDecay about 37% of the offset is left: a drop of 30 is down to 11
        // semitones. The floor on the divisor keeps a zero decay from dividing by zero.
        if (patch.pitchDrop != 0.0f) semis += patch.pitchDrop * std::exp(-t / std::max(1e-4f, patch.pitchDecay));
        if (patch.vibratoDepth > 0.0f && t > patch.vibratoDelay) {
            // The factor 4 makes the fade last a quarter of a second from the end of the delay.
            const float fadeIn = std::min(1.0f, (t - patch.vibratoDelay) * 4.0f);
            semis += patch.vibratoDepth * fadeIn * std::sin(2.0f * kPi * patch.vibratoRate * t);
        }
        return semis;
    }
    float Hz(int frame) const { return MidiToHz(note.midi + Semitones(frame)); }
    float CutoffHz(int frame, float hz) const {
        const float t = static_cast<float>(frame) / kSampleRate;
        const float boost = patch.cutoffBoost * std::exp(-t / std::max(1e-4f, patch.filterDecay));
        // With cutoff 2 and cutoffBoost 5, a 110 Hz note opens at 770 Hz and settles towards 220
        // Hz.
        return hz * (patch.cutoff + boost);
    }
};

void RenderFm(const Control& c, std::vector<float>& out) {
    const SineTable& sine = SineTable::Get();
    const Patch& p = c.patch;
    // Multiplying by this once per sample reproduces the exponential decay without an exp call in
    // the loop. The lower bound of one sample covers an indexDecay of zero.
    const float indexCoef = std::exp(-1.0f / std::max(1.0f, p.indexDecay * kSampleRate));
    // Only the part above the sustain level decays. It is negative when index lies below
    // indexSustain, and the modulation then rises towards the sustain.
    float index = p.index - p.indexSustain;
    std::uint32_t carrier = 0, modulator = 0;
    const int total = static_cast<int>(out.size());
    float hz = c.Hz(0);
    for (int start = 0; start < total; start += kBlock) {
        if (c.pitchMoves) hz = c.Hz(start);
        const std::uint32_t carrierStep = PhaseStep(hz);
        const std::uint32_t modulatorStep = PhaseStep(hz * p.ratio);
        const int end = std::min(total, start + kBlock);
        for (int i = start; i < end; ++i) {
            const float depth = (p.indexSustain + index) * sine.At(modulator);
            index *= indexCoef;
            // The modulator swings both ways, and converting a negative float straight to an
            // unsigned type is undefined. Going through a signed 64-bit integer makes it wrap
            // modulo 2^32, which is a whole turn of phase.
            const auto offset = static_cast<std::uint32_t>(static_cast<std::int64_t>(depth * kTurnsPerRadianQ32));
            out[i] = sine.At(carrier + offset);
            // Unsigned overflow is the wrap from the end of one cycle to the start of the next, so
            // no range check is needed.
            carrier += carrierStep;
            modulator += modulatorStep;
        }
    }
}

template <Wave wave>
float AnalogSample(float t, float dt, float width, const SineTable& sine) {
    // Scales a phase of 0 to 1 to the 32-bit turn of the sine table. t must stay below 1, or the
    // result no longer fits the integer.
    if constexpr (wave == Wave::Sine) return sine.At(static_cast<std::uint32_t>(t * 4294967296.0f));
    else if constexpr (wave == Wave::Triangle) return TriangleWave(t);
    else if constexpr (wave == Wave::Saw) return SawWave(t, dt);
    else return PulseWave(t, dt, width);
}

// Wave, twin and filter mode are template arguments so that the sample loop does not branch on
// them. RenderAnalog, RenderAnalogWave and RenderAnalogFiltered each turn one patch setting into
// such an argument; a new wave or filter mode needs a case in the matching switch.
template <Wave wave, bool twin, FilterMode mode>
void RenderAnalogAs(const Control& c, std::vector<float>& out) {
    const SineTable& sine = SineTable::Get();
    const Patch& p = c.patch;
    // 1200 cents make an octave, so 9 cents give a ratio of about 1.0052.
    const float detune = std::exp2(p.detuneCents / 1200.0f);
    constexpr float mix = twin ? 0.5f : 1.0f;
    StateVariableFilter filter;
    float t1 = 0.0f, t2 = 0.37f;  // the twin starts out of phase so the pair does not add up to a click
    const int total = static_cast<int>(out.size());
    float hz = c.Hz(0);
    if constexpr (mode != FilterMode::None) filter.Set(c.CutoffHz(0, hz), p.resonance);
    for (int start = 0; start < total; start += kBlock) {
        if (c.pitchMoves) hz = c.Hz(start);
        const float dt1 = hz / kSampleRate;
        const float dt2 = dt1 * detune;
        if constexpr (mode != FilterMode::None) {
            if (c.cutoffMoves) filter.Set(c.CutoffHz(start, hz), p.resonance);
        }
        const int end = std::min(total, start + kBlock);
        for (int i = start; i < end; ++i) {
            float v = AnalogSample<wave>(t1, dt1, p.pulseWidth, sine);
            if constexpr (twin) v += AnalogSample<wave>(t2, dt2, p.pulseWidth, sine);
            v *= mix;
            if constexpr (mode != FilterMode::None) v = filter.Process(v, mode);
            out[i] = v;
            t1 += dt1;
            // Subtracts 1 when the phase completes a cycle, without a branch. One subtraction is
            // enough as long as the frequency stays below the sample rate.
            t1 -= static_cast<float>(t1 >= 1.0f);
            if constexpr (twin) {
                t2 += dt2;
                t2 -= static_cast<float>(t2 >= 1.0f);
            }
        }
    }
}

template <Wave wave, bool twin>
void RenderAnalogFiltered(const Control& c, std::vector<float>& out) {
    switch (c.patch.filter) {
        case FilterMode::None: return RenderAnalogAs<wave, twin, FilterMode::None>(c, out);
        case FilterMode::LowPass: return RenderAnalogAs<wave, twin, FilterMode::LowPass>(c, out);
        case FilterMode::BandPass: return RenderAnalogAs<wave, twin, FilterMode::BandPass>(c, out);
        case FilterMode::HighPass: return RenderAnalogAs<wave, twin, FilterMode::HighPass>(c, out);
    }
}

template <Wave wave>
void RenderAnalogWave(const Control& c, std::vector<float>& out) {
    if (c.patch.detuneCents != 0.0f) RenderAnalogFiltered<wave, true>(c, out);
    else RenderAnalogFiltered<wave, false>(c, out);
}

void RenderAnalog(const Control& c, std::vector<float>& out) {
    switch (c.patch.wave) {
        case Wave::Sine: return RenderAnalogWave<Wave::Sine>(c, out);
        case Wave::Triangle: return RenderAnalogWave<Wave::Triangle>(c, out);
        case Wave::Saw: return RenderAnalogWave<Wave::Saw>(c, out);
        case Wave::Square: return RenderAnalogWave<Wave::Square>(c, out);
    }
}

void RenderPluck(const Control& c, std::vector<float>& out) {
    const Patch& p = c.patch;
    const float hz = c.Hz(0);
    // The averaging loop filter adds half a sample of delay.
    const int length = std::max(2, static_cast<int>(std::lround(kSampleRate / hz - 0.5f)));
    // Kept per thread so that successive notes reuse the memory; the assign below resets length
    // and contents for each note.
    thread_local std::vector<float> line;
    line.assign(static_cast<std::size_t>(length), 0.0f);
    Noise noise(c.note.seed);
    float smooth = 0.0f;
    // At zero the smoothing would never leave 0 and the string would be silent, hence the lower
    // bound. At 1 the noise passes unsmoothed.
    const float bright = std::clamp(p.brightness, 0.05f, 1.0f);
    for (float& s : line) {
        smooth += bright * (noise.Next() - smooth);
        s = smooth;
    }
    // Remove the excitation's offset so the string does not ring around a non-zero level.
    float mean = 0.0f;
    for (float s : line) mean += s;
    mean /= static_cast<float>(length);
    for (float& s : line) s -= mean;

    const int total = static_cast<int>(out.size());
    int pos = 0;
    // Starts from the last slot because the line is a ring: the neighbour before slot 0 is the end
    // of the line.
    float previous = line[static_cast<std::size_t>(length - 1)];
    for (int i = 0; i < total; ++i) {
        const float current = line[static_cast<std::size_t>(pos)];
        line[static_cast<std::size_t>(pos)] = p.damping * 0.5f * (current + previous);
        // Keeps the value read, not the averaged one just stored, so each average uses two
        // neighbours from the same trip round the line.
        previous = current;
        out[i] = current * 2.0f;
        if (++pos == length) pos = 0;
    }
}

void RenderNoise(const Control& c, std::vector<float>& out) {
    const SineTable& sine = SineTable::Get();
    const Patch& p = c.patch;
    Noise noise(c.note.seed);
    StateVariableFilter filter;
    std::uint32_t phase = 0;
    const int total = static_cast<int>(out.size());
    float hz = c.Hz(0);
    if (p.filter != FilterMode::None) filter.Set(c.CutoffHz(0, hz), p.resonance);
    for (int start = 0; start < total; start += kBlock) {
        if (c.pitchMoves) hz = c.Hz(start);
        const std::uint32_t step = PhaseStep(hz);
        if (p.filter != FilterMode::None && c.cutoffMoves) filter.Set(c.CutoffHz(start, hz), p.resonance);
        const int end = std::min(total, start + kBlock);
        for (int i = start; i < end; ++i) {
            float v = noise.Next();
            if (p.filter != FilterMode::None) v = filter.Process(v, p.filter);
            // The filter has shaped the noise alone; the sine joins after it. A body of 0.3 mixes
            // 70% noise with 30% sine.
            v = v * (1.0f - p.body) + sine.At(phase) * p.body;
            phase += step;
            out[i] = v;
        }
    }
}

// Truncates to whole frames but never returns less than one. NoteFrames and RenderNote both go
// through here, so they agree on the hold length.
int HoldFrames(const Note& note) { return std::max(1, static_cast<int>(note.seconds * kSampleRate)); }

}  // namespace

int NoteFrames(const Patch& patch, const Note& note) { return EnvelopeState(patch.env, HoldFrames(note)).TotalFrames(); }

void RenderNote(const Patch& patch, const Note& note, std::vector<float>& out) {
    const int hold = HoldFrames(note);
    // Patch gain and velocity travel with the envelope, so the models can ignore loudness.
    EnvelopeState env(patch.env, hold, patch.gain * note.velocity);
    // Every model writes every sample, so the buffer needs no clearing.
    out.resize(static_cast<std::size_t>(env.TotalFrames()));
    const Control control{patch, note, hold};
    switch (patch.model) {
        case Model::Fm: RenderFm(control, out); break;
        case Model::Analog: RenderAnalog(control, out); break;
        case Model::Pluck: RenderPluck(control, out); break;
        case Model::Noise: RenderNoise(control, out); break;
    }
    // Has to come after the model, since it works on the samples already in the buffer.
    env.Apply(out.data(), static_cast<int>(out.size()));
}

}  // namespace quillet::synth
