// A preview generator attached to the sketch window of an input page: it
// keeps the window, draws into the window's database when asked to, and hands
// both on to the generators made from it.
#include "CKxDocument.h"

#include "CKgDatabase.h"
#include "CKgSketchWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class SketchWndDocument : public testing::Test
{
protected:
    void SetUp() override { m_sketch.LinkDatabase(&m_sketchDb, false); }

    std::wstring m_font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase m_sketchDb{m_font.c_str()};
    CKgDatabase m_ownDb{m_font.c_str()};
    CKgSketchWnd m_sketch;
    CKxDocument m_doc;
};

TEST_F(SketchWndDocument, NullWindowIsRefusedAndKept)
{
    m_doc.AttachDatabase(&m_ownDb);
    ASSERT_EQ(m_doc.AttachSketchWnd(&m_sketch, false), CKgEnum::eOk);
    EXPECT_EQ(m_doc.AttachSketchWnd(nullptr, true), CKgEnum::eInvalid);
    EXPECT_EQ(m_doc.SketchWnd(), nullptr);
    EXPECT_EQ(m_doc.Database(), &m_ownDb);
}

TEST_F(SketchWndDocument, TakingTheWindowsDatabaseDrawsIntoIt)
{
    m_doc.AttachDatabase(&m_ownDb);
    ASSERT_EQ(m_doc.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
    EXPECT_EQ(m_doc.SketchWnd(), &m_sketch);
    ASSERT_EQ(m_doc.Database(), &m_sketchDb);
    ASSERT_EQ(m_doc.InitDocumentCondition(), 1);
    ASSERT_EQ(m_doc.CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0)), 1);
    EXPECT_EQ(m_sketchDb.GetEntityCount(), 1);
    EXPECT_EQ(m_ownDb.GetEntityCount(), 0);
}

TEST_F(SketchWndDocument, KeepingItsOwnDatabase)
{
    m_doc.AttachDatabase(&m_ownDb);
    ASSERT_EQ(m_doc.AttachSketchWnd(&m_sketch, false), CKgEnum::eOk);
    EXPECT_EQ(m_doc.SketchWnd(), &m_sketch);
    EXPECT_EQ(m_doc.Database(), &m_ownDb);
}

TEST_F(SketchWndDocument, GeneratorsMadeFromItShareWindowAndDatabase)
{
    ASSERT_EQ(m_doc.AttachSketchWnd(&m_sketch, true), CKgEnum::eOk);
    CKxDocument made;
    made.InitByDocument(&m_doc);
    EXPECT_EQ(made.SketchWnd(), &m_sketch);
    EXPECT_EQ(made.Database(), &m_sketchDb);
}

} // namespace
