#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pel {

// Reads a whole file; throws std::runtime_error with a readable message on failure.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

}  // namespace pel
