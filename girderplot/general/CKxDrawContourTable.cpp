#include "CKxDrawContourTable.h"

#include "KdDrawBackEnd.h"

#include "CKmStringOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// The four segment rows and the section head rows that every table has.
constexpr int kSegmentRows = 4;
constexpr int kFixedRows = 8;

CString UnitText(int unit)
{
    switch (unit) {
    case 0: return L"（mm）";
    case 1: return L"（cm）";
    case 2: return L"（dm）";
    case 3: return L"（m）";
    default: return L"";
    }
}
} // namespace

CKxDrawContourTable::CKxDrawContourTable()
{
    m_iMakeGroup = 1;
}

CKxDrawContourTable::~CKxDrawContourTable() = default;

double CKxDrawContourTable::GetTableWidth() const
{
    return m_objParamDocumentEx.m_dTableHeadWidth + m_objParamDocumentEx.m_dTableDataWidth * m_arrSection.GetSize();
}

int CKxDrawContourTable::DrawTable(const CKmPoint3d& point)
{
    if (!AnalyseTablePoint(point))
        return 0;
    DrawTitle(point, L"箱梁设计参数表", CString(L""));
    DrawTableAllLine();
    DrawTableHead();
    DrawTableBeam();
    DrawTableSection();
    if (m_iMakeGroup)
        AutoCreateNewGroup(m_objEntIdArray);
    return 0;
}

int CKxDrawContourTable::AnalyseTablePoint(const CKmPoint3d& point)
{
    m_iSegmentCount = m_arrBeam.GetSize();
    if (m_iSegmentCount == 0 || m_arrSection.GetSize() != m_iSegmentCount + 1)
        return 0;
    m_dHeadWidth = m_objParamDocumentEx.m_dTableHeadWidth;
    m_dDataWidth = m_objParamDocumentEx.m_dTableDataWidth;
    m_dRowHeight = m_pParamDocument->m_TableBase.m_dRowHeight;
    m_dTextHeight = m_pParamDocument->m_TableBase.m_dTextHeight;
    m_iRowCount = kFixedRows + 3 * (m_bBottomWidth ? 1 : 0) + (m_bDoubleWeb ? 1 : 0) + m_iSlopeRows;
    m_dTableWidth = m_dHeadWidth + m_dDataWidth * (m_iSegmentCount + 1);
    m_dTableHeight = m_iRowCount * m_dRowHeight;
    m_ptLeftTop = CKmPoint3d(point.x - m_dTableWidth / 2.0, point.y - m_pParamDocument->m_TableBase.m_dTitleGap, 0);
    m_ptRightTop = CKmPoint3d(m_ptLeftTop.x + m_dTableWidth, m_ptLeftTop.y, 0);
    m_ptLeftBottom = CKmPoint3d(m_ptLeftTop.x, m_ptLeftTop.y - m_dTableHeight, 0);
    m_ptRightBottom = CKmPoint3d(m_ptRightTop.x, m_ptLeftBottom.y, 0);
    return 1;
}

void CKxDrawContourTable::DrawTableAllLine()
{
    const double x0 = m_ptLeftTop.x, y0 = m_ptLeftTop.y, yb = m_ptLeftBottom.y;
    const double c = m_dHeadWidth, w = m_dDataWidth, rh = m_dRowHeight;
    auto line = [this](double xa, double ya, double xb, double yb2) {
        CKdDraw::CreateEntLine(CKmPoint3d(xa, ya, 0), CKmPoint3d(xb, yb2, 0), &m_objEntIdArray);
    };
    SetCurLayer(CKdEnum::LayerTable);
    line(x0, y0, m_ptRightTop.x, y0);
    line(x0, yb, m_ptRightTop.x, yb);
    line(x0, y0, x0, yb);
    line(m_ptRightTop.x, y0, m_ptRightTop.x, yb);

    SetCurLayer(CKdEnum::LayerText);
    line(x0 + c, y0, x0 + c, yb);
    const double ySplit = y0 - kSegmentRows * rh;
    for (int i = 0; i < m_iSegmentCount - 1; ++i) {
        const double x = x0 + c + 1.5 * w + i * w;
        line(x, y0, x, ySplit);
    }
    for (int i = 0; i < m_iSegmentCount; ++i) {
        const double x = x0 + c + w + i * w;
        line(x, ySplit, x, yb);
    }
    for (int r = 1; r < m_iRowCount; ++r)
        line(x0, y0 - r * rh, m_ptRightTop.x, y0 - r * rh);
}

CKmPoint3d CKxDrawContourTable::RowCentre(double x, int row) const
{
    return CKmPoint3d(x, m_ptLeftTop.y - m_dRowHeight / 2.0 - row * m_dRowHeight, 0);
}

void CKxDrawContourTable::Text(const CString& text, const CKmPoint3d& at, int multiLine)
{
    DrawTableText(text, at, 0, multiLine, &m_objEntIdArray);
}

CString CKxDrawContourTable::Length(double metres) const
{
    return GetRealStringByUnit(metres, static_cast<CKdEnum::Unit>(3), static_cast<CKdEnum::Unit>(m_eUnit));
}

void CKxDrawContourTable::DrawTableHead()
{
    SetCurLayer(CKdEnum::LayerText);
    const CString u = UnitText(m_eUnit);
    const double x = m_ptLeftTop.x + m_dHeadWidth / 2.0;
    int row = 0;
    auto head = [&](const CString& text, int multiLine = 0) { Text(text, RowCentre(x, row++), multiLine); };
    head(L"梁段号");
    head(L"梁段长" + u);
    head(L"\\A1;梁段体积（m{\\H0.7x;\\S3^;}）", 1);
    head(L"梁段重量（t）");
    head(L"截面号");
    head(L"梁高h" + u);
    if (m_iSlopeRows == 1)
        head(L"横坡i（%%%）");
    else if (m_iSlopeRows == 2) {
        head(L"左横坡i1（%%%）");
        head(L"右横坡i2（%%%）");
    }
    head(L"底板厚d" + u);
    if (m_bDoubleWeb) {
        head(L"边腹板f0" + u);
        head(L"中腹板f1" + u);
    } else
        head(L"腹板厚f" + u);
    if (m_bBottomWidth) {
        head(L"底板宽b" + u);
        head(L"b1" + u);
        head(L"b2" + u);
    }
}

void CKxDrawContourTable::DrawTableBeam()
{
    SetCurLayer(CKdEnum::LayerText);
    const int volumeDecimals = m_objParamDocumentEx.m_iVolumePrecision;
    const int weightDecimals = m_objParamDocumentEx.m_iWeightPrecision;
    const double w = m_dDataWidth;
    double x = m_ptLeftTop.x + m_dHeadWidth + 0.75 * w;
    for (int i = 0; i < m_iSegmentCount; ++i) {
        const CKxDrawContourTableBeam& b = m_arrBeam[i];
        const double weight = b.m_dWeight > 0.0 ? b.m_dWeight : b.m_dVolume * kConcreteDensity;
        Text(b.m_strNum, RowCentre(x, 0));
        Text(Length(b.m_dLength), RowCentre(x, 1));
        Text(CKmStringOperator::GetRealString(b.m_dVolume, volumeDecimals), RowCentre(x, 2));
        Text(CKmStringOperator::GetRealString(weight, weightDecimals), RowCentre(x, 3));
        x += (i == 0 || i == m_iSegmentCount - 2) ? 1.25 * w : w;
    }
}

void CKxDrawContourTable::DrawTableSection()
{
    SetCurLayer(CKdEnum::LayerText);
    double x = m_ptLeftTop.x + m_dHeadWidth + m_dDataWidth / 2.0;
    for (int i = 0; i <= m_iSegmentCount; ++i, x += m_dDataWidth) {
        const CKxDrawContourTableSection& s = m_arrSection[i];
        int row = kSegmentRows;
        auto cell = [&](const CString& text) { Text(text, RowCentre(x, row++)); };
        cell(s.m_strNum);
        cell(Length(s.m_dDepth));
        if (m_iSlopeRows >= 1)
            cell(GetRealStringByUnit(s.m_dSlope1, CKdEnum::UnitDM, CKdEnum::UnitDM));
        if (m_iSlopeRows >= 2)
            cell(GetRealStringByUnit(s.m_dSlope2, CKdEnum::UnitDM, CKdEnum::UnitDM));
        cell(Length(s.m_dBottomThick));
        cell(Length(s.m_dSideWeb));
        if (m_bDoubleWeb)
            cell(Length(s.m_dMidWeb));
        if (m_bBottomWidth) {
            cell(Length(s.m_dBottomWidth));
            cell(Length(s.m_dB1));
            cell(Length(s.m_dB2));
        }
    }
}

GIRDERPLOT_END_NAMESPACE
