#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tintora::example {

/// Saves B, G, R pixels, top row first and without padding, through the system's own encoder.
void WritePngFile(const std::wstring& name, unsigned width, unsigned height, std::span<uint8_t> pixels);

}  // namespace tintora::example
