#include "KxManholeFit.h"

#include "CKmRealOperator.h"
#include "CKxProject.h"
#include "CKxProjectContour.h"

#include <cmath>

namespace
{
CString Cm(double metres)
{
    CString text;
    text.Format(L"%.1fcm", metres * 100.0);
    return text;
}

// Taller than the room by more than rounding; a NaN is not reported here
// (the parts' own checks speak of damaged values).
bool Taller(double height, double room)
{
    return !std::isnan(height) && !std::isnan(room) && CKmRealOperator::RealCompare(height, room, -1, -1) > 0;
}
} // namespace

double KxManholeFit::EndCellHeight(const CKxProject& project)
{
    const CKxSideSpanCast& cast = project.m_Contour.m_SideSpanCast;
    // The side span's end has the mid-span depth.
    return project.m_Contour.m_BeamDepth.m_dMidHeigh - cast.m_dTopThick - cast.m_dBotThick;
}

void KxManholeFit::ReportEndManhole(const CKxProject& project, const CKxDataOperator& owner, CString* messages,
                                    int maxCount, int& count)
{
    const CKxGirderChannels& manhole = project.m_Contour.m_GirderChannels[0];
    const double room = EndCellHeight(project);
    if (manhole.m_iExist == 0 || !Taller(manhole.m_dHeigh, room))
        return;
    CString text;
    text.Format(L"E梁端人洞高度%s大于端横梁处箱室净高%s（梁端梁高—端横梁侧顶板厚度—端横梁侧底板厚度）",
                static_cast<const wchar_t*>(Cm(manhole.m_dHeigh)), static_cast<const wchar_t*>(Cm(room)));
    owner.AddDataErrorInfo(text, messages, maxCount, count);
}

double KxManholeFit::ZeroBlockManholeRoom(const CKxProject& project)
{
    // The drawing commands adjust the project before they draw.
    CKxProject adjusted = project;
    adjusted.AutoAdjust();
    CKxProjectContour contour;
    contour.GetDataFromProject(&adjusted);
    contour.ContourInit();
    CKxTrigidContour& rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    const double depth = rigid.GetBeamDepth(rigid.GetZeroBlockFaceX());
    const double sill = contour.CaculateZeroChannels();
    return depth - rigid.m_ZeroBlock.m_dTopThick - sill;
}

void KxManholeFit::ReportZeroBlockManhole(const CKxProject& project, const CKxDataOperator& owner, CString* messages,
                                          int maxCount, int& count)
{
    const CKxGirderChannels& manhole = project.m_Contour.m_GirderChannels[1];
    if (manhole.m_iExist == 0)
        return;
    const double room = ZeroBlockManholeRoom(project);
    if (!Taller(manhole.m_dHeigh, room))
        return;
    CString text;
    text.Format(L"E零号块人洞高度%s大于其洞底至零号块顶板的净高%s（零号块梁高—零号块顶板厚度—洞底高度）",
                static_cast<const wchar_t*>(Cm(manhole.m_dHeigh)), static_cast<const wchar_t*>(Cm(room)));
    owner.AddDataErrorInfo(text, messages, maxCount, count);
}
