#include "CKuResourceOverride.h"

#include <gtest/gtest.h>

namespace
{
TEST(ResourceOverride, NestedOverridesRestoreInReverseOrder)
{
    const CResourceTable outerModule("outer"), innerModule("inner");
    const CResourceTable* before = CResourceTable::Current();
    {
        CKuResourceOverride outer(&outerModule);
        EXPECT_EQ(CResourceTable::Current(), &outerModule);
        {
            CKuResourceOverride inner(&innerModule);
            EXPECT_EQ(CResourceTable::Current(), &innerModule);
        }
        EXPECT_EQ(CResourceTable::Current(), &outerModule);
    }
    EXPECT_EQ(CResourceTable::Current(), before);
}

TEST(ResourceOverride, TheOverriddenModuleIsSearchedFirst)
{
    CResourceTable program("program"), library("library");
    program.AddText(7, L"program");
    library.AddText(7, L"library");
    CResourceTable::Register(&program);
    CResourceTable::Register(&library);
    EXPECT_EQ(CResourceTable::Find(7, CResourceTable::Kind::Text), &program);
    {
        CKuResourceOverride use(&library);
        EXPECT_EQ(CResourceTable::Find(7, CResourceTable::Kind::Text), &library);
    }
    EXPECT_EQ(CResourceTable::Find(7, CResourceTable::Kind::Text), &program);
    CResourceTable::Unregister(&program);
    CResourceTable::Unregister(&library);
}
} // namespace
