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
    first.Format(L"E钢束%s%s位于第%d梁段，该梁段不存在（共%d个梁段）", orphans[0].family.GetString(),
                 orphans[0].code.GetString(), largest, largest - 1);
    EXPECT_NE(std::find(messages.begin(), messages.end(), first), messages.end()) << first.ToUtf8();
}

TEST(BundleSegments, SegmentZeroAndNegativeHaveNoSegment)
{
    const std::vector<KxBundleSegment> bundles{{L"悬浇顶板束", L"T1", 0}, {L"悬浇顶板束", L"T2", -3},
                                               {L"悬浇顶板束", L"T3", 1}, {L"悬浇顶板束", L"T4", 5}};
    const std::vector<KxBundleSegment> orphans = BundlesWithoutSegment(bundles, 5);
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(orphans[0].code, CString(L"T1"));
    EXPECT_EQ(BundleSegmentText(orphans[1]), CString(L"悬浇顶板束 T2（第-3梁段）"));
}
} // namespace
