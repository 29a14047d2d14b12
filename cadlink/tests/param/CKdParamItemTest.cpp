#include "CKdParamItem.h"

#include "CArray.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct ListCase
{
    const char* name;
    const wchar_t* list;
    std::vector<std::wstring> pieces;
};

class ListSplit : public testing::TestWithParam<ListCase>
{
};

TEST_P(ListSplit, GivesPieces)
{
    const ListCase& c = GetParam();
    CStringArray out;
    out.Add(L"stale");
    ASSERT_EQ(CKdParamItem::GetListString(out, c.list), static_cast<int>(c.pieces.size()));
    ASSERT_EQ(out.GetSize(), static_cast<int>(c.pieces.size()));
    for (int i = 0; i < out.GetSize(); ++i)
        EXPECT_EQ(out[i], CString(c.pieces[static_cast<size_t>(i)]));
}

INSTANTIATE_TEST_SUITE_P(
    ParamItem, ListSplit,
    testing::Values(ListCase{"Empty", L"", {}},
                    ListCase{"TwoChoices", L"无|有", {L"无", L"有"}},
                    ListCase{"EmptyMiddle", L"a||b", {L"a", L"", L"b"}},
                    ListCase{"EmptyLast", L"a|", {L"a", L""}},
                    ListCase{"Single", L"continuous", {L"continuous"}}),
    RowName());

TEST(ParamItem, IndexFromList)
{
    EXPECT_EQ(CKdParamItem::GetIndexFromList(L"有", L"无|有"), 1);
    EXPECT_EQ(CKdParamItem::GetIndexFromList(L"无", L"无|有"), 0);
    EXPECT_EQ(CKdParamItem::GetIndexFromList(L"是", L"无|有"), -1);
    EXPECT_EQ(CKdParamItem::GetIndexFromList(L"", L""), -1);
    EXPECT_EQ(CKdParamItem::GetIndexFromList(L"Dashed", L"continuous|dashed"), -1) << "case-sensitive";
}

struct SaveCase
{
    const char* name;
    CKdParamItem::Type type;
    const wchar_t* range;
    const wchar_t* text;
    double expectReal;
    int expectInt;
    int expectResult;
};

class SaveValue : public testing::TestWithParam<SaveCase>
{
};

TEST_P(SaveValue, ConvertsText)
{
    const SaveCase& c = GetParam();
    double real = -99.0;
    int integer = -99;
    void* value = c.type == CKdParamItem::TypeReal ? static_cast<void*>(&real) : static_cast<void*>(&integer);
    CKdParamItem root;
    CKdParamItem* item = root.AddItem(L"x", L"", c.type, value, c.range);
    EXPECT_EQ(item->SaveValue(c.text), c.expectResult);
    if (c.type == CKdParamItem::TypeReal)
        EXPECT_DOUBLE_EQ(real, c.expectReal);
    else
        EXPECT_EQ(integer, c.expectInt);
}

INSTANTIATE_TEST_SUITE_P(
    ParamItem, SaveValue,
    testing::Values(
        SaveCase{"RealWithoutNumber", CKdParamItem::TypeReal, L"(0,1000]", L"abc", 0.0, 0, 1},
        SaveCase{"RealLeadingNumber", CKdParamItem::TypeReal, L"(0,1000]", L"12.5mm", 12.5, 0, 1},
        SaveCase{"RealOutsideRangeKept", CKdParamItem::TypeReal, L"(0,1000]", L"5000", 5000.0, 0, 1},
        SaveCase{"RealBlanksAndSign", CKdParamItem::TypeReal, L"", L"  -0.25", -0.25, 0, 1},
        SaveCase{"RealLeadingPoint", CKdParamItem::TypeReal, L"", L".5", 0.5, 0, 1},
        SaveCase{"IntegerLeadingNumber", CKdParamItem::TypeInteger, L"", L"42x", 0.0, 42, 1},
        SaveCase{"IntegerNone", CKdParamItem::TypeInteger, L"", L"x42", 0.0, 0, 1},
        SaveCase{"IntegerSaturates", CKdParamItem::TypeInteger, L"", L"99999999999", 0.0, 2147483647, 1},
        SaveCase{"ListChoice", CKdParamItem::TypeList, L"无|有", L"有", 0.0, 1, 1},
        SaveCase{"ListUnknownKeepsValue", CKdParamItem::TypeList, L"无|有", L"也许", 0.0, -99, 0},
        SaveCase{"GroupWritesNothing", CKdParamItem::TypeGroup, L"", L"7", 0.0, -99, 1}),
    RowName());

TEST(ParamItem, SaveValueCopiesText)
{
    CString text = L"old";
    CKdParamItem item(L"图层线形", L"", CKdParamItem::TypeText, &text, L"continuous|center|dashed|${*}");
    EXPECT_EQ(item.SaveValue(L"HIDDEN2"), 1);
    EXPECT_EQ(text, L"HIDDEN2");
}

TEST(ParamItem, ConstructorsSetFields)
{
    CKdParamItem root;
    EXPECT_EQ(root.m_Type, CKdParamItem::TypeNone);
    EXPECT_EQ(root.m_nFlag, 1);
    EXPECT_EQ(root.m_nShowMode, 0);
    EXPECT_EQ(root.m_pValue, nullptr);

    CKdParamItem* group = root.AddGroup(L"钢筋符号", L"说明", 1);
    EXPECT_EQ(group->m_Type, CKdParamItem::TypeGroup);
    EXPECT_EQ(group->m_nShowMode, 1);
    EXPECT_EQ(group->m_strDescription, L"说明");
    EXPECT_EQ(group->m_pValue, nullptr);

    int value = 0;
    CKdParamItem* item = group->AddItem(L"a", L"b", CKdParamItem::TypeList, &value, L"无|有");
    EXPECT_EQ(item->m_nFlag, 1);
    EXPECT_EQ(item->m_nShowMode, 0);
    EXPECT_EQ(item->m_pValue, &value);
}

TEST(ParamItem, IndexOutsideChildrenIsNull)
{
    CKdParamItem root;
    root.AddGroup(L"a", L"", 0);
    root.AddGroup(L"b", L"", 0);
    EXPECT_EQ(root.ItemIndex(-1), nullptr);
    EXPECT_EQ(root.ItemIndex(root.GetItemCount()), nullptr);
    EXPECT_EQ(root.ItemIndex(1)->m_strName, L"b");
}

TEST(ParamItem, FreeThenRebuild)
{
    CKdParamItem root;
    root.m_strName = L"根";
    root.AddGroup(L"a", L"", 0)->AddGroup(L"a1", L"", 0);
    root.AddGroup(L"b", L"", 0);
    root.Free();
    EXPECT_EQ(root.GetItemCount(), 0);
    EXPECT_EQ(root.m_strName, L"根");
    root.AddGroup(L"c", L"", 0);
    ASSERT_EQ(root.GetItemCount(), 1);
    EXPECT_EQ(root.ItemIndex(0)->m_strName, L"c");
}
}
