#include "COutputReport.h"

#include "CArray.h"
#include "CKrEnum.h"
#include "CKxProject.h"

std::vector<CString> COutputReport::CheckReport(const CKxProject& project)
{
    CStringArray messages;
    project.GetDataErrorInfo(messages);
    return CheckReport(messages);
}

std::vector<CString> COutputReport::CheckReport(const CStringArray& messages)
{
    std::vector<CString> lines{CString(L"项目检查信息如下：")};
    int errors = 1;
    int warnings = 1;
    for (int i = 0; i < messages.GetSize(); ++i)
    {
        const CString& message = messages[i];
        if (message.IsEmpty())
            continue;
        CString prefix;
        if (message[0] == L'E')
            prefix.Format(L"错误<%d>：", errors++);
        else
            prefix.Format(L"警告<%d>：", warnings++);
        lines.push_back(prefix + message.Mid(1));
    }
    CString closing;
    closing.Format(L"=========错误%d个；警告%d个=========", errors - 1, warnings - 1);
    lines.push_back(closing);
    return lines;
}

std::vector<CString> COutputReport::Summary(const CKxProject& project)
{
    const CKxSpanLayout& spans = project.m_General.m_SpanLayout;
    const CKxBoxGriderSection& section = project.m_Contour.m_BoxGriderSection;
    const CKxBeamDepth& depth = project.m_Contour.m_BeamDepth;
    const CKxWebWidth& webs = project.m_Contour.m_WebWidth;
    std::vector<CString> lines{CString(L"项目摘要信息如下：")};
    CString line;
    line.Format(L"桥梁名称：%s", project.m_General.m_ProjectInfo.m_strBridgeName);
    lines.push_back(line);
    if (spans.m_iMidSpanCount == 1)
        line.Format(L"桥梁跨径：%g+%g+%g", spans.m_dSideSpan, spans.m_dMidSpan, spans.m_dSideSpan);
    else
        line.Format(L"桥梁跨径：%g+%d*%g+%g", spans.m_dSideSpan, spans.m_iMidSpanCount, spans.m_dMidSpan,
                    spans.m_dSideSpan);
    lines.push_back(line);
    line.Format(L"结构形式：%s", spans.m_iStructureType == 0 ? L"变截面连续箱梁" : L"变截面连续刚构");
    lines.push_back(line);
    line.Format(L"桥面宽度：%g", section.m_dTopWidth);
    lines.push_back(line);
    line.Format(L"墩顶梁高：%g", depth.m_dPierHeigh);
    lines.push_back(line);
    line.Format(L"跨中梁高：%g", depth.m_dMidHeigh);
    lines.push_back(line);
    line.Format(L"箱室个数：%d", section.m_iBoxCount);
    lines.push_back(line);
    if (section.GetWebDirectMode() == CKrEnum::WebVertical)
        line = L"腹板斜率：直腹板";
    else
        line.Format(L"腹板斜率：1:%g", section.m_dWebSlope);
    lines.push_back(line);
    line.Format(L"纵向分段：%d段（不含零号块及合拢段）", project.m_Contour.m_LongitudinalStag.m_iSegmentCount);
    lines.push_back(line);
    if (section.m_iBoxCount == 1)
        line.Format(L"腹板宽度：%g～%g", webs.SideThick(0, 1), webs.LastSideThick(1));
    else
        line.Format(L"腹板宽度：边%g～%g；中%g～%g", webs.SideThick(0, 1), webs.LastSideThick(1), webs.m_adMidThick[0],
                    webs.LastMidThick());
    lines.push_back(line);
    return lines;
}
