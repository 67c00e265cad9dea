#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writes the bytes to the path, replacing the file; throws when the file cannot be written.
void writeBinaryFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
