#include "ShxWriter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
void Word(std::vector<unsigned char>& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

std::vector<unsigned char> Head(const std::string& mark)
{
    const std::string text = "AutoCAD-86 " + mark + "\r\n\x1a";
    return std::vector<unsigned char>(text.begin(), text.end());
}
}  // namespace

std::vector<unsigned char> MakeShapesFile(const std::vector<ShxShape>& shapes, const std::string& mark)
{
    std::vector<unsigned char> out = Head(mark);
    unsigned lo = 0xFFFF, hi = 0;
    for (const ShxShape& s : shapes)
    {
        lo = std::min<unsigned>(lo, s.code);
        hi = std::max<unsigned>(hi, s.code);
    }
    Word(out, shapes.empty() ? 0 : lo);
    Word(out, hi);
    Word(out, static_cast<unsigned>(shapes.size()));
    for (const ShxShape& s : shapes)
    {
        Word(out, s.code);
        Word(out, static_cast<unsigned>(s.bytes.size()));
    }
    for (const ShxShape& s : shapes)
        out.insert(out.end(), s.bytes.begin(), s.bytes.end());
    return out;
}

std::vector<unsigned char> MakeBigfontFile(const std::vector<ShxShape>& shapes)
{
    std::vector<unsigned char> out = Head("bigfont 1.0");
    const size_t countsAt = out.size();
    Word(out, 8);
    Word(out, static_cast<unsigned>(shapes.size()));
    Word(out, 1);
    Word(out, 0x81);
    Word(out, 0xFE);
    size_t offset = out.size() + 8 * shapes.size();
    (void)countsAt;
    for (const ShxShape& s : shapes)
    {
        out.push_back(static_cast<unsigned char>(s.code & 0xFF));
        out.push_back(static_cast<unsigned char>(s.code >> 8));
        Word(out, static_cast<unsigned>(s.bytes.size()));
        Word(out, static_cast<unsigned>(offset & 0xFFFF));
        Word(out, static_cast<unsigned>(offset >> 16));
        offset += s.bytes.size();
    }
    for (const ShxShape& s : shapes)
        out.insert(out.end(), s.bytes.begin(), s.bytes.end());
    return out;
}

std::string WriteTestFile(const std::string& name, const std::vector<unsigned char>& bytes)
{
    const char* dir = std::getenv("BOXGIRDER_TEST_OUT");
    const std::filesystem::path folder = std::filesystem::path(dir ? dir : "/tmp") / "glcanvas_files";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / name;
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}
