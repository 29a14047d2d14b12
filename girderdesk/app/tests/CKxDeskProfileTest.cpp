#include "CKxDeskProfile.h"

#include "DeskTestEnv.h"
#include "Registry.h"
#include "RowName.h"

#include <gtest/gtest.h>

TEST(DeskProfile, FreshProfileGivesLook215AndNoRecentFiles)
{
    DeskTestEnv env;
    EXPECT_EQ(CKxDeskProfile::GetApplicationLook(), 215);
    EXPECT_TRUE(CKxDeskProfile::GetRecentFiles().empty());
    CKxDeskProfile::SetApplicationLook(217);
    EXPECT_EQ(CKxDeskProfile::GetApplicationLook(), 217);
}

TEST(DeskProfile, RecentFilesKeepFourMostRecentFirstEachOnce)
{
    DeskTestEnv env;
    for (const wchar_t* path : {L"/p/a.bxp", L"/p/b.bxp", L"/p/c.bxp", L"/p/d.bxp", L"/p/e.bxp", L"/p/c.bxp"})
        CKxDeskProfile::AddRecentFile(path);
    const std::vector<CString> files = CKxDeskProfile::GetRecentFiles();
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0], L"/p/c.bxp");
    EXPECT_EQ(files[1], L"/p/e.bxp");
    EXPECT_EQ(files[2], L"/p/d.bxp");
    EXPECT_EQ(files[3], L"/p/b.bxp");
}

TEST(DeskProfile, WindowPlacementIsKept)
{
    DeskTestEnv env;
    EXPECT_FALSE(CKxDeskProfile::GetWindowPlacement().has_value());
    const CKxWindowPlacement placement{-8, 30, 1024, 700, true};
    CKxDeskProfile::SetWindowPlacement(placement);
    ASSERT_TRUE(CKxDeskProfile::GetWindowPlacement().has_value());
    EXPECT_EQ(*CKxDeskProfile::GetWindowPlacement(), placement);
}

// A stored text that is damaged or would give an unusable window is ignored.
struct PlacementRow
{
    const char* name;
    const wchar_t* stored;
};

class StoredPlacementRows : public testing::TestWithParam<PlacementRow>
{
};

TEST_P(StoredPlacementRows, IsIgnored)
{
    DeskTestEnv env;
    CRegistry::SetValue(HKEY_CURRENT_USER, CKxDeskProfile::kKey, CKxDeskProfile::kPlacementValue,
                        CRegistryValue::String(GetParam().stored));
    EXPECT_FALSE(CKxDeskProfile::GetWindowPlacement().has_value());
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredPlacementRows,
                         testing::Values(PlacementRow{"Empty", L""}, PlacementRow{"TooFewNumbers", L"0,0,800,600"},
                                         PlacementRow{"TrailingText", L"0,0,800,600,0x"},
                                         PlacementRow{"Letters", L"a,b,c,d,e"},
                                         PlacementRow{"TinyWidth", L"0,0,10,600,0"},
                                         PlacementRow{"HugeHeight", L"0,0,800,900000,0"},
                                         PlacementRow{"MaximisedTwo", L"0,0,800,600,2"}),
                         RowName());

struct LookRow
{
    const char* name;
    int id;
    CKxLook::Manager manager;
    CKxLook::Style style;
    bool smartDocking;
};

class LookRows : public testing::TestWithParam<LookRow>
{
};

TEST_P(LookRows, IdSelectsManagerAndStyle)
{
    const LookRow& row = GetParam();
    const CKxLook look = CKxLook::FromId(row.id);
    EXPECT_EQ(look.manager, row.manager);
    EXPECT_EQ(look.style, row.style);
    EXPECT_EQ(look.smartDocking, row.smartDocking);
    EXPECT_EQ(look.windows7Ribbon, row.id == 219);
}

INSTANTIATE_TEST_SUITE_P(Ids, LookRows,
                         testing::Values(LookRow{"Blue", 215, CKxLook::Office2007, CKxLook::Blue, true},
                                         LookRow{"Black", 216, CKxLook::Office2007, CKxLook::Black, true},
                                         LookRow{"Silver", 217, CKxLook::Office2007, CKxLook::Silver, true},
                                         LookRow{"Aqua", 218, CKxLook::Office2007, CKxLook::Aqua, true},
                                         LookRow{"Plain", 210, CKxLook::Plain, CKxLook::NoStyle, false},
                                         LookRow{"Windows7", 219, CKxLook::Windows7, CKxLook::NoStyle, true},
                                         LookRow{"VS2008", 190, CKxLook::VS2008, CKxLook::NoStyle, true},
                                         LookRow{"OutsideTheIds", 300, CKxLook::Office2007, CKxLook::NoStyle, false}),
                         RowName());
