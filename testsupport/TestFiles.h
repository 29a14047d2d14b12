#pragma once
// Whole files as bytes, for comparing what a test wrote.
#include <filesystem>
#include <string>

// Whole content of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
// Replaces the file with the bytes; false when it cannot be written.
bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
