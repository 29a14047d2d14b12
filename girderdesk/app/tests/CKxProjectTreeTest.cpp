#include "CKxProjectTree.h"

#include <gtest/gtest.h>

#include <string>

TEST(ProjectTree, RootFourGroupsAndTwentyLeaves)
{
    int roots = 0, groups = 0, leaves = 0;
    int previous = -1;
    for (const CKxTreeEntry& e : CKxProjectTree::Entries())
    {
        EXPECT_LE(e.level, previous + 1) << e.text; // each entry follows its parent
        previous = e.level;
        (e.level == 0 ? roots : e.level == 1 ? groups : leaves)++;
        EXPECT_EQ(e.command == 0, e.level < 2) << e.text;
    }
    EXPECT_EQ(roots, 1);
    EXPECT_EQ(groups, 4);
    EXPECT_EQ(leaves, 20);
    EXPECT_EQ(std::wstring(CKxProjectTree::Entries().front().text), L"工程项目");
}

TEST(ProjectTree, LeavesCarryTheirCommands)
{
    auto command = [](const std::wstring& text, int group)
    {
        int g = 0;
        for (const CKxTreeEntry& e : CKxProjectTree::Entries())
        {
            g += e.level == 1;
            if (e.level == 2 && g == group && text == e.text)
                return e.command;
        }
        return 0u;
    };
    EXPECT_EQ(command(L"跨中横隔板", 2), 32862u);
    EXPECT_EQ(command(L"项目信息", 1), 32778u);
    EXPECT_EQ(command(L"基本信息", 3), 32783u);
    EXPECT_EQ(command(L"支座钢筋网", 4), 32861u);
    EXPECT_EQ(CKxProjectTree::Image(0), 0);
    EXPECT_EQ(CKxProjectTree::Image(1), 1);
    EXPECT_EQ(CKxProjectTree::Image(2), 3);
}
