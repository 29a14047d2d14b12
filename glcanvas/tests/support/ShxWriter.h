#pragma once
// Test utility: builds SHX font files byte by byte.
#include <cstdint>
#include <string>
#include <vector>

struct ShxShape
{
    std::uint16_t code = 0;
    std::vector<unsigned char> bytes;  // the definition, first byte included
};

// A shapes file: header, mark, counts, index and definitions.
std::vector<unsigned char> MakeShapesFile(const std::vector<ShxShape>& shapes, const std::string& mark = "shapes 1.0");
// A bigfont file with one range; codes are stored trail byte first.
std::vector<unsigned char> MakeBigfontFile(const std::vector<ShxShape>& shapes);
// Writes the bytes to a file under the test output folder; returns its path.
std::string WriteTestFile(const std::string& name, const std::vector<unsigned char>& bytes);
