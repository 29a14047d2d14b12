// Title-block frames attached from a drawing file, and the page-layout
// operators that arrange charts on paper-space layouts.
#include "DocumentTestUtil.h"

#include "CKmExtents3d.h"
#include "CKmScale3d.h"

#include "BlockReference.h"
#include "SymbolRecords.h"

#include <filesystem>

using namespace doctest;

namespace {

const std::filesystem::path kInstallation = BOXGIRDER_INSTALLATION_DIR;

CString FramePath()
{
    return CString((kInstallation / "Support" / "TK.dxf").string());
}

class Frame : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        SetUpDocument();
    }
    std::vector<const cadhost::BlockReference*> References(const wchar_t* block) const
    {
        std::vector<const cadhost::BlockReference*> found;
        const cadhost::ObjectId id = db().blocks().getAt(block);
        for (cadhost::ObjectId e : db().entityIds(db().modelSpaceId()))
        {
            const auto* ref = db().open<cadhost::BlockReference>(e);
            if (ref && ref->blockId() == id && !id.isNull())
                found.push_back(ref);
        }
        return found;
    }
    int Occurrences(const CString& text, const CString& part) const
    {
        int n = 0;
        for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1))
            ++n;
        return n;
    }
};

// Two sheets: two references to the one attached title block.
TEST_F(Frame, TwoSheetsShareOneTitleBlock)
{
    CKdObjectId first;
    CKdObjectId second;
    ASSERT_EQ(m_doc.LoadFrame(CKmPoint3d(0, 0, 0), CKmScale3d(1, 1, 1), FramePath(), L"TK", 0.0, &first), 1)
        << printed().ToUtf8();
    ASSERT_EQ(m_doc.LoadFrame(CKmPoint3d(500, 0, 0), CKmScale3d(1, 1, 1), FramePath(), L"TK", 0.0, &second), 1)
        << printed().ToUtf8();
    const auto refs = References(L"TK");
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[1]->position().x, 500.0);
    EXPECT_EQ(TestDocument::s_ptFrameInsert, CKmPoint3d(500, 0, 0));
    EXPECT_FALSE(db().entityIds(db().blocks().getAt(L"TK")).empty()) << "the frame drawing's content";
    EXPECT_TRUE(printed().IsEmpty());
}

// A project written on Windows names the frame with backslashes and ".dwg".
TEST_F(Frame, WindowsPathOfADwgFindsTheDxf)
{
    CString path((kInstallation / "Support").string());
    path += L"\\TK.dwg";
    EXPECT_EQ(m_doc.LoadFrame(CKmPoint3d(0, 0, 0), CKmScale3d(1, 1, 1), path, L"TK", 0.0, nullptr), 1)
        << printed().ToUtf8();
    EXPECT_EQ(References(L"TK").size(), 1u);
}

// A missing title block is reported once per command, not silently skipped.
TEST_F(Frame, MissingFileIsReportedOncePerCommand)
{
    const CString missing((kInstallation / "Support" / "NoSuchFrame.dxf").string());
    EXPECT_EQ(m_doc.LoadFrame(CKmPoint3d(0, 0, 0), CKmScale3d(1, 1, 1), missing, L"TK", 0.0, nullptr), 0);
    EXPECT_EQ(m_doc.LoadFrame(CKmPoint3d(500, 0, 0), CKmScale3d(1, 1, 1), missing, L"TK", 0.0, nullptr), 0);
    EXPECT_EQ(Occurrences(printed(), L"NoSuchFrame.dxf"), 1) << printed().ToUtf8();
    EXPECT_EQ(TestDocument::s_ptFrameInsert, CKmPoint3d(500, 0, 0));
    EXPECT_TRUE(References(L"TK").empty());

    TestDocument next;
    next.InitDocumentCondition(0, CKdEnum::UnitCM);
    next.LoadFrame(CKmPoint3d(0, 0, 0), CKmScale3d(1, 1, 1), missing, L"TK", 0.0, nullptr);
    EXPECT_EQ(Occurrences(printed(), L"NoSuchFrame.dxf"), 2) << "the next command reports it again";
}

TEST_F(Frame, EmptyPathIsReported)
{
    EXPECT_EQ(m_doc.LoadFrame(CKmPoint3d(0, 0, 0), CKmScale3d(1, 1, 1), L"", L"TK", 0.0, nullptr), 0);
    EXPECT_FALSE(printed().IsEmpty());
}

TEST_F(Frame, ExtendModeOneAttachesLikeLoadFrame)
{
    CKdObjectId id;
    EXPECT_EQ(m_doc.LoadFrameExtend(CKmPoint3d(0, 0, 0), CKmScale3d(1, 1, 1), FramePath(), L"TK", 1, 0.0, &id), 1);
    EXPECT_EQ(References(L"TK").size(), 1u);
    EXPECT_FALSE(id.IsNull());
}

// A block of a frame file, copied into the drawing under its own name and
// inserted as a reference (mode 0) or a multiple insert (mode 2).
TEST_F(Frame, ExtendInsertsANamedBlockOfTheFile)
{
    // A frame file holding the block "FRAMEA".
    const std::filesystem::path file = drawtest::outputFolder().parent_path() / "frame_with_block.dxf";
    {
        cadhost::host().newDrawing();
        CKdObjectId block;
        ASSERT_EQ(CKdDraw::CreateNewBlock(L"FRAMEA", CKmPoint3d(0, 0, 0), L"", &block), 1);
        CKdEntAppend append;
        append.m_idBlock = block;
        CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(420, 297, 0), static_cast<CKdObjectId*>(nullptr),
                               &append);
        ASSERT_EQ(db().saveAs(file), cadhost::DbStatus::Ok);
        cadhost::host().newDrawing();
    }
    const CString path(file.string());
    CKdObjectId single;
    EXPECT_EQ(m_doc.LoadFrameExtend(CKmPoint3d(10, 20, 0), CKmScale3d(2, 2, 2), path, L"FRAMEA", 0, 0.5, &single),
              1);
    ASSERT_FALSE(single.IsNull());
    const auto* ref = open<cadhost::BlockReference>(single);
    EXPECT_EQ(ref->blockId(), db().blocks().getAt(L"FRAMEA"));
    EXPECT_EQ(ref->scaleFactors().x, 1.0) << "scale and rotation are not used";
    EXPECT_EQ(ref->rotation(), 0.0);

    CKdObjectId multiple;
    EXPECT_EQ(m_doc.LoadFrameExtend(CKmPoint3d(500, 0, 0), CKmScale3d(1, 1, 1), path, L"FRAMEA", 2, 0.0, &multiple),
              1);
    EXPECT_EQ(count(cadhost::ObjectType::MInsertBlock), 1);
    EXPECT_EQ(TestDocument::s_ptFrameInsert, CKmPoint3d(500, 0, 0));

    EXPECT_EQ(m_doc.LoadFrameExtend(CKmPoint3d(0, 0, 0), CKmScale3d(1, 1, 1), path, L"NOBLOCK", 0, 0.0, nullptr), 0);
}

// A name beginning with "*": the drawing's block equal to the file's block;
// the first time the file comes in whole and its own references are erased.
TEST_F(Frame, ExtendFindsAnAnonymousBlockByContent)
{
    const std::filesystem::path file = drawtest::outputFolder().parent_path() / "frame_anonymous.dxf";
    CString name;
    {
        cadhost::host().newDrawing();
        const CKdObjectId block(db().addBlock(L"*U"));
        ASSERT_FALSE(block.IsNull());
        name = CKdDraw::GetBlockName(block);
        CKdEntAppend append;
        append.m_idBlock = block;
        CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(385, 277, 0), static_cast<CKdObjectId*>(nullptr),
                               &append);
        CKdDraw::CreateEntReference(block, CKmPoint3d(0, 0, 0), 1.0, 0.0, 0, static_cast<CKdObjectId*>(nullptr));
        ASSERT_EQ(db().saveAs(file), cadhost::DbStatus::Ok);
        cadhost::host().newDrawing();
    }
    const CString path(file.string());
    CKdObjectId first;
    ASSERT_EQ(m_doc.LoadFrameExtend(CKmPoint3d(100, 0, 0), CKmScale3d(1, 1, 1), path, name, 0, 0.0, &first), 1)
        << printed().ToUtf8();
    CKdObjectId second;
    ASSERT_EQ(m_doc.LoadFrameExtend(CKmPoint3d(600, 0, 0), CKmScale3d(1, 1, 1), path, name, 0, 0.0, &second), 1);
    EXPECT_EQ(count(cadhost::ObjectType::BlockReference), 2) << "the file's own reference is erased";
    EXPECT_EQ(open<cadhost::BlockReference>(first)->blockId(), open<cadhost::BlockReference>(second)->blockId());
}

class PageLayout : public DocumentTest
{
protected:
    void TearDown() override
    {
        // The layout state is class-wide: leave it as the library starts.
        CKdDocument::SetLayoutOperatorType(0);
        CKdDocument::SetLayoutOperatorFrameSep(0.0, 0.0);
        CKdDocument::SetUserPickInsert(CKmPoint3d(1000, 0, 0));
        DocumentTest::TearDown();
    }
    int PaperLayouts() const { return static_cast<int>(db().layoutIds().size()) - 1; }
};

// One layout per task: pages step right by the frame separation, groups down.
TEST_F(PageLayout, TaskLayoutPlacesPagesBySeparation)
{
    CKdDocument::SetLayoutOperatorType(2);
    CKdDocument::SetLayoutOperatorFrameSep(500.0, 400.0);
    EXPECT_EQ(CKdDocument::LayoutOperatorType(), 2);
    EXPECT_EQ(CKdDocument::LayoutOperatorFrameXSep(), 500.0);
    EXPECT_EQ(CKdDocument::LayoutOperatorFrameYSep(), 400.0);
    const int before = PaperLayouts();
    EXPECT_EQ(CKdDocument::LayoutOperatorBeginTask(L"任务一"), 1);
    EXPECT_EQ(PaperLayouts(), before + 1);
    EXPECT_EQ(CKdDocument::LayoutOperatorBeginGroup(L""), 1);
    EXPECT_EQ(CKdDocument::LayoutOperatorBeginPage(L"", CKmPoint3d(0, 0, 0), L""), 1);
    EXPECT_EQ(CKdDocument::LayoutOperatorBeginPage(L"", CKmPoint3d(0, -500, 0), L""), 1);
    EXPECT_EQ(PaperLayouts(), before + 1);
    const CKmPoint3d lowerLeft = CKdDraw::GetCurrentLayoutLBPt();
    const CKmPoint3d frame = m_doc.GetCurrentLayoutFramePt();
    EXPECT_DOUBLE_EQ(frame.x, lowerLeft.x + 500.0);
    EXPECT_DOUBLE_EQ(frame.y, lowerLeft.y);
    EXPECT_EQ(m_doc.GetLayoutFrameOffset(), CKmVector3d(0, 0, 0));
    EXPECT_EQ(CKdDocument::LayoutOperatorEndPage(), 1);
    EXPECT_EQ(CKdDocument::LayoutOperatorEndGroup(), 1);
    EXPECT_EQ(CKdDocument::LayoutOperatorEndTask(), 1);
}

TEST_F(PageLayout, PageLayoutMakesOneLayoutPerPage)
{
    CKdDocument::SetLayoutOperatorType(0);
    const int before = PaperLayouts();
    CKdDocument::LayoutOperatorBeginPage(L"", CKmPoint3d(0, 0, 0), L"第1页");
    CKdDocument::LayoutOperatorBeginPage(L"", CKmPoint3d(500, 0, 0), L"第2页");
    EXPECT_EQ(PaperLayouts(), before + 2);
    EXPECT_FALSE(db().layoutId(L"第2页").isNull());
    EXPECT_EQ(m_doc.GetCurrentLayoutFramePt(), CKdDraw::GetCurrentLayoutLBPt()) << "the page index stays 0";
}

// A chart drawn between begin and end is moved onto the arrangement origin.
TEST_F(PageLayout, ChartIsArranged)
{
    SetUpDocument();
    CKdDocument::SetUserPickInsert(CKmPoint3d(2000, 0, 0));
    CKdDocument::LayoutOperatorBeginPage(L"", CKmPoint3d(0, 0, 0), L"图表");
    CKdDocument::LayoutOperatorBeginChart(1.0);
    CKdObjectId line;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), &line);
    CKdDocument::LayoutOperatorEndChart();
    CKmExtents3d box;
    CKdDraw::GetEntityGeomExtents(line, box);
    EXPECT_DOUBLE_EQ(box.MinPoint().x, 2000.0);
    CKdDocument::LayoutOperatorEndChart();
    EXPECT_NE(printed().Find(L"（003）"), -1) << "arranging without a chart";
}

} // namespace
