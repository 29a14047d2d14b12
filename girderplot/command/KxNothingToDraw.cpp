#include "KxNothingToDraw.h"

#include "CKxProject.h"

GIRDERPLOT_BEGIN_NAMESPACE

CString KxNothingToDraw(const CString& command, const CKxProject& project)
{
    if (command != L"HGBGJ")
        return CString();
    if (project.m_General.m_SpanLayout.m_iMidSpanCount == 0)
        return L"跨中横隔板钢筋：本项目没有中跨，也就没有跨中横隔板，无图可绘。";
    if (project.m_Contour.m_MidSpanDiaphragm.m_iExist == 0)
        return L"跨中横隔板钢筋：本项目的跨中横隔板设为不存在（跨中横隔板的“横隔板是否存在”为否），无图可绘。";
    return CString();
}

GIRDERPLOT_END_NAMESPACE
