#include "CKxDrawSettingsData.h"

#include "CKoFileOperator.h"
#include "CKxProject.h"
#include "KxDrawScaleText.h"

#include <algorithm>

const wchar_t* const FrameFileFilter =
    L"变截面箱梁图框文件(*.dwg;*.dxf)|*.dwg;*.dxf|DWG(*.dwg)|*.dwg|DXF(*.dxf)|*.dxf||";

namespace
{
CString Lower(const CString& text)
{
    CString lower = text;
    lower.MakeLower();
    return lower;
}
} // namespace

int CKxDrawSettingsData::SetSheetData(const CKxProject& project)
{
    const CKxDrawControl& control = project.m_General.m_DrawControl;
    m_strDrawStyle = control.m_strDrawStyle;
    m_iFramePathMode = control.m_iFramePathMode;
    m_strFrameFile = control.m_strFrameFile;
    m_iGroup = control.m_iGroup;
    for (int i = 0; i < CKxDrawScale::ScaleCount; ++i)
        m_astrScales[i] = FormatScale(project.m_General.m_DrawScale.*CKxDrawScale::Scales[i]);
    m_iShownStyleIndex = m_iStyleIndex = FindStyle();
    return 1;
}

bool CKxDrawSettingsData::GetSheetData(CKxProject& project, KxSheetMessage& message) const
{
    CKxDrawScale scales = project.m_General.m_DrawScale;
    for (int i = 0; i < CKxDrawScale::ScaleCount; ++i)
    {
        if (!ParseScale(m_astrScales[i], scales.*CKxDrawScale::Scales[i]))
        {
            message.text =
                L"绘图比例“" + ScaleLabel(i) + L"”无效：“" + m_astrScales[i] + L"”，请输入1:N或N，其中N为大于0的数！";
            message.title = L"输入错误";
            return false;
        }
    }
    project.m_General.m_DrawScale = scales;

    CKxDrawControl& control = project.m_General.m_DrawControl;
    const bool picked = m_iStyleIndex != m_iShownStyleIndex && m_iStyleIndex >= 0 &&
                        m_iStyleIndex < static_cast<int>(m_astrStyles.size());
    control.m_strDrawStyle = picked ? m_astrStyles[static_cast<size_t>(m_iStyleIndex)] : m_strDrawStyle;
    control.m_iFramePathMode = m_iFramePathMode;
    control.m_strFrameFile = m_strFrameFile;
    control.m_iGroup = m_iGroup;
    return true;
}

void CKxDrawSettingsData::ListStyles(const CString& folder)
{
    std::vector<CString> found(MaxStyleFiles);
    const int count = CKoFileOperator::FindFileOnDirect(found.data(), MaxStyleFiles, folder + L"\\", L"*.xml");
    found.resize(static_cast<size_t>(std::max(count, 0)));
    for (CString& name : found)
        name = name.Left(name.GetLength() - 4);
    SetStyles(std::move(found));
}

void CKxDrawSettingsData::SetStyles(std::vector<CString> names)
{
    std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.str() < b.str(); });
    m_astrStyles = std::move(names);
    m_iShownStyleIndex = m_iStyleIndex = FindStyle();
}

int CKxDrawSettingsData::FindStyle() const
{
    const CString style = Lower(m_strDrawStyle);
    int prefix = -1;
    for (size_t i = 0; i < m_astrStyles.size(); ++i)
    {
        const CString entry = Lower(m_astrStyles[i]);
        if (entry == style)
            return static_cast<int>(i);
        if (prefix < 0 && !style.IsEmpty() && entry.Left(style.GetLength()) == style)
            prefix = static_cast<int>(i);
    }
    return prefix;
}

CString CKxDrawSettingsData::ScaleLabel(int index)
{
    static const wchar_t* const Labels[CKxDrawScale::ScaleCount] = {
        L"一般构造：立面图", L"一般构造：断面图", L"一般构造：零号块", L"一般构造：现浇段",
        L"钢束构造：立面图", L"钢束构造：断面图", L"钢筋构造：断面图", L"钢筋构造：梁段图",
        L"钢筋构造：现浇段", L"钢筋构造：合拢段", L"钢筋构造：横隔板"};
    return index >= 0 && index < CKxDrawScale::ScaleCount ? CString(Labels[index]) : CString();
}
