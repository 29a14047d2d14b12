#include "CKgDatabase.h"
#include "CKgFontRecord.h"
#include "CKgShxFileReader.h"
#include "CKmArc.h"
#include "CKmLine3d.h"
#include "CKmPolyline.h"
#include "PlatformException.h"
#include "ShxWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace
{
std::vector<ShxShape> TwoShapes()
{
    return {{65, {0, 0x10, 0}}, {90, {0, 0x14, 0x10, 0}}};
}

// Owns the curves a GeometryCmd call appended.
struct Curves
{
    CPtrArray items;
    ~Curves()
    {
        for (int i = 0; i < items.GetSize(); ++i)
            delete static_cast<CKmCurve*>(items[i]);
    }
    const CKmCurve* At(int i) const { return static_cast<const CKmCurve*>(items[i]); }
};
}  // namespace

TEST(CKgShxFileReader, ShapesFileAppendsAfterExistingCodes)
{
    const std::string path = WriteTestFile("two.shx", MakeShapesFile(TwoShapes()));
    CKgFontRecord record;
    CKgFontCode existing;
    existing.m_code = 1;
    record.AppendCode(existing);
    ASSERT_TRUE(CKgDatabase::LoadFont(CString(path.c_str()), &record));
    ASSERT_EQ(record.GetSize(), 3);
    EXPECT_EQ(record.GetIndexCode(1)->m_code, 65);
    EXPECT_EQ(record.GetIndexCode(1)->m_length, 3);
    EXPECT_EQ(record.GetIndexCode(2)->m_code, 90);
    EXPECT_EQ(record.GetIndexCode(2)->m_data, (std::vector<unsigned char>{0, 0x14, 0x10, 0}));
    EXPECT_EQ(record.GetCodeCode(90), record.GetIndexCode(2));
    EXPECT_EQ(record.GetCodeCode(91), nullptr);
    EXPECT_THROW(record.GetIndexCode(record.GetSize()), CInvalidArgException);
}

TEST(CKgShxFileReader, BigfontCodesGoThroughTheCodePage)
{
    // 0xB0A1 is 啊 in GBK; stored trail byte first.
    const std::string path = WriteTestFile("big.shx", MakeBigfontFile({{0xB0A1, {0, 0x10, 0}}, {0x0041, {0, 0x20}}}));
    CKgFontRecord record;
    ASSERT_TRUE(CKgDatabase::LoadFont(CString(path.c_str()), &record));
    ASSERT_EQ(record.GetSize(), 2);
    EXPECT_EQ(record.GetIndexCode(0)->m_code, 0x554A);
    EXPECT_EQ(record.GetIndexCode(1)->m_code, 0x41);
}

struct RefusedFileCase
{
    const char* name;
    std::vector<unsigned char> bytes;
};

class RefusedFile : public testing::TestWithParam<RefusedFileCase>
{
};

TEST_P(RefusedFile, LeavesTheRecordAsItWas)
{
    const std::string path = WriteTestFile(std::string(GetParam().name) + ".shx", GetParam().bytes);
    CKgFontRecord record;
    CKgFontCode existing;
    existing.m_code = 7;
    record.AppendCode(existing);
    EXPECT_FALSE(CKgDatabase::LoadFont(CString(path.c_str()), &record));
    EXPECT_EQ(record.GetSize(), 1);
}

std::vector<unsigned char> WithByte(std::vector<unsigned char> v, size_t i, unsigned char b)
{
    v[i] = b;
    return v;
}

std::vector<unsigned char> LongMark()
{
    std::string s = "AutoCAD-86 " + std::string(300, 'x') + "shapes\r\n\x1a";
    return std::vector<unsigned char>(s.begin(), s.end());
}

std::vector<unsigned char> Truncated(size_t keep)
{
    auto v = MakeShapesFile(TwoShapes());
    v.resize(v.size() - keep);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    ShxFiles, RefusedFile,
    testing::Values(RefusedFileCase{"WrongHeader", WithByte(MakeShapesFile(TwoShapes()), 3, 'x')},
                    RefusedFileCase{"UnifontMark", MakeShapesFile(TwoShapes(), "unifont 1.0")},
                    RefusedFileCase{"MarkWithoutKind", MakeShapesFile(TwoShapes(), "fonts 1.0")},
                    RefusedFileCase{"MarkWithoutEnd", LongMark()},
                    RefusedFileCase{"DefinitionCutShort", Truncated(1)},
                    RefusedFileCase{"IndexCutShort", Truncated(9)},
                    RefusedFileCase{"BigfontOffsetPastEnd",
                                    WithByte(MakeBigfontFile({{0x41, {0, 0x10}}}), 38, 0x7F)},
                    RefusedFileCase{"Empty", {}}),
    [](const testing::TestParamInfo<RefusedFileCase>& i) { return std::string(i.param.name); });

TEST(CKgShxFileReader, MarkNamingBothKindsReadsAsShapes)
{
    const std::string path = WriteTestFile("both.shx", MakeShapesFile(TwoShapes(), "bigfont shapes"));
    CKgFontRecord record;
    CKgShxFileReader reader;
    EXPECT_TRUE(reader.Read(CString(path.c_str()), &record));
    EXPECT_EQ(reader.Kind(), CKgShxFileReader::KindShapes);
}

TEST(CKgShxFileReader, CountZeroAppendsNothingAndSucceeds)
{
    const std::string path = WriteTestFile("none.shx", MakeShapesFile({}));
    CKgFontRecord record;
    EXPECT_TRUE(CKgDatabase::LoadFont(CString(path.c_str()), &record));
    EXPECT_EQ(record.GetSize(), 0);
    EXPECT_FALSE(CKgDatabase::LoadFont(CString(path.c_str()), static_cast<CKgFontRecord*>(nullptr)));
}

// Every cut and every flipped byte of a small font either reads or is
// refused whole; the shapes read are then run without harm.
TEST(CKgShxFileReader, FuzzedFilesNeverHarm)
{
    const std::vector<unsigned char> good = MakeShapesFile(
        {{65, {0, 0x10, 8, 3, 4, 9, 1, 1, 0, 0, 10, 2, 0x22, 5, 6, 3, 0, 0}}, {66, {0, 0x44, 0x1c, 0}}});
    std::mt19937 rng(12345);
    auto check = [](const std::vector<unsigned char>& bytes, const std::string& name) {
        const std::string path = WriteTestFile(name, bytes);
        CKgFontRecord record;
        const bool ok = CKgDatabase::LoadFont(CString(path.c_str()), &record);
        if (!ok)
        {
            EXPECT_EQ(record.GetSize(), 0);
        }
        Curves out;
        EXPECT_EQ(record.GeometryCmd(out.items, CString(L"ABAB")), CKgEnum::eOk);
    };
    for (size_t keep = 0; keep < good.size(); ++keep)
        check(std::vector<unsigned char>(good.begin(), good.begin() + static_cast<long>(keep)), "cut.shx");
    for (size_t i = 0; i < good.size(); ++i)
        for (int k = 0; k < 4; ++k)
        {
            std::vector<unsigned char> v = good;
            v[i] = static_cast<unsigned char>(rng());
            check(v, "flip.shx");
        }
}

TEST(CKgFontRecord, CopiesOwnTheirBytes)
{
    CKgFontRecord a;
    CKgFontCode c;
    c.m_code = 65;
    c.m_length = 2;
    c.m_data = {0, 0x10};
    a.AppendCode(c);
    {
        CKgFontRecord b(a);
        b.GetIndexCode(0)->m_data[1] = 0x20;
    }
    EXPECT_EQ(a.GetIndexCode(0)->m_data[1], 0x10);
    a = a;
    EXPECT_EQ(a.GetSize(), 1);
}

struct ShapeCase
{
    const char* name;
    std::vector<unsigned char> bytes;
    int lines;
    int polylines;
    int arcs;
    CKmPoint3d pen;  // where the shape leaves the pen, from (0, 0)
};

class ShapeCode : public testing::TestWithParam<ShapeCase>
{
};

TEST_P(ShapeCode, CurvesAndPen)
{
    CKgFontCode code;
    code.m_data = GetParam().bytes;
    code.m_length = static_cast<std::uint16_t>(code.m_data.size());
    Curves out;
    CKmPoint3d pen;
    ASSERT_TRUE(code.GeometryCmd(out.items, pen));
    int lines = 0, polys = 0, arcs = 0;
    for (int i = 0; i < out.items.GetSize(); ++i)
    {
        const CKmCurve::Class c = out.At(i)->GetCurveClass();
        lines += c == CKmCurve::ClassLine;
        polys += c == CKmCurve::ClassPolyline;
        arcs += c == CKmCurve::ClassArc;
    }
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(polys, GetParam().polylines);
    EXPECT_EQ(arcs, GetParam().arcs);
    EXPECT_NEAR(pen.x, GetParam().pen.x, 1e-9);
    EXPECT_NEAR(pen.y, GetParam().pen.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Interpreter, ShapeCode,
    testing::Values(ShapeCase{"OneVectorEast", {0, 0x10, 0}, 1, 0, 0, CKmPoint3d(2, 0, 0)},
                    ShapeCase{"DivideThenMultiplyScales", {0, 3, 2, 4, 3, 0x10}, 1, 0, 0, CKmPoint3d(3, 0, 0)},
                    ShapeCase{"PenUpMovesWithoutDrawing", {0, 2, 0x10}, 0, 0, 0, CKmPoint3d(2, 0, 0)},
                    ShapeCase{"SkipPassesDisplacement", {0, 14, 8, 5, 5}, 0, 0, 0, CKmPoint3d()},
                    ShapeCase{"SkipSurvivesPenUp", {0, 14, 2, 0x10}, 0, 0, 0, CKmPoint3d()},
                    ShapeCase{"PolylineOfThreeVertices", {0, 9, 1, 0, 0, 1, 0, 0}, 0, 1, 0, CKmPoint3d(2, 2, 0)},
                    ShapeCase{"PolylinePenUpMovesOnly", {0, 2, 9, 1, 0, 0, 1, 0, 0}, 0, 0, 0, CKmPoint3d(2, 2, 0)},
                    ShapeCase{"OctantArc", {0, 10, 1, 0x22}, 0, 0, 1, CKmPoint3d(-2, -2, 0)},
                    ShapeCase{"PushPopRestoresPen", {0, 5, 0x10, 6, 0x14}, 2, 0, 0, CKmPoint3d(0, 2, 0)},
                    ShapeCase{"DivideByZeroIsPassedOver", {0, 3, 0, 0x10}, 1, 0, 0, CKmPoint3d(2, 0, 0)},
                    ShapeCase{"PopOfEmptyStackIsPassedOver", {0, 6, 6, 0x10}, 1, 0, 0, CKmPoint3d(2, 0, 0)},
                    ShapeCase{"OperandCutOffEndsTheShape", {0, 0x10, 8, 5}, 1, 0, 0, CKmPoint3d(2, 0, 0)},
                    ShapeCase{"SubshapeIsPassedOver", {0, 7, 0x10, 0x10}, 1, 0, 0, CKmPoint3d(2, 0, 0)}),
    [](const testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.name); });

TEST(CKgFontCode, DeepPushesStayOnTheStack)
{
    CKgFontCode code;
    code.m_data.assign(1, 0);
    code.m_data.insert(code.m_data.end(), 150, 5);
    code.m_data.insert(code.m_data.end(), 150, 6);
    code.m_data.push_back(0x10);
    code.m_length = static_cast<std::uint16_t>(code.m_data.size());
    Curves out;
    CKmPoint3d pen;
    EXPECT_TRUE(code.GeometryCmd(out.items, pen));
    EXPECT_NEAR(pen.x, 2.0, 1e-12);
}

TEST(CKgFontCode, NoDataReportsFalse)
{
    CKgFontCode code;
    Curves out;
    CKmPoint3d pen(1, 1, 0);
    EXPECT_FALSE(code.GeometryCmd(out.items, pen));
    EXPECT_EQ(pen, CKmPoint3d(1, 1, 0));
}

TEST(CKgFontRecord, TextLayoutAdvancesAndFallsBackToQuestionMark)
{
    CKgFontRecord font;
    CKgFontCode a;
    a.m_code = 'A';
    a.m_data = {0, 0x50};  // one stroke east, pen +10
    a.m_length = 2;
    font.AppendCode(a);
    Curves out;
    font.GeometryCmd(out.items, CString(L"AA"));
    ASSERT_EQ(out.items.GetSize(), 2);
    EXPECT_EQ(static_cast<const CKmLine3d*>(out.At(1))->m_ptStart, CKmPoint3d(10, 0, 0));
    Curves none;
    font.GeometryCmd(none.items, CString(L"B"));
    EXPECT_EQ(none.items.GetSize(), 0);
    CKgFontCode q = a;
    q.m_code = '?';
    font.AppendCode(q);
    Curves fallback;
    font.GeometryCmd(fallback.items, CString(L"B"));
    EXPECT_EQ(fallback.items.GetSize(), 1);
}
