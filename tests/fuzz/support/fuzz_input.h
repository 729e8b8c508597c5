#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Each fuzzer defines the entry point of libFuzzer, which replay_main.cpp calls too. It must not crash,
// hang or leak for any input; errors that the code logs or throws as Error are expected.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quor::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Keeps the engine log off standard error, where a fuzzer's thousands of errors a second would slow it
// down; QUOR_FUZZ_LOG=1 lets it through. Call it once, before the first input.
void Quiet();

// Removes `folder` and all it holds when the process ends, for what lives as long as the process and is
// therefore never destroyed. Main thread only.
void RemoveAtExit(std::string folder);

// Writes a file of that name into a folder of this process, which goes when the process ends, and
// returns its path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);

}  // namespace quor::fuzz
