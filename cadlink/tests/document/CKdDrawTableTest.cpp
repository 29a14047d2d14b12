// The table base: titles, the frame's top point, the collected ids and the
// grouping switch copied with the document's settings.
#include "CKdDrawRegularTable.h"
#include "TableTestUtil.h"

#include "Group.h"

using namespace tabletest;

namespace {

class TitledTable : public CKdDrawRegularTable
{
public:
    using CKdDrawTable::DrawTableTitle;
};

void addColumns(CKdDrawRegularTable& table)
{
    table.m_objHeaderArray.Add(CKdRegularTableHeader(L"", L"A", 15.0));
    table.m_objHeaderArray.Add(CKdRegularTableHeader(L"", L"B", 15.0));
}

} // namespace

using DrawTableBase = TableTest;

TEST_F(DrawTableBase, FrameStartsBelowTheTitleBySpacing)
{
    TitledTable table;
    table.InitByDocument(&m_doc);
    CKdObjectIdArray ids;
    table.SetTableTitle(L"表");
    EXPECT_NEAR(table.DrawTableTitle(CKmPoint3d(0, 100, 0)).y, 100.0 - 6.7, 1e-9);
    table.GetEntIdArray(ids);
    EXPECT_EQ(texts(ids).size(), 1u);

    table.SetTableTitle(L"表", L"第二行");
    table.RemoveAllEntArray();
    EXPECT_NEAR(table.DrawTableTitle(CKmPoint3d(0, 0, 0)).y, -10.7, 1e-9);
    table.GetEntIdArray(ids);
    const std::vector<DrawnText> drawn = texts(ids);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].text, CString(L"第二行"));
    // No "1:" scale text with a second line.
    EXPECT_EQ(countText(texts(), L"1:-1"), 0);
}

TEST_F(DrawTableBase, IdsReplaceWhatTheArrayHeldAndClearBetweenDrawings)
{
    CKdDrawRegularTable table;
    table.InitByDocument(&m_doc);
    addColumns(table);
    table.DrawTable(CKmPoint3d(0, 0, 0));
    CKdObjectIdArray first;
    first.Add(CKdObjectId());
    table.GetEntIdArray(first);
    EXPECT_FALSE(first.IsEmpty());
    for (const CKdObjectId& id : first)
        EXPECT_TRUE(id.IsExit());

    table.RemoveAllEntArray();
    table.DrawTable(CKmPoint3d(0, -100, 0));
    CKdObjectIdArray second;
    table.GetEntIdArray(second);
    ASSERT_EQ(second.GetSize(), first.GetSize());
    for (int i = 0; i < second.GetSize(); ++i)
        EXPECT_FALSE(second[i] == first[i]) << i;
}

TEST_F(DrawTableBase, UntitledUngroupedWithoutCopiedSettings)
{
    CKdDrawRegularTable table;
    EXPECT_EQ(table.GetTabeGroup(), 0);
    EXPECT_EQ(table.GetTableTitle(), CString(L"未命名表格"));
    addColumns(table);
    const size_t groups = db().groupIds().size();
    ASSERT_EQ(table.DrawTable(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(db().groupIds().size(), groups);
    EXPECT_TRUE(table.GetGroupName().IsEmpty());
    EXPECT_EQ(countText(texts(), L"未命名表格"), 1);

    // Copied settings bring the document's switch; SetTableGroup after the copy decides.
    CKdDrawRegularTable copied;
    copied.InitByDocument(&m_doc);
    EXPECT_EQ(copied.GetTabeGroup(), 1);
    copied.SetTableGroup(0);
    addColumns(copied);
    copied.DrawTable(CKmPoint3d(0, -50, 0));
    EXPECT_EQ(db().groupIds().size(), groups);
}

TEST_F(DrawTableBase, PresetGroupNameIsUsedAsItStands)
{
    CKdDrawRegularTable table;
    table.InitByDocument(&m_doc);
    table.SetGroupName(L"钢筋表组");
    addColumns(table);
    table.DrawTable(CKmPoint3d(0, 0, 0));
    const CKdObjectId group = CKdDraw::GetGroupId(L"钢筋表组");
    ASSERT_TRUE(group.IsExit());
    CKdObjectIdArray ids;
    table.GetEntIdArray(ids);
    EXPECT_EQ(db().open<cadhost::Group>(group.ConvertTo())->entityIds().size(), static_cast<size_t>(ids.GetSize()));
}
