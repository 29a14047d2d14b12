#include "CommandStack.h"

#include <gtest/gtest.h>

using namespace cadhost;

namespace {
int g_calls = 0;
void first() { g_calls += 1; }
void second() { g_calls += 10; }
} // namespace

TEST(CommandStack, FindsByGlobalOrLocalNameInAnyCase)
{
    CommandStack stack;
    ASSERT_TRUE(stack.addCommand(L"KNBOXPLOT", L"KDRF_DM1", L"DM1", kCmdTransparent, first));
    ASSERT_NE(stack.lookup(L"dm1"), nullptr);
    ASSERT_NE(stack.lookup(L"Kdrf_Dm1"), nullptr);
    EXPECT_NE(stack.lookup(L"_KDRF_DM1"), nullptr);
    EXPECT_EQ(stack.lookup(L"_DM1"), nullptr);  // "_" asks for the global name
    EXPECT_EQ(stack.lookup(L"DM2"), nullptr);
}

TEST(CommandStack, RefusesDuplicatesWithinAGroup)
{
    CommandStack stack;
    ASSERT_TRUE(stack.addCommand(L"G", L"A_ONE", L"ONE", 0, first));
    EXPECT_FALSE(stack.addCommand(L"g", L"a_one", L"OTHER", 0, second));
    EXPECT_FALSE(stack.addCommand(L"G", L"A_TWO", L"one", 0, second));
    EXPECT_FALSE(stack.addCommand(L"G", L"", L"X", 0, second));
    EXPECT_FALSE(stack.addCommand(L"G", L"A_X", L"X", 0, nullptr));
    EXPECT_EQ(stack.commands().size(), 1u);
}

TEST(CommandStack, LaterGroupHidesSameNameUntilRemoved)
{
    CommandStack stack;
    g_calls = 0;
    ASSERT_TRUE(stack.addCommand(L"G1", L"CMD", L"CMD", 0, first));
    ASSERT_TRUE(stack.addCommand(L"G2", L"CMD", L"CMD", 0, second));
    stack.lookup(L"CMD")->function();
    EXPECT_EQ(g_calls, 10);
    EXPECT_EQ(stack.removeGroup(L"g2"), 1);
    stack.lookup(L"CMD")->function();
    EXPECT_EQ(g_calls, 11);
    EXPECT_TRUE(stack.removeCommand(L"G1", L"cmd"));
    EXPECT_FALSE(stack.removeCommand(L"G1", L"cmd"));
    EXPECT_EQ(stack.lookup(L"CMD"), nullptr);
}
