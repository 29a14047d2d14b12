#include "KxBundleSegments.h"

#include "CKxPretensionBundle.h"
#include "CKxProject.h"

namespace
{
template <class Sheet>
void List(const Sheet& sheet, const wchar_t* family, std::vector<KxBundleSegment>& out)
{
    for (int i = 0; i < sheet.GetSize(); ++i)
    {
        auto bundle = sheet.m_aBundle[i];
        out.push_back(KxBundleSegment{family, i + 1, bundle.GetBundleCode(), bundle.GetSectionNum()});
    }
}
// Calls f on each of the six tendon tables.
template <class F>
void ForEachSheet(CKxPretensionBundle& p, F f)
{
    f(p.m_TopStrandSheet);
    f(p.m_WebStrandSheet);
    f(p.m_SideTStrandSheet);
    f(p.m_SideBStrandSheet);
    f(p.m_MidTStrandSheet);
    f(p.m_MidBStrandSheet);
}

bool Outside(int segment, int segmentCount)
{
    return segment < 1 || segment > segmentCount;
}
} // namespace

int MoveBundlesToLastSegment(CKxPretensionBundle& pretension, int segmentCount)
{
    int moved = 0;
    if (segmentCount < 1)
        return 0;
    ForEachSheet(pretension,
                 [&](auto& sheet)
                 {
                     for (int i = 0; i < sheet.GetSize(); ++i)
                         if (Outside(sheet.m_aBundle[i].m_iSectionNum, segmentCount))
                         {
                             sheet.m_aBundle[i].m_iSectionNum = segmentCount;
                             ++moved;
                         }
                 });
    return moved;
}

int RemoveBundlesWithoutSegment(CKxPretensionBundle& pretension, int segmentCount)
{
    int removed = 0;
    ForEachSheet(pretension,
                 [&](auto& sheet)
                 {
                     for (int i = sheet.GetSize() - 1; i >= 0; --i)
                         if (Outside(sheet.m_aBundle[i].m_iSectionNum, segmentCount))
                         {
                             sheet.m_aBundle.RemoveAt(i);
                             ++removed;
                         }
                 });
    return removed;
}

std::vector<KxBundleSegment> ListBundleSegments(const CKxPretensionBundle& p)
{
    std::vector<KxBundleSegment> out;
    List(p.m_TopStrandSheet, L"悬浇顶板束", out);
    List(p.m_WebStrandSheet, L"悬浇腹板束", out);
    List(p.m_SideTStrandSheet, L"现浇顶板束", out);
    List(p.m_SideBStrandSheet, L"现浇底板束", out);
    List(p.m_MidTStrandSheet, L"合拢顶板束", out);
    List(p.m_MidBStrandSheet, L"合拢底板束", out);
    return out;
}

std::vector<KxBundleSegment> BundlesWithoutSegment(const std::vector<KxBundleSegment>& bundles, int segmentCount)
{
    std::vector<KxBundleSegment> out;
    for (const KxBundleSegment& bundle : bundles)
        if (bundle.segment < 1 || bundle.segment > segmentCount)
            out.push_back(bundle);
    return out;
}

CString BundleSegmentText(const KxBundleSegment& bundle)
{
    CString text;
    text.Format(L"%s 第%d行 %s（第%d梁段）", bundle.family.GetString(), bundle.row, bundle.code.GetString(),
                bundle.segment);
    return text;
}

int AddBundleSegmentErrors(const CKxProject& project, CString* messages, int maxCount, int& count)
{
    const int start = count;
    const int segments = project.m_Contour.m_LongitudinalStag.UsedSegmentCount();
    for (const KxBundleSegment& bundle : BundlesWithoutSegment(ListBundleSegments(project.m_Pretension), segments))
    {
        CString text;
        text.Format(L"E%s第%d行钢束%s位于第%d梁段，该梁段不存在（共%d个梁段）", bundle.family.GetString(), bundle.row,
                    bundle.code.GetString(), bundle.segment, segments);
        project.AddDataErrorInfo(text, messages, maxCount, count);
    }
    return count - start;
}
