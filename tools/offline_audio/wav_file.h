#pragma once
// 16-bit PCM WAV files at 44.1 kHz.
#include <cstdint>
#include <filesystem>
#include <span>

namespace quillet {

bool WriteWav(const std::filesystem::path& path, int channels, std::span<const std::int16_t> interleaved);

}  // namespace quillet
