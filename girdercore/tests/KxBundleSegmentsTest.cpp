// Tendon rows naming a segment the segmentation no longer has are errors of
// the project check.
#include "CKxProject.h"
#include "KxBundleSegments.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
std::vector<CString> Messages(const CKxProject& project)
{
    CStringArray array;
    project.GetDataErrorInfo(array);
    std::vector<CString> out;
    for (int i = 0; i < array.GetSize(); ++i)
        out.push_back(array[i]);
    return out;
}

int Largest(const std::vector<KxBundleSegment>& bundles)
{
    int largest = 0;
    for (const KxBundleSegment& bundle : bundles)
        largest = std::max(largest, bundle.segment);
    return largest;
}

TEST(BundleSegments, DefaultTendonsAllHaveTheirSegment)
{
    CKxProject project;
    project.ParamInit();
    const std::vector<KxBundleSegment> all = ListBundleSegments(project.m_Pretension);
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(BundlesWithoutSegment(all, project.m_Contour.m_LongitudinalStag.m_iSegmentCount).empty());
    for (const CString& message : Messages(project))
        EXPECT_EQ(message.Find(L"梁段不存在"), -1) << message.ToUtf8();
}

TEST(BundleSegments, FewerSegmentsLeaveRowsThatAreErrorsNamingFamilyCodeAndSegment)
{
    CKxProject project;
    project.ParamInit();
    const std::vector<KxBundleSegment> all = ListBundleSegments(project.m_Pretension);
    const int largest = Largest(all);
    ASSERT_GT(largest, 1);
    project.m_Contour.m_LongitudinalStag.m_iSegmentCount = largest - 1;
    const std::vector<KxBundleSegment> orphans = BundlesWithoutSegment(all, largest - 1);
    ASSERT_FALSE(orphans.empty());
    for (const KxBundleSegment& orphan : orphans)
        EXPECT_EQ(orphan.segment, largest);

    const std::vector<CString> messages = Messages(project);
    int reported = 0;
    for (const CString& message : messages)
        if (message.Find(L"梁段不存在") != -1)
        {
            ++reported;
            EXPECT_EQ(message.Left(1), CString(L"E")) << "an error";
        }
    EXPECT_EQ(reported, static_cast<int>(orphans.size()));
    CString first;
    first.Format(L"E%s第%d行钢束%s位于第%d梁段，该梁段不存在（共%d个梁段）", orphans[0].family.GetString(),
                 orphans[0].row, orphans[0].code.GetString(), largest, largest - 1);
    EXPECT_NE(std::find(messages.begin(), messages.end(), first), messages.end()) << first.ToUtf8();
}

// The default mid-span bottom family holds two rows coded Z1 (keys 6001 and
// 6011), both at segment 13: ten segments leave both without it, and each
// is named by its own row.
TEST(BundleSegments, RowsOfTheSameCodeAreToldApartByTheirRow)
{
    CKxProject project;
    project.ParamInit();
    project.m_Contour.m_LongitudinalStag.m_iSegmentCount = 10;
    const std::vector<CString> messages = Messages(project);
    for (const wchar_t* expected : {L"E合拢底板束第1行钢束Z1位于第13梁段，该梁段不存在（共10个梁段）",
                                    L"E合拢底板束第2行钢束Z1位于第13梁段，该梁段不存在（共10个梁段）"})
        EXPECT_NE(std::find(messages.begin(), messages.end(), CString(expected)), messages.end())
            << CString(expected).ToUtf8();
}

// The report holds at most MaxDataErrorInfo messages. A tendon without its
// segment is reported even when the tendon findings would fill the report
// on their own: here 110 more mid-span bottom tendons placed only at the
// middle webs of a one-cell girder, each one warning.
TEST(BundleSegments, ATendonWithoutSegmentIsReportedWhenTheReportIsFull)
{
    CKxProject project;
    project.ParamInit();
    CKxMidBStrandSheet& midBottom = project.m_Pretension.m_MidBStrandSheet;
    ASSERT_GT(midBottom.GetSize(), 0);
    CKxMidBBundle copy = midBottom.m_aBundle[0];
    for (int i = 0; i < 110; ++i)
    {
        copy.SetBundleKey(6100 + i);
        midBottom.Add(copy);
        project.m_Pretension.m_StrandKeySheet.m_aMidWeb.Add(6100 + i);
    }
    CKxTopStrandSheet& top = project.m_Pretension.m_TopStrandSheet;
    ASSERT_GT(top.GetSize(), 0);
    top.m_aBundle[0].m_iSectionNum = 20;

    const std::vector<CString> messages = Messages(project);
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(CKxDataOperator::MaxDataErrorInfo)) << "the report is full";
    CString expected;
    expected.Format(L"E悬浇顶板束第1行钢束%s位于第20梁段，该梁段不存在（共%d个梁段）",
                    top.m_aBundle[0].GetBundleCode().GetString(),
                    project.m_Contour.m_LongitudinalStag.m_iSegmentCount);
    EXPECT_NE(std::find(messages.begin(), messages.end(), expected), messages.end()) << expected.ToUtf8();
}

TEST(BundleSegments, SegmentZeroAndNegativeHaveNoSegment)
{
    const std::vector<KxBundleSegment> bundles{{L"悬浇顶板束", 1, L"T1", 0}, {L"悬浇顶板束", 2, L"T2", -3},
                                               {L"悬浇顶板束", 3, L"T3", 1}, {L"悬浇顶板束", 4, L"T4", 5}};
    const std::vector<KxBundleSegment> orphans = BundlesWithoutSegment(bundles, 5);
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(orphans[0].code, CString(L"T1"));
    EXPECT_EQ(BundleSegmentText(orphans[1]), CString(L"悬浇顶板束 第2行 T2（第-3梁段）"));
}
} // namespace
