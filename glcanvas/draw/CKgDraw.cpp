#include "CKgDraw.h"

#include "CKgAlignDimension.h"
#include "CKgAngleDimension.h"
#include "CKgContinueDim.h"
#include "CKgDatabase.h"
#include "CKgPolyline.h"
#include "CKgRadiusDimension.h"
#include "CKgShape.h"
#include "KdAlignDimPlacement.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolyline.h"
#include "CKmStringOperator.h"
#include "MessageSink.h"

#include <cmath>

namespace {

constexpr double kZero = 5e-9;

} // namespace

bool CKgDraw::SamePoint(const CKmPoint3d& a, const CKmPoint3d& b)
{
    return std::fabs(a.x - b.x) < kZero && std::fabs(a.y - b.y) < kZero && std::fabs(a.z - b.z) < kZero;
}

int CKgDraw::ToArray(int made, const CKgObjectId& id, CKgObjectIdArray* ids)
{
    if (made && ids)
        ids->Add(id);
    return made;
}

int CKgDraw::AppendToDatabase(std::unique_ptr<CKgEntity> entity, CKgObjectId* out) const
{
    if (!m_database || !entity)
        return 0;
    CKgObjectId id;
    if (m_database->AppendEntity(entity.get(), &id) != CKgEnum::eOk)
        return 0;
    entity.release();  // the block record owns it now
    if (out)
        *out = id;
    return 1;
}

CKgEntity* CKgDraw::FindEntity(const CKgObjectId& id) const
{
    return m_database ? m_database->GetEntityById(id) : nullptr;
}

CKgDimension* CKgDraw::FindDimension(const CKgObjectId& id) const
{
    return CKgDimension::Catch(FindEntity(id));
}

// ---------- appearance ----------

void CKgDraw::SetEntityByLayer(bool color, bool lineType, bool) const
{
    if (!m_database)
        return;
    if (color)
        m_database->SetCurColorIndex(0);
    if (lineType)
        m_database->SetCurLinetypeId(CKgObjectId(1));
}

int CKgDraw::GetEntityInfo(const CKgObjectId& id, CKgEntAppend& info) const
{
    const CKgEntity* entity = FindEntity(id);
    if (!entity)
        return 0;
    info.m_iColorIndex = entity->ColorIndex();
    info.m_idLayer = entity->LayerId();
    return 1;
}

// ---------- dimensions ----------

int CKgDraw::GetDimPoint(CKmPoint3d& q1, CKmPoint3d& q2, CKmPoint3d& m, const CKmPoint3d& p1, const CKmPoint3d& p2,
                         CKgEnum::DimMode mode, double offset, double distance)
{
    if (SamePoint(p1, p2))
        return 0;
    const CKmPoint3d given = m;
    drawlayout::KdAlignDimPlacement(p1, p2, mode, offset, distance, q1, q2, m);
    if (mode < CKgEnum::DimHorizontal || mode > CKgEnum::DimAligned)
        m = given;
    return 1;
}

int CKgDraw::CreateEntAlignDimension(const CKmPoint3d& p1, const CKmPoint3d& p2, CKgEnum::DimMode mode, double gap,
                                     double distance, const CString& text, CKgObjectId* out, CKgEntAppend*) const
{
    if (!m_database)
        return 0;
    if (SamePoint(p1, p2) || (mode == CKgEnum::DimHorizontal && std::fabs(p1.x - p2.x) < kZero) ||
        (mode == CKgEnum::DimVertical && std::fabs(p1.y - p2.y) < kZero))
        return 1;
    CKmPoint3d q1, q2, m;
    GetDimPoint(q1, q2, m, p1, p2, mode, gap, distance);
    auto dim = std::make_unique<CKgAlignDimension>(q1, q2, m, nullptr);
    if (!text.IsEmpty())
        dim->SetDimText(text.GetString());
    else
        dim->SetMeasurement(true);
    return AppendToDatabase(std::move(dim), out);
}

int CKgDraw::CreateEntAlignDimension(const CKmPoint3d& p1, const CKmPoint3d& p2, CKgEnum::DimMode mode, double gap,
                                     double distance, const CString& text, CKgObjectIdArray* ids,
                                     CKgEntAppend* append) const
{
    CKgObjectId id;
    const int made = CreateEntAlignDimension(p1, p2, mode, gap, distance, text, &id, append);
    return ToArray(made && !id.IsNull(), id, ids) || made;
}

int CKgDraw::CreateEntRadialDimension(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                      const CString& text, CKgObjectId* out, CKgEntAppend*) const
{
    return AppendToDatabase(std::make_unique<CKgRadiusDimension>(center, chordPoint, leaderLength, text.GetString()), out);
}

int CKgDraw::CreateEntRadialDimension(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                      const CString& text, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntRadialDimension(center, chordPoint, leaderLength, text, &id, append), id, ids);
}

int CKgDraw::CreateEntDiameterDimension(const CKmPoint3d& center, double diameter, double angle,
                                        const CString& text, CKgObjectId* out, CKgEntAppend*) const
{
    const CKmVector3d v(diameter / 2.0 * std::cos(angle), diameter / 2.0 * std::sin(angle), 0.0);
    return AppendToDatabase(std::make_unique<CKgDiameterDimension>(center, v, text.GetString()), out);
}

int CKgDraw::CreateEntDiameterDimension(const CKmPoint3d& center, double diameter, double angle,
                                        const CString& text, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntDiameterDimension(center, diameter, angle, text, &id, append), id, ids);
}

int CKgDraw::CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                     const CKmPoint3d& arcPoint, bool, bool, const CString& text, CKgObjectId* out,
                                     CKgEntAppend*) const
{
    return AppendToDatabase(std::make_unique<CKgAngleDimension>(center, p1, p2, arcPoint, text.GetString()), out);
}

int CKgDraw::CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                     bool suppress1, bool suppress2, const CString& text, CKgObjectId* out,
                                     CKgEntAppend* append) const
{
    const CKmPoint3d middle = p1.MiddleTo(p2);
    const CKmVector3d towards = middle - center;
    const CKmPoint3d arcPoint =
        towards.GetLengthXY() < kZero ? p1 : center + towards.GetNormal() * center.DistanceTo(p1);
    return CreateEntAngleDimension(center, p1, p2, arcPoint, suppress1, suppress2, text, out, append);
}

int CKgDraw::CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                     const CKmPoint3d& arcPoint, bool suppress1, bool suppress2, const CString& text,
                                     CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntAngleDimension(center, p1, p2, arcPoint, suppress1, suppress2, text, &id, append), id,
                   ids);
}

int CKgDraw::CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                     bool suppress1, bool suppress2, const CString& text, CKgObjectIdArray* ids,
                                     CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntAngleDimension(center, p1, p2, suppress1, suppress2, text, &id, append), id, ids);
}

int CKgDraw::CreateEntContinueDimension(const CKmPointArray& points, CKgEnum::DimMode mode, double gap,
                                        double distance, CKgContinueDimInfo* info, CKgObjectIdArray* ids,
                                        CKgEntAppend*) const
{
    if (!m_database)
        return 0;
    std::vector<CKmPoint3d> row;
    for (int i = 0; i < points.GetSize(); ++i)
        row.push_back(points[i]);
    CKgContinueDim chain(row, mode, gap, distance, info);
    chain.Create(*this);
    if (ids)
        for (const CKgObjectId& id : chain.Ids())
            ids->Add(id);
    return 1;
}

int CKgDraw::CreateEntContinueDimensionExtend(CKmPolyline* const& outline, const CKmPointArray& points,
                                              CKgEnum::DimMode mode, double gap, double distance,
                                              CKgContinueDimInfo* info, CKgObjectIdArray* ids, CKgEntAppend*) const
{
    if (!m_database)
        return 0;
    if (!outline || !m_database->CurDimStyleRecord())
        return 1;
    std::vector<CKmPoint3d> row;
    for (int i = 0; i < points.GetSize(); ++i)
        row.push_back(points[i]);
    CKgContinueDimExtend chain(*outline, row, mode, gap, distance, info);
    chain.Create(*this);
    if (ids)
        for (const CKgObjectId& id : chain.Ids())
            ids->Add(id);
    return 1;
}

int CKgDraw::DrawArrowGeometry_Single(const CKmPoint3d& tip, const CKmVector3d& direction, double size) const
{
    if (direction.GetLengthXY() < kZero)
        return 0;
    const CKmVector3d u = direction.GetNormal();
    const CKmVector3d n(-u.y, u.x, 0.0);
    const CKmPoint3d points[] = {tip, tip + u * (0.8258 * size) + n * (0.18232 * size), tip + u * size};
    auto head = std::make_unique<CKgPolyline>(points, 3, true, true);
    return AppendToDatabase(std::move(head), nullptr);
}

// ---------- dimension styles ----------

CKgObjectId CKgDraw::GetDimStyleId(const CString& name) const
{
    return m_database ? m_database->DimStyleTable()->GetId(name) : CKgObjectId();
}

CKgObjectId CKgDraw::GetCurrentDimStyleId() const
{
    return m_database ? m_database->CurDimStyleId() : CKgObjectId();
}

int CKgDraw::SetCurrentDimstyle(const CKgObjectId& dimStyle) const
{
    if (m_database)
        m_database->SetCurDimStyleId(dimStyle);
    return 0;
}

int CKgDraw::SetCurrentDimstyle(CString name) const
{
    return SetCurrentDimstyle(GetDimStyleId(name));
}

int CKgDraw::CreateNewDimStyle(const CString& name, double linearFactor, const CKgObjectId& textStyle,
                               const CString&, int, CKgObjectId* out, double, int, CKdParamDimen*) const
{
    if (!m_database)
        return 0;
    auto record = std::make_unique<CKgDimensionStyleRecord>(name);
    record->SetFactor(linearFactor);
    if (auto* font = dynamic_cast<CKgFontRecord*>(m_database->FontTable()->GetRecord(textStyle)))
        record->SetFont(font);
    CKgObjectId id;
    if (m_database->AppendDimensionStyle(record.get(), &id) != CKgEnum::eOk)
        return 0;
    record.release();  // the table owns it now
    if (out)
        *out = id;
    return 1;
}

int CKgDraw::GetDimStyleParam(const CKgObjectId&, double& linearFactor, int& decimals, int& zeroFlag) const
{
    const CKgDimensionStyleRecord* style = m_database ? m_database->CurDimStyleRecord() : nullptr;
    if (!style)
        return 0;
    linearFactor = style->Factor();
    decimals = std::abs(style->LenPrec());
    zeroFlag = style->LenPrec() < 0 ? 1 : 0;
    return 1;
}

double CKgDraw::GetArrowSizeByDimstyle(const CKgObjectId&) const
{
    return 2.5;
}

int CKgDraw::GetRealTextByDimstyleFormat(const CKgObjectId&, double distance, CString& text) const
{
    const CKgDimensionStyleRecord* style = m_database ? m_database->CurDimStyleRecord() : nullptr;
    if (!style)
        return 0;
    text = CKmStringOperator::GetRealString(distance * style->Factor(), style->LenPrec());
    return 1;
}

CString CKgDraw::GetDimTextByCurStyleAndDistance(double distance) const
{
    CString text;
    GetRealTextByDimstyleFormat(CKgObjectId(), distance, text);
    return text;
}

// ---------- dimension queries and edits ----------

CKgObjectId CKgDraw::GetDimStyleByDimEnt(const CKgObjectId& dim) const
{
    const CKgDimension* d = FindDimension(dim);
    return d ? d->DimStyleId() : CKgObjectId();
}

CKgObjectId CKgDraw::GetTextStyleByDimEnt(const CKgObjectId& dim) const
{
    const CKgDimension* d = FindDimension(dim);
    if (!d || !d->DimStyleRecord() || !d->DimStyleRecord()->Font())
        return CKgObjectId();
    return d->DimStyleRecord()->Font()->ObjectId();
}

double CKgDraw::GetDimTextFactorByDimEnt(const CKgObjectId& dim) const
{
    const CKgDimension* d = FindDimension(dim);
    return d ? d->TextFactor() : 0.0;
}

CString CKgDraw::GetAlignDimText(const CKgObjectId& dim, int) const
{
    const CKgDimension* d = FindDimension(dim);
    return d && d->DimText() ? CString(d->DimText()) : CString();
}

int CKgDraw::GetAlignDimEntPoint(const CKgObjectId& dim, CKmPoint3d* xLine1, CKmPoint3d* xLine2,
                                 CKmPoint3d* dimLine, double*) const
{
    const auto* d = dynamic_cast<const CKgAlignDimension*>(FindDimension(dim));
    if (!d)
        return 0;
    if (xLine1)
        *xLine1 = d->Point1();
    if (xLine2)
        *xLine2 = d->Point2();
    if (dimLine)
        *dimLine = d->DirectPosition();
    return 1;
}

int CKgDraw::EditDimText(const CKgObjectId& dim, const CString& text) const
{
    CKgDimension* d = FindDimension(dim);
    if (!d)
        return 0;
    d->SetDimText(text.GetString());
    d->SetMeasurement(false);
    return 1;
}

int CKgDraw::EditDimTextFactor(const CKgObjectId& dim, double factor) const
{
    CKgDimension* d = FindDimension(dim);
    if (!d)
        return 0;
    d->SetTextFactor(factor);
    return 1;
}

double CKgDraw::GetDimTextWidth(const CKgObjectId& dim) const
{
    return FindDimension(dim) ? 1.0 : 0.0;
}

int CKgDraw::EditDimArrowSize(const CKgObjectId&, double) const
{
    return 0;
}

int CKgDraw::EditDimCloseArrow(const CKgObjectId&, int, int, int) const
{
    return 0;
}

int CKgDraw::EditDimMoveText(const CKgObjectId&, double, double, int, int) const
{
    return 0;
}

int CKgDraw::EditDimOblique(const CKgObjectId&, double) const
{
    return 0;
}

int CKgDraw::EditDimRoate(const CKgObjectId&, double) const
{
    return 0;
}

// ---------- entity queries and edits ----------

int CKgDraw::GetEntityGeomExtents(const CKgObjectId& id, CKmExtents3d& extents) const
{
    if (!m_database)
        return 0;
    const CKgEntity* entity = FindEntity(id);
    if (!entity) {
        AfxMessageBox(CString(L"失败"));
        return 0;
    }
    return entity->GetGeomExtents(extents) == CKgEnum::eOk ? 1 : 0;
}

int CKgDraw::GetEntityGeomExtents(const CKgObjectIdArray& ids, CKmExtents3d& extents) const
{
    if (!m_database)
        return 0;
    for (int i = 0; i < ids.GetSize(); ++i) {
        const CKgEntity* entity = FindEntity(ids[i]);
        if (entity)
            entity->GetGeomExtents(extents);
        else
            AfxMessageBox(CString(L"失败"));
    }
    return 1;
}

int CKgDraw::EditEntMove(const CKgObjectId& id, CKmVector3d offset) const
{
    return EditEntTransform(id, CKmMatrix3d::Translation(offset));
}

int CKgDraw::EditEntMove(const CKgObjectIdArray& ids, CKmVector3d offset) const
{
    return EditEntTransform(ids, CKmMatrix3d::Translation(offset));
}

int CKgDraw::EditEntTransform(const CKgObjectId& id, const CKmMatrix3d& transform) const
{
    CKgEntity* entity = FindEntity(id);
    return entity && entity->TransformBy(transform) == CKgEnum::eOk ? 1 : 0;
}

int CKgDraw::EditEntTransform(const CKgObjectIdArray& ids, const CKmMatrix3d& transform) const
{
    int all = 1;
    for (int i = 0; i < ids.GetSize(); ++i)
        all = EditEntTransform(ids[i], transform) && all;
    return all;
}

int CKgDraw::EditPolylineWidth(const CKgObjectId& polyline, double width) const
{
    auto* entity = dynamic_cast<CKgPolyline*>(FindEntity(polyline));
    if (!entity)
        return 0;
    entity->SetConstWidth(width);
    return 1;
}

int CKgDraw::EditTextString(const CKgObjectId& text, const CString& string) const
{
    auto* entity = dynamic_cast<CKgShape*>(FindEntity(text));
    if (!entity)
        return 0;
    entity->SetText(string.GetString());
    return 1;
}

double CKgDraw::GetVirtualTextWidth(const CString& text, const CKgObjectId& style, double height,
                                    double widthFactor, CKmExtents3d* box) const
{
    if (!m_database)
        return 0.0;
    CKgShape shape(text.GetString(), height, CKmPoint3d(), 0.0);
    shape.SetTextFactor(widthFactor);
    CKgTableRecord* record = m_database->FontTable()->GetRecord(m_database->CurTextStyleId());
    if (!record)
        record = m_database->FontTable()->GetRecord(style);
    if (auto* font = dynamic_cast<CKgFontRecord*>(record))
        shape.SetTextFont(font);
    CKmExtents3d extents;
    shape.GetGeomExtents(extents);
    if (extents.ExtentsNull())
        return 0.0;
    if (box)
        shape.GetGeomExtents(*box);
    return extents.Width();
}

CString CKgDraw::GetRandGroupName(const CString& prefix)
{
    // A running number instead of the clock, so the same drawing work gives
    // the same names; the preview drawing holds no groups.
    static int counter = 0;
    CString name;
    name.Format(L"%s_%d_%d", prefix.GetString(), ++counter, 0);
    return name;
}
