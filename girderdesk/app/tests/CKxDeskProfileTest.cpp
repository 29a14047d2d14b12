#include "CKxDeskProfile.h"
#include "CKxSystem.h"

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

// The ducts' clear spacing as the options dialog types it, in metres:
// numbers of at least 0 are stored, anything else is refused and the
// setting kept.
struct SpacingTextRow
{
    const char* name;
    const wchar_t* text;
    bool stored;
    double spacing; // the setting afterwards (0.07 before)
};

class DuctClearSpacingText : public testing::TestWithParam<SpacingTextRow>
{
};

TEST_P(DuctClearSpacingText, StoresNumbersOfAtLeastZero)
{
    DeskTestEnv env;
    ASSERT_TRUE(CKxDeskProfile::SetDuctClearSpacingText(L"0.07"));
    EXPECT_EQ(CKxDeskProfile::DuctClearSpacingText(), L"0.07");
    const SpacingTextRow& row = GetParam();
    EXPECT_EQ(CKxDeskProfile::SetDuctClearSpacingText(row.text), row.stored);
    EXPECT_DOUBLE_EQ(CKxSystem::GetDuctClearSpacing(), row.spacing);
}

INSTANTIATE_TEST_SUITE_P(DeskProfile, DuctClearSpacingText,
                         testing::Values(SpacingTextRow{"Decimal", L"0.08", true, 0.08},
                                         SpacingTextRow{"Blanks", L"  0.05 ", true, 0.05},
                                         SpacingTextRow{"Zero", L"0", true, 0.0},
                                         SpacingTextRow{"Negative", L"-0.01", false, 0.07},
                                         SpacingTextRow{"Comma", L"0,05", false, 0.07},
                                         SpacingTextRow{"Unit", L"6cm", false, 0.07},
                                         SpacingTextRow{"Empty", L"", false, 0.07},
                                         SpacingTextRow{"NotANumber", L"nan", false, 0.07}),
                         RowName());
