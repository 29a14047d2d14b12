// The installation's Chinese big font Font/fsdb.shx as the build makes it.
#include "CKgDatabase.h"
#include "CKgFontRecord.h"
#include "CKgShxFileReader.h"
#include "CKmCurve.h"
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"
#include "ShxWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <set>

namespace
{
const wchar_t* const kLatinFont = L"../../installation/Font/fsdb_e.shx";

// Owns the curves a GeometryCmd call appended.
struct Curves
{
    CPtrArray items;
    ~Curves()
    {
        for (int i = 0; i < items.GetSize(); ++i)
            delete static_cast<CKmCurve*>(items[i]);
    }
    CKmExtents3d Extents() const
    {
        CKmExtents3d e;
        for (int i = 0; i < items.GetSize(); ++i)
            static_cast<const CKmCurve*>(items[i])->GetGeomExtents(e);
        return e;
    }
};

std::vector<unsigned char> Bytes(const std::filesystem::path& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

// The UTF-16 units of the CJK ideographs in a UTF-8 text.
void CollectIdeographs(const std::string& text, std::set<wchar_t>& out)
{
    for (size_t i = 0; i < text.size();)
    {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xF0) == 0xE0 && i + 2 < text.size())
        {
            const wchar_t c =
                static_cast<wchar_t>(((b & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F));
            if (c >= 0x4E00 && c <= 0x9FFF)
                out.insert(c);
            i += 3;
        }
        else
            ++i;
    }
}

class CjkBigfont : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_record = new CKgFontRecord;
        s_read = s_reader.Read(BOXGIRDER_CJK_BIGFONT, s_record);
    }
    static void TearDownTestSuite()
    {
        delete s_record;
        s_record = nullptr;
    }
    // The advance of the Latin shape font's capital H: the cell width.
    static double LatinCellWidth()
    {
        CKgFontRecord latin;
        if (!CKgDatabase::LoadFont(kLatinFont, &latin) || !latin.GetCodeCode('H'))
            return -1.0;
        Curves curves;
        CKmPoint3d end;
        latin.GetCodeCode('H')->GeometryCmd(curves.items, end);
        return end.x;
    }

    static inline CKgShxFileReader s_reader;
    static inline CKgFontRecord* s_record = nullptr;
    static inline bool s_read = false;
};
} // namespace

TEST_F(CjkBigfont, ReadsAsABigfontOfTheGb2312Characters)
{
    ASSERT_TRUE(s_read);
    EXPECT_EQ(s_reader.Kind(), CKgShxFileReader::KindBigfont);
    EXPECT_GT(s_record->GetSize(), 7400);
    // Keyed by the character after the code page: 啊 (GBK B0A1), 齄 (F7FE),
    // the ideographic full stop and the full-width A.
    for (wchar_t c : {L'啊', L'齄', L'。', L'Ａ', L'（', L'：'})
        EXPECT_NE(s_record->GetCodeCode(c), nullptr) << static_cast<int>(c);
}

TEST_F(CjkBigfont, EveryCharacterOfTheSystemsTextsIsInItsCell)
{
    ASSERT_TRUE(s_read);
    const double cell = LatinCellWidth();
    ASSERT_GT(cell, 0.0);
    for (const wchar_t* text : {L"箱梁中心线", L"标准横断面", L"顶板宽度", L"腹板厚度", L"预应力钢束", L"混凝土"})
        for (const wchar_t* p = text; *p; ++p)
        {
            const CKgFontCode* code = s_record->GetCodeCode(*p);
            ASSERT_NE(code, nullptr) << static_cast<int>(*p);
            Curves curves;
            CKmPoint3d end;
            ASSERT_TRUE(code->GeometryCmd(curves.items, end));
            ASSERT_GT(curves.items.GetSize(), 0) << static_cast<int>(*p);
            // A wide character advances by the cell on the baseline; its ink
            // stays inside the cell.
            EXPECT_NEAR(end.x, cell, 1e-9);
            EXPECT_NEAR(end.y, 0.0, 1e-9);
            const CKmExtents3d e = curves.Extents();
            EXPECT_GE(e.MinPoint().x, -0.05 * cell);
            EXPECT_LE(e.MaxPoint().x, 1.05 * cell);
            EXPECT_GE(e.MinPoint().y, -0.05 * cell);
            EXPECT_LE(e.MaxPoint().y, 1.05 * cell);
            EXPECT_GT(e.Heigh(), 0.5 * cell);
        }
}

TEST_F(CjkBigfont, TitleDrawsInChineseAfterTheLatinFont)
{
    CKgDatabase db(kLatinFont, BOXGIRDER_CJK_BIGFONT);
    const CKgFontRecord* font = db.FontTable()->FontRecordAt(0);
    ASSERT_NE(font, nullptr);
    const double cell = LatinCellWidth();
    const CString title(L"箱梁中心线");
    Curves all;
    font->GeometryCmd(all.items, title);
    // Each character draws its own strokes, none the question mark's.
    int count = 0;
    for (int i = 0; i < title.GetLength(); ++i)
    {
        const CKgFontCode* code = font->GetCodeCode(title[i]);
        ASSERT_NE(code, nullptr);
        ASSERT_NE(code, font->GetCodeCode('?'));
        Curves one;
        CKmPoint3d end;
        code->GeometryCmd(one.items, end);
        count += one.items.GetSize();
    }
    EXPECT_EQ(all.items.GetSize(), count);
    const CKmExtents3d e = all.Extents();
    EXPECT_LE(e.MaxPoint().x, 5 * cell);
    EXPECT_GT(e.MaxPoint().x, 4 * cell);
    // Latin text keeps the Latin font's shapes.
    CKgFontRecord latin;
    ASSERT_TRUE(CKgDatabase::LoadFont(kLatinFont, &latin));
    EXPECT_EQ(font->GetCodeCode('A')->m_data, latin.GetCodeCode('A')->m_data);
}

TEST_F(CjkBigfont, CoversEveryIdeographOfTheProgramsSources)
{
    ASSERT_TRUE(s_read);
    std::set<wchar_t> used;
    for (const char* folder : {"girderdesk", "girderplot", "girderscene", "cadlink", "girdercore", "drawconfig"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(BOXGIRDER_SOURCE_DIR) / folder))
        {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            std::ifstream f(entry.path(), std::ios::binary);
            CollectIdeographs(std::string(std::istreambuf_iterator<char>(f), {}), used);
        }
    EXPECT_GT(used.size(), 300u);
    std::wstring missing;
    for (wchar_t c : used)
        if (!s_record->GetCodeCode(c))
            missing += c;
    EXPECT_TRUE(missing.empty()) << missing.size() << " ideographs missing, the first U+" << std::hex
                                 << static_cast<int>(missing.empty() ? 0 : missing[0]);
}

struct DamagedCase
{
    const char* name;
    size_t cut; // bytes taken off the end
    size_t at;  // byte set to 0xFF (0: none)
};

class DamagedCjkBigfont : public testing::TestWithParam<DamagedCase>
{
};

TEST_P(DamagedCjkBigfont, IsRefusedWhole)
{
    std::vector<unsigned char> bytes = Bytes(BOXGIRDER_CJK_BIGFONT);
    ASSERT_GT(bytes.size(), 1000u);
    bytes.resize(bytes.size() - GetParam().cut);
    if (GetParam().at)
        bytes[GetParam().at] = 0xFF;
    const std::string path = WriteTestFile(std::string("cjk_") + GetParam().name + ".shx", bytes);
    CKgFontRecord record;
    EXPECT_FALSE(CKgDatabase::LoadFont(CString(path.c_str()), &record));
    EXPECT_EQ(record.GetSize(), 0);
}

// The mark ends at byte 25; the table's first entry starts at 35 and its
// offset's high word is at 41.
INSTANTIATE_TEST_SUITE_P(Files, DamagedCjkBigfont,
                         testing::Values(DamagedCase{"LastShapeCutShort", 1, 0}, DamagedCase{"HeaderDamaged", 0, 3},
                                         DamagedCase{"OffsetPastEnd", 0, 41}),
                         [](const testing::TestParamInfo<DamagedCase>& i) { return std::string(i.param.name); });
