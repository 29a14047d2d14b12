// Every character the reference drawings' texts show has a glyph of its own
// in the installation's fonts (the Latin shape font and the Chinese big font,
// as the host's window and the sketches load them), not the question mark
// a missing character falls back to.
#include "CKgDatabase.h"
#include "CKgFontRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
const wchar_t* const kLatinFont = L"../../installation/Font/fsdb_e.shx";

// UTF-16 units of a UTF-8 text (the drawings hold no character beyond the
// basic plane).
std::wstring Wide(const std::string& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size();)
    {
        const auto b = static_cast<unsigned char>(text[i]);
        const int length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
        unsigned code = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(static_cast<wchar_t>(code));
        i += length;
    }
    return out;
}

// The characters a text shows: %%d, %%c and %%p as their symbols, the
// formatting codes of multi-line text left out.
std::wstring Shown(const std::wstring& text, bool multiLine)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text.compare(i, 2, L"%%") == 0 && i + 2 < text.size())
        {
            const wchar_t k = static_cast<wchar_t>(std::towlower(text[i + 2]));
            if (k == L'd' || k == L'c' || k == L'p')
            {
                out.push_back(k == L'd' ? L'\u00B0' : k == L'c' ? L'\u2205' : L'\u00B1');
                i += 2;
                continue;
            }
        }
        if (multiLine && (text[i] == L'{' || text[i] == L'}'))
            continue;
        if (multiLine && text[i] == L'\\' && i + 1 < text.size())
        {
            const wchar_t k = text[++i];
            if (k == L'\\' || k == L'{' || k == L'}')
                out.push_back(k);
            else if (k != L'P' && k != L'~')
            {
                // A code with a value up to ";"; a stacked text shows its parts.
                const size_t end = std::min(text.find(L';', i), text.size());
                if (k == L'S')
                    for (size_t j = i + 1; j < end; ++j)
                        if (text[j] != L'^' && text[j] != L'/' && text[j] != L'#')
                            out.push_back(text[j]);
                i = end;
            }
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Each character the texts of a DXF file show, with the first text showing it.
void CollectShown(const std::filesystem::path& file, std::map<wchar_t, std::string>& out)
{
    std::ifstream in(file, std::ios::binary);
    std::string code, value, entity, chunks;
    const auto trim = [](std::string& s)
    {
        while (!s.empty() && (s.back() == '\r' || s.back() == ' '))
            s.pop_back();
        s.erase(0, s.find_first_not_of(' '));
    };
    while (std::getline(in, code) && std::getline(in, value))
    {
        trim(code);
        trim(value);
        if (code == "0")
        {
            entity = value;
            chunks.clear();
            continue;
        }
        const bool multiLine = entity == "MTEXT";
        if (!(multiLine || entity == "TEXT" || entity == "ATTRIB" || entity == "ATTDEF"))
            continue;
        if (multiLine && code == "3")
            chunks += value;
        if (code != "1")
            continue;
        const std::string text = multiLine ? chunks + value : value;
        for (wchar_t c : Shown(Wide(text), multiLine))
            out.try_emplace(c, file.filename().string() + ": " + text);
    }
}
} // namespace

TEST(InstallationFonts, CarryEveryCharacterTheReferenceDrawingsShow)
{
    std::map<wchar_t, std::string> shown;
    const std::filesystem::path golden = std::filesystem::path(BOXGIRDER_SOURCE_DIR) / "girderplot/tests/golden";
    for (const auto& entry : std::filesystem::directory_iterator(golden))
        if (entry.path().extension() == ".dxf")
            CollectShown(entry.path(), shown);
    ASSERT_GT(shown.size(), 100u) << "no texts read from " << golden;
    // The bar grade symbols of the bar marks and notes are among them.
    EXPECT_EQ(shown.count(L'&'), 1u);
    EXPECT_EQ(shown.count(L'^'), 1u);

    CKgDatabase db(kLatinFont, BOXGIRDER_CJK_BIGFONT);
    const CKgFontRecord* font = db.FontTable()->FontRecordAt(0);
    ASSERT_NE(font, nullptr);
    for (const auto& [c, text] : shown)
        if (c != L'?') {
            EXPECT_NE(font->GetCodeCode(static_cast<int>(c)), nullptr)
                << "U+" << std::hex << static_cast<int>(c) << " has no glyph, shown in " << text;
        }
}
