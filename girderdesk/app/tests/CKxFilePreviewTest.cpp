#include "CKxFilePreview.h"

#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgEntity.h"
#include "CKmExtents3d.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "DeskTestEnv.h"
#include "MessageSink.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
class FilePreview : public testing::Test
{
protected:
    void SetUp() override { preview.AttachDatabase(&db); }
    CString Write(const char* name, int cells = 1)
    {
        const CString path = CString::FromUtf8((env.folder / name).string());
        CKxProject project;
        project.ParamInit();
        project.m_Contour.m_BoxGriderSection.m_iBoxCount = cells;
        EXPECT_EQ(CKxProjectFile::WriteFile(path, &project), CKxProjectFile::FileOk);
        return path;
    }
    std::multiset<std::wstring> DimensionTexts() const
    {
        std::vector<CKgDimension*> dims(db.GetDimensionCountByAll());
        db.GetDimensionPointerByAll(dims.data(), static_cast<int>(dims.size()));
        std::multiset<std::wstring> texts;
        for (const CKgDimension* d : dims)
            texts.insert(d->DimText() ? d->DimText() : L"");
        return texts;
    }
    std::vector<CKgEntity*> Polylines() const
    {
        std::vector<CKgEntity*> out(db.GetEntityCountByClass(CKgEnum::kPolyline));
        db.GetEntityPointerByClass(CKgEnum::kPolyline, out.data(), static_cast<int>(out.size()));
        return out;
    }

    DeskTestEnv env;
    CRecordingMessageSink sink;
    CScopedMessageSink scoped{sink};
    CKgDatabase db;
    CKxFilePreview preview;
};
} // namespace

TEST_F(FilePreview, DefaultProjectDrawsElevationAndTwoSectionsWithRealValues)
{
    CKxProject project;
    project.ParamInit();
    EXPECT_DOUBLE_EQ(CKxFilePreview::Enlargement(project), (66.0 + 60.0) / 11.75);
    ASSERT_TRUE(preview.OnFileNameChange(Write("default.bxp")));
    EXPECT_TRUE(sink.Messages().empty());

    const std::multiset<std::wstring> texts = DimensionTexts();
    EXPECT_EQ(texts.count(L"66"), 1u);
    EXPECT_EQ(texts.count(L"120"), 1u);
    EXPECT_EQ(texts.count(L"11.75"), 2u); // deck width of both sections
    EXPECT_EQ(texts.count(L"3"), 1u);     // mid-span depth
    EXPECT_EQ(texts.count(L"7.2"), 1u);   // pier-top depth
    EXPECT_EQ(texts.size(), 8u);

    // The sections are enlarged: their outline is as wide as 11.75 k.
    const std::vector<CKgEntity*> polylines = Polylines();
    ASSERT_EQ(polylines.size(), 4u); // outline and one cell, twice
    CKmExtents3d box;                // the widest: an outline
    for (const CKgEntity* polyline : polylines)
    {
        CKmExtents3d extents;
        ASSERT_EQ(polyline->GetGeomExtents(extents), CKgEnum::eOk);
        if (extents.MaxPoint().x - extents.MinPoint().x > box.MaxPoint().x - box.MinPoint().x)
            box = extents;
    }
    EXPECT_NEAR(box.MaxPoint().x - box.MinPoint().x, 66.0 + 60.0, 1e-6);
    EXPECT_NEAR(box.MinPoint().x, -(66.0 + 60.0) / 2.0, 1e-6); // the crown of the two-sided slope on x = 0

    // Elevation: 2 + (1 + 6 + 1) * 2 + 3 lines.
    EXPECT_EQ(db.GetEntityCountByClass(CKgEnum::kLine), 21);
}

TEST_F(FilePreview, OnePolylinePerCell)
{
    ASSERT_TRUE(preview.OnFileNameChange(Write("three.bxp", 3)));
    EXPECT_EQ(Polylines().size(), 2u + 2u * 3u);
}

TEST_F(FilePreview, TheSamePathTwiceDrawsOnce)
{
    const CString path = Write("twice.bxp");
    ASSERT_TRUE(preview.OnFileNameChange(path));
    const int entities = db.GetEntityCount();
    db.AppendLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 1, 0)); // marks the drawing
    EXPECT_FALSE(preview.OnFileNameChange(path));
    EXPECT_EQ(db.GetEntityCount(), entities + 1);
}

TEST_F(FilePreview, AnyLetterCaseOfBxpIsPreviewedOtherFilesClear)
{
    const std::filesystem::path lower = env.folder / "upper.bxp";
    Write("upper.bxp");
    std::filesystem::rename(lower, env.folder / "UPPER.BXP");
    ASSERT_TRUE(preview.OnFileNameChange(CString::FromUtf8((env.folder / "UPPER.BXP").string())));
    EXPECT_GT(db.GetEntityCount(), 0);
    ASSERT_TRUE(preview.OnFileNameChange(CString::FromUtf8(env.folder.path().string())));
    EXPECT_EQ(db.GetEntityCount(), 0);
}

// A file the preview cannot read opens no message box (selecting it in the
// file dialog is not opening it): the preview says that it cannot show the
// file, and why.
TEST_F(FilePreview, RefusedFilesShowNoMessageButSayWhyInThePreview)
{
    const CString path = Write("newer.bxp");
    std::string bytes = ReadFileBytes(path.ToUtf8());
    bytes[0] = 7;
    WriteFileBytes(path.ToUtf8(), bytes);
    const CString partNewer = Write("part_newer.bxp");
    bytes = ReadFileBytes(partNewer.ToUtf8());
    bytes[4] = 99;
    WriteFileBytes(partNewer.ToUtf8(), bytes);
    const CString damaged = Write("damaged.bxp");
    bytes = ReadFileBytes(damaged.ToUtf8());
    WriteFileBytes(damaged.ToUtf8(), bytes.substr(0, 40));
    const CString random = CString::FromUtf8((env.folder / "random.bxp").string());
    WriteFileBytes(random.ToUtf8(), std::string("\x8e\x1f\xa4\x70\x02\x9c\xd1\x33garbage", 15));

    const struct
    {
        CString path;
        const wchar_t* why;
    } refused[] = {{path, L"数据文件版本高于系统所支持的最高版本，请升级本软件！"},
                   {partNewer, L"数据文件版本高于系统所支持的最高版本，请升级本软件！"},
                   {damaged, L"数据文件已损坏或不完整，无法读取"},
                   {random, L"该文件不是项目数据文件"}};
    for (const auto& file : refused)
    {
        ASSERT_TRUE(preview.OnFileNameChange(file.path));
        EXPECT_EQ(preview.FailureText(), CString(L"无法预览该文件：") + file.why) << file.path.ToUtf8();
        EXPECT_EQ(db.GetEntityCount(), 0);
    }
    ASSERT_TRUE(preview.OnFileNameChange(CString::FromUtf8((env.folder / "missing.bxp").string())));
    EXPECT_TRUE(preview.FailureText().IsEmpty());
    EXPECT_EQ(db.GetEntityCount(), 0);
    EXPECT_TRUE(sink.Messages().empty()) << sink.Messages()[0].text.ToUtf8();
}

TEST_F(FilePreview, WithoutWindowOnlyThePathIsRemembered)
{
    CKxFilePreview bare;
    const CString path = Write("bare.bxp");
    EXPECT_FALSE(bare.OnFileNameChange(path));
    EXPECT_EQ(bare.LastPath(), path);
}
