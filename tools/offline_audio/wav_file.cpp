/*
 * Writes a 44-byte header and then the samples, low byte first whatever the machine's own byte
 * order.
 */
#include "tools/offline_audio/wav_file.h"

#include <fstream>
#include <string_view>

namespace quillet {
namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, int channels, std::span<const std::int16_t> interleaved) {
    constexpr std::uint32_t kRate = 44100;
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 441000 bytes of samples give 441036.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, static_cast<std::uint32_t>(channels), 2);
    Put(out, kRate, 4);
    Put(out, kRate * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (std::int16_t s : interleaved) Put(out, static_cast<std::uint16_t>(s), 2);
    // A failed open leaves the stream in a failed state through the writes above, so this one test
    // reports it too.
    return static_cast<bool>(out);
}

}  // namespace quillet
