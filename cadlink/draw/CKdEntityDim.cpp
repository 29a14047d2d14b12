// CKdEntity: dimensions, their texts, arrows and variables.
#include "CKdEntity.h"
#include "KdAlignDimPlacement.h"

#include "CKdEntAppend.h"
#include "CKdTable.h"

#include "CKmCurrency.h"
#include "CKmPoint3d.h"
#include "CKmRealOperator.h"
#include "CKmSegmentBox.h"
#include "CKmStringOperator.h"
#include "NumberText.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

using cadhost::DimVar;
using cadhost::ObjectId;
using cadhost::Point3;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDotRadius = 0.175;

cadhost::Database* workingDb()
{
    return CKdTable::GetWorkingDatabase();
}

cadhost::Dimension* openDimension(ObjectId id)
{
    return id.isNull() ? nullptr : workingDb()->open<cadhost::Dimension>(id);
}

bool isLinear(const cadhost::Dimension& dim)
{
    return dim.kind() == cadhost::DimensionKind::Aligned || dim.kind() == cadhost::DimensionKind::Rotated;
}

cadhost::Dimension* openLinearDimension(ObjectId id)
{
    auto* dim = openDimension(id);
    return dim && isLinear(*dim) ? dim : nullptr;
}

// For reading only: a dimension opened for writing has its extents taken
// again by the drawing's spatial index.
const cadhost::Dimension* readDimension(ObjectId id)
{
    return id.isNull() ? nullptr : std::as_const(*workingDb()).open<cadhost::Dimension>(id);
}

// A length of the dimension's style, times its DIMSCALE (none for zero);
// zero for no dimension.
double scaledDimVar(ObjectId id, DimVar var)
{
    const auto* dim = readDimension(id);
    if (!dim)
        return 0.0;
    const cadhost::Database& db = *workingDb();
    const double scale = dim->dimVar(db, DimVar::DIMSCALE);
    return dim->dimVar(db, var) * (scale > 0.0 ? scale : 1.0);
}

const cadhost::Dimension* readLinearDimension(ObjectId id)
{
    const auto* dim = readDimension(id);
    return dim && isLinear(*dim) ? dim : nullptr;
}

CKmPoint3d km(Point3 p)
{
    return CKmPoint3d(p.x, p.y, p.z);
}

Point3 host(const CKmPoint3d& p)
{
    return {p.x, p.y, p.z};
}

// Measured value of a linear dimension formatted by its own variables.
CString measuredText(const cadhost::Database& db, const cadhost::Dimension& dim)
{
    const double lfac = dim.dimVar(db, DimVar::DIMLFAC);
    const int dec = dim.dimVarInt(db, DimVar::DIMDEC);
    const int zin = dim.dimVarInt(db, DimVar::DIMZIN);
    const double length = dim.xLine1.distanceTo(dim.xLine2) * lfac;
    return CKmStringOperator::GetRealString(length, (zin & 8) ? -dec : dec);
}

double styleXScale(ObjectId style, bool* ok = nullptr)
{
    double f = 1.0;
    const int read = CKdTable::GetTextStyleParam(style, nullptr, &f, nullptr);
    if (ok)
        *ok = read != 0;
    return f;
}

// The record's name with the width factor: "KW-标注-W0.5".
CString narrowedName(const CString& name, double factor)
{
    CString out;
    out.Format(L"%s-W%g", name.GetString(), factor);
    return out;
}

// A copy of the text style with the width factor, made once per drawing.
ObjectId narrowedTextStyle(cadhost::Database& db, ObjectId style, double factor)
{
    const auto* base = db.open<cadhost::TextStyleRecord>(style);
    if (!base)
        return {};
    const CString name = narrowedName(base->name(), factor);
    if (!db.textStyles().has(name)) {
        auto copy = std::make_unique<cadhost::TextStyleRecord>(*base);
        copy->setName(name);
        copy->setXScale(factor);
        db.addRecord(std::move(copy));
    }
    return db.textStyles().getAt(name);
}

// A copy of the dimension style whose text style is narrowed to the factor,
// made once per drawing.
ObjectId narrowedDimStyle(cadhost::Database& db, ObjectId style, ObjectId narrowText, double factor)
{
    const auto* base = db.open<cadhost::DimStyleRecord>(style);
    if (!base)
        return {};
    const CString name = narrowedName(base->name(), factor);
    if (!db.dimStyles().has(name)) {
        auto copy = std::make_unique<cadhost::DimStyleRecord>(*base);
        copy->setName(name);
        copy->vars().textStyle = narrowText;
        db.addRecord(std::move(copy));
    }
    return db.dimStyles().getAt(name);
}

// Narrows a dimension's text to the width factor. The text keeps the width as
// a leading {\W<f>;...} for its picture, which readers that take no width from
// a style show; the dimension takes a style whose text style is that narrow,
// so that readers that draw a dimension from its own text and style (LibreCAD)
// show the text narrowed and without codes, as the host writes the text
// without the wrapper.
void narrowDimension(cadhost::Database& db, cadhost::Dimension& dim, double factor)
{
    CString inner = dim.dimensionText();
    if (inner.Left(3) == CString(L"{\\W")) {
        const int c = inner.Find(L';');
        if (c > 0 && inner.Right(1) == CString(L"}"))
            inner = inner.Mid(c + 1, inner.GetLength() - c - 2);
    }
    if (inner.IsEmpty())
        inner = L"<>";
    CString text;
    text.Format(L"{\\W%g;%s}", factor, inner.GetString());
    dim.setDimensionText(text);
    const ObjectId narrowText = narrowedTextStyle(db, dim.dimTextStyle(db), factor);
    if (narrowText.isNull())
        return;
    if (dim.overrides() && dim.overrides()->textStyle) {
        dim.setTextStyleOverride(narrowText);
        return;
    }
    const ObjectId style = narrowedDimStyle(db, dim.dimensionStyleId(), narrowText, factor);
    if (!style.isNull())
        dim.setDimensionStyleId(style);
}

// The direction a dimension measures along: from its first extension point
// to its second, or the x axis (mode 1) or the y axis (mode 2). Not unit.
std::pair<double, double> MeasuredDirection(int mode, const Point3& x1, const Point3& x2)
{
    if (mode == 1)
        return {1.0, 0.0};
    if (mode == 2)
        return {0.0, 1.0};
    return {x2.x - x1.x, x2.y - x1.y};
}

// Whether a segment lies wholly beside a box: farther from it than the exact
// test's touch, so it misses whatever that test would round. Asked inline
// before the exact test, so that the segments beside a place cost no call.
inline bool BesideBox(const CKdEntity::Segment& s, const cadhost::Extents3& box)
{
    const Point3 lo = box.minPoint(), hi = box.maxPoint();
    return std::max(s.a.x, s.b.x) < lo.x || std::min(s.a.x, s.b.x) > hi.x || std::max(s.a.y, s.b.y) < lo.y ||
           std::min(s.a.y, s.b.y) > hi.y;
}

} // namespace

bool CKdEntity::HasWidthFactorCode(const CString& text)
{
    return text.str().starts_with(L"{\\W0.");
}

void CKdEntity::GetAlignDimPoints(Point3 p1, Point3 p2, int mode, double offset, double distance, Point3& a,
                                  Point3& b, Point3& d)
{
    CKmPoint3d ka, kb, kd;
    drawlayout::KdAlignDimPlacement(km(p1), km(p2), mode, offset, distance, ka, kb, kd);
    a = host(ka);
    b = host(kb);
    d = host(kd);
}

int CKdEntity::CreateAlignDimension(Database* db, Point3 p1, Point3 p2, int mode, double offset, double distance,
                                    const CString& text, ObjectId* out, const CKdEntAppend* append)
{
    if (!db)
        return 0;
    if (p1.isEqualTo(p2))
        return 1;
    Point3 a, b, d;
    GetAlignDimPoints(p1, p2, mode, offset, distance, a, b, d);
    auto dim = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Aligned);
    dim->setOverride(DimVar::DIMTMOVE, 2);
    dim->xLine1 = a;
    dim->xLine2 = b;
    dim->dimLine = d;
    if (!text.IsEmpty())
        dim->setDimensionText(text);
    return AddEntity(db, std::move(dim), out, append);
}

int CKdEntity::CreateRadialDimension(Database* db, Point3 center, Point3 chord, double leaderLength,
                                     const CString& text, ObjectId* out, const CKdEntAppend* append)
{
    if (!db)
        return 0;
    if (center.isEqualTo(chord))
        return 1;
    double lfac = 1.0;
    int dec = 0;
    int zero = 0;
    if (!CKdTable::GetDimStyleParam(CKdTable::GetCurrentDimStyleId(db), lfac, dec, zero))
        return 0;
    auto dim = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Radial);
    dim->center = center;
    dim->chord = chord;
    dim->leaderLength = leaderLength;
    if (!text.IsEmpty())
        dim->setDimensionText(text);
    dim->setOverride(DimVar::DIMLFAC, lfac);
    dim->setOverride(DimVar::DIMDSEP, static_cast<double>(L'.'));
    return AddEntity(db, std::move(dim), out, append);
}

int CKdEntity::CreateDiameterDimension(Database* db, Point3 center, double diameter, double angle,
                                       const CString& text, ObjectId* out, const CKdEntAppend* append)
{
    if (!db)
        return 0;
    const double r = diameter / 2.0;
    auto dim = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Diametric);
    dim->chord = {center.x + r * std::cos(angle), center.y + r * std::sin(angle), 0.0};
    dim->farChord = {center.x + r * std::cos(angle + kPi), center.y + r * std::sin(angle + kPi), 0.0};
    dim->center = center;
    dim->leaderLength = -r;
    if (!text.IsEmpty())
        dim->setDimensionText(text);
    return AddEntity(db, std::move(dim), out, append);
}

int CKdEntity::CreateArcDimension(Database* db, Point3 center, double startAngle, double endAngle, double radius,
                                  double offset, const CString& text, ObjectId* out, const CKdEntAppend* append)
{
    auto dim = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::ArcLength);
    dim->center = center;
    dim->xLine1 = {center.x + radius * std::cos(startAngle), center.y + radius * std::sin(startAngle), 0.0};
    dim->xLine2 = {center.x + radius * std::cos(endAngle), center.y + radius * std::sin(endAngle), 0.0};
    const double mid = (startAngle + endAngle) / 2.0;
    dim->arcPoint = {center.x + (radius + offset) * std::cos(mid), center.y + (radius + offset) * std::sin(mid), 0.0};
    if (!text.IsEmpty())
        dim->setDimensionText(text);
    dim->setOverride(DimVar::DIMARCSYM, 2);
    return AddEntity(db, std::move(dim), out, append);
}

int CKdEntity::CreateAngleDimension(Database* db, Point3 center, Point3 p1, Point3 p2, Point3 arcPoint,
                                    bool suppress1, bool suppress2, const CString& text, ObjectId* out,
                                    const CKdEntAppend* append)
{
    auto dim = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Angular3Pt);
    dim->center = center;
    dim->xLine1 = p1;
    dim->xLine2 = p2;
    dim->arcPoint = arcPoint;
    dim->setOverride(DimVar::DIMSE1, suppress1 ? 1 : 0);
    dim->setOverride(DimVar::DIMSE2, suppress2 ? 1 : 0);
    dim->setOverride(DimVar::DIMTMOVE, 2);
    dim->setOverride(DimVar::DIMATFIT, 2);
    if (!text.IsEmpty())
        dim->setDimensionText(text);
    ObjectId id;
    const int added = AddEntity(db, std::move(dim), &id, append);
    if (out)
        *out = id;
    // Without a text of its own the angle shows narrowed.
    if (added && text.IsEmpty())
        if (auto* made = id.isNull() ? nullptr : db->open<cadhost::Dimension>(id))
            narrowDimension(*db, *made, 0.7);
    return added;
}

// --- dimension edits and queries ---

ObjectId CKdEntity::GetDimStyle(ObjectId id)
{
    const auto* dim = readDimension(id);
    return dim ? dim->dimensionStyleId() : ObjectId();
}

ObjectId CKdEntity::GetDimTextStyle(ObjectId id)
{
    const auto* dim = readDimension(id);
    return dim ? dim->dimTextStyle(*workingDb()) : ObjectId();
}

int CKdEntity::SetDimTextStyle(ObjectId id, ObjectId style)
{
    auto* dim = openDimension(id);
    if (!dim || !std::as_const(*workingDb()).open<cadhost::TextStyleRecord>(style))
        return 0;
    dim->setTextStyleOverride(style);
    return 1;
}

int CKdEntity::SetDimTextHeight(ObjectId id, double height)
{
    auto* dim = openDimension(id);
    if (!dim || height < 0.0)
        return 0;
    dim->setOverride(DimVar::DIMTXT, height);
    return 1;
}

int CKdEntity::SetDimArrowSize(ObjectId id, double size)
{
    auto* dim = openDimension(id);
    if (!dim)
        return 0;
    dim->setOverride(DimVar::DIMASZ, size);
    return 1;
}

int CKdEntity::SetDimArrow(ObjectId id, int arrowType, const CString* name)
{
    auto* dim = openDimension(id);
    if (!dim)
        return 0;
    const CString arrow = CKdTable::GetArrowName(arrowType, name);
    dim->setArrowBlockOverride(arrow);
    dim->setLeaderArrowBlockOverride(arrow);
    return 1;
}

int CKdEntity::SetDimText(ObjectId id, const CString& text)
{
    auto* dim = openDimension(id);
    if (!dim)
        return 0;
    dim->setDimensionText(text);
    return 1;
}

int CKdEntity::SetDimTextFactor(ObjectId id, double factor)
{
    auto* dim = openDimension(id);
    if (!dim)
        return 0;
    narrowDimension(*workingDb(), *dim, factor);
    return 1;
}

int CKdEntity::SetDimOblique(ObjectId id, double angle)
{
    auto* dim = openLinearDimension(id);
    if (!dim)
        return 0;
    dim->setOblique(angle);
    return 1;
}

int CKdEntity::SetDimTextRotation(ObjectId id, double angle)
{
    auto* dim = openLinearDimension(id);
    if (!dim)
        return 0;
    dim->setTextRotation(angle);
    return 1;
}

int CKdEntity::DeleteDimExtend(ObjectId id)
{
    auto* dim = openDimension(id);
    if (!dim)
        return 0;
    dim->setOverride(DimVar::DIMEXE, 0.0);
    dim->setOverride(DimVar::DIMEXO, 0.0);
    return 1;
}

int CKdEntity::ScaleDimension(ObjectId id, double scale, int absolute)
{
    auto* dim = openDimension(id);
    if (!dim)
        return 0;
    const cadhost::Database& db = *workingDb();
    if (absolute) {
        dim->setOverride(DimVar::DIMSCALE, scale);
    } else {
        dim->setOverride(DimVar::DIMSCALE, dim->dimVar(db, DimVar::DIMSCALE) * scale);
        if (scale != 0.0)
            dim->setOverride(DimVar::DIMLFAC, dim->dimVar(db, DimVar::DIMLFAC) / scale);
    }
    return 1;
}

Point3 CKdEntity::GetDimTextPosition(ObjectId id)
{
    const auto* dim = readDimension(id);
    return dim ? dim->textPosition(*workingDb()) : Point3{};
}

int CKdEntity::GetDimTextBox(ObjectId id, cadhost::Extents3& box)
{
    const auto* dim = readDimension(id);
    if (!dim)
        return 0;
    const cadhost::Extents3 found = dim->textExtents(*workingDb());
    if (!found.isValid())
        return 0;
    box = found;
    return 1;
}

void CKdEntity::GetDimStrokes(ObjectId id, std::vector<Segment>& strokes)
{
    const auto* dim = readDimension(id);
    if (!dim)
        return;
    const std::vector<cadhost::Dimension::Stroke>& kept = dim->strokes(*workingDb());
    // Grown once for them all, still doubling.
    if (strokes.capacity() < strokes.size() + kept.size())
        strokes.reserve(std::max(strokes.size() + kept.size(), 2 * strokes.capacity()));
    for (const cadhost::Dimension::Stroke& stroke : kept)
        strokes.push_back({stroke.a, stroke.b});
}

bool CKdEntity::SegmentCrossesBox(const Segment& s, const cadhost::Extents3& box)
{
    if (BesideBox(s, box))
        return false;
    return CKmSegmentBox::Crosses(km(s.a), km(s.b), CKmExtents3d(km(box.minPoint()), km(box.maxPoint())));
}

int CKdEntity::StaggerDimText(ObjectId id, int mode, int tiers, int slides, std::vector<cadhost::Extents3>& placed,
                              const std::vector<Segment>* strokes, bool outward, bool fromPoints)
{
    constexpr double kTouch = 1e-6;
    const auto overlap = [](const cadhost::Extents3& a, const cadhost::Extents3& b)
    {
        return a.minPoint().x < b.maxPoint().x - kTouch && b.minPoint().x < a.maxPoint().x - kTouch &&
               a.minPoint().y < b.maxPoint().y - kTouch && b.minPoint().y < a.maxPoint().y - kTouch;
    };
    const auto shifted = [](const cadhost::Extents3& box, double dx, double dy)
    {
        return cadhost::Extents3({box.minPoint().x + dx, box.minPoint().y + dy, 0.0},
                                 {box.maxPoint().x + dx, box.maxPoint().y + dy, 0.0});
    };
    cadhost::Extents3 box;
    Point3 x1, x2, d;
    if (!GetDimTextBox(id, box) || !GetAlignDimPoint(id, &x1, &x2, &d, nullptr))
        return 0;
    // Across the dimension line: the normal of the measured direction.
    const auto [ux, uy] = MeasuredDirection(mode, x1, x2);
    const double length = std::hypot(ux, uy);
    if (length <= 0.0)
    {
        placed.push_back(box);
        return 0;
    }
    const double nx = -uy / length, ny = ux / length;
    const double cx = (box.minPoint().x + box.maxPoint().x) / 2.0 - d.x;
    const double cy = (box.minPoint().y + box.maxPoint().y) / 2.0 - d.y;
    const double side = cx * nx + cy * ny; // the text's centre from the line
    const double sign = side < 0.0 ? -1.0 : 1.0;
    const double depth = std::fabs((box.maxPoint().x - box.minPoint().x) * nx) +
                         std::fabs((box.maxPoint().y - box.minPoint().y) * ny);
    const double tier = depth + 0.5;
    const double stride = std::fabs((box.maxPoint().x - box.minPoint().x) * ny) +
                          std::fabs((box.maxPoint().y - box.minPoint().y) * nx) + 0.5;
    std::vector<double> moves = {0.0, -2.0 * side};
    for (int k = 1; k <= tiers; ++k)
    {
        moves.push_back(k * sign * tier);
        moves.push_back(-2.0 * side - k * sign * tier);
    }
    if (outward)
    {
        moves = {0.0};
        for (int k = 1; k <= tiers; ++k)
            moves.push_back(k * sign * tier);
        // Between the line and the measured points the extension lines run
        // on the text's side: where its tiers there meet them, across the
        // line and out from there.
        if (fromPoints && ((x1.x - d.x) * nx + (x1.y - d.y) * ny) * side > 0.0)
            for (int k = 0; k <= tiers; ++k)
                moves.push_back(-2.0 * side - k * sign * tier);
    }
    // Along the line only where no place across it is clear.
    std::vector<double> slideMoves = {0.0};
    for (int j = 1; j <= slides; ++j)
    {
        slideMoves.push_back(j * stride);
        slideMoves.push_back(-j * stride);
    }
    const double gap = kDimTextGap * GetDimTextHeight(id);
    // Whether a box keeps ex and ey (in x and y) off the placed texts and
    // crosses no stroke.
    const auto isFree = [&](const cadhost::Extents3& candidate, double ex, double ey)
    {
        const cadhost::Extents3 spaced({candidate.minPoint().x - ex, candidate.minPoint().y - ey, 0.0},
                                       {candidate.maxPoint().x + ex, candidate.maxPoint().y + ey, 0.0});
        for (const cadhost::Extents3& other : placed)
            if (overlap(spaced, other))
                return false;
        if (strokes)
            for (const Segment& stroke : *strokes)
                if (!BesideBox(stroke, candidate) && SegmentCrossesBox(stroke, candidate))
                    return false;
        return true;
    };
    // First its place or the one across the line where either keeps the gap
    // to the boxes beside it along the line; else the first clear place.
    const double gx = gap * std::fabs(ny), gy = gap * std::fabs(nx);
    for (int k = 0; k < 2; ++k)
    {
        const double dx = moves[k] * nx, dy = moves[k] * ny;
        const cadhost::Extents3 candidate = shifted(box, dx, dy);
        if (!isFree(candidate, gx, gy))
            continue;
        if (dx != 0.0 || dy != 0.0)
            MoveDimText(id, dx, dy, 0, 0);
        placed.push_back(candidate);
        return 1;
    }
    for (const double slide : slideMoves)
        for (const double move : moves)
        {
            const double dx = move * nx + slide * ny, dy = move * ny - slide * nx;
            const cadhost::Extents3 candidate = shifted(box, dx, dy);
            if (!isFree(candidate, 0.0, 0.0))
                continue;
            if (dx != 0.0 || dy != 0.0)
                MoveDimText(id, dx, dy, 0, 0);
            placed.push_back(candidate);
            return 1;
        }
    // No place out on its side is clear of texts and strokes: as without
    // them, across the line too, clear of the texts only.
    if (outward)
        return StaggerDimText(id, mode, tiers, slides, placed, nullptr, false);
    placed.push_back(box);
    return 0;
}

int CKdEntity::StaggerDimTextPastExtensions(ObjectId id, int mode, int tiers, std::vector<cadhost::Extents3>& placed,
                                            const std::vector<Segment>& strokes, const std::vector<Segment>& others,
                                            bool slid)
{
    constexpr double kTouch = 1e-6;
    // Out past the extension lines in steps of this many text depths.
    constexpr double kStep = 0.1;
    cadhost::Extents3 box;
    Point3 x1, x2, d;
    if (!GetDimTextBox(id, box) || !GetAlignDimPoint(id, &x1, &x2, &d, nullptr))
        return 0;
    const auto [ux, uy] = MeasuredDirection(mode, x1, x2);
    const double length = std::hypot(ux, uy);
    if (length <= 0.0)
        return 0;
    const double nx = -uy / length, ny = ux / length;
    // The measured points' side of the line; the extension lines end a little
    // past it on the other.
    const double points = (x1.x - d.x) * nx + (x1.y - d.y) * ny;
    if (std::fabs(points) <= kTouch)
        return 0;
    const double away = points < 0.0 ? 1.0 : -1.0;
    const double side = ((box.minPoint().x + box.maxPoint().x) / 2.0 - d.x) * nx +
                        ((box.minPoint().y + box.maxPoint().y) / 2.0 - d.y) * ny;
    const double depth = std::fabs((box.maxPoint().x - box.minPoint().x) * nx) +
                         std::fabs((box.maxPoint().y - box.minPoint().y) * ny);
    const double stride = std::fabs((box.maxPoint().x - box.minPoint().x) * ny) +
                          std::fabs((box.maxPoint().y - box.minPoint().y) * nx) + 0.5;
    if (depth <= kTouch)
        return 0;
    const double gap = kDimTextGap * GetDimTextHeight(id);
    const auto shifted = [&box](double dx, double dy)
    {
        return cadhost::Extents3({box.minPoint().x + dx, box.minPoint().y + dy, 0.0},
                                 {box.maxPoint().x + dx, box.maxPoint().y + dy, 0.0});
    };
    // From the place on the far side at the text's distance outwards.
    const double from = away * std::fabs(side) - side;
    const int steps = static_cast<int>(std::ceil(tiers * (depth + 0.5) / (kStep * depth)));
    // Every place tried, and the strip from the line out to it, lies within
    // these moves across and slides along: what lies farther off meets none,
    // so each place reads only what lies near (a margin over the gap).
    const double last = from + away * steps * kStep * depth;
    const double moveLo = std::min({0.0, -2.0 * side, -side, from, last});
    const double moveHi = std::max({0.0, -2.0 * side, -side, from, last});
    const double margin = 1.0 + gap;
    double reachLo[2] = {box.minPoint().x, box.minPoint().y};
    double reachHi[2] = {box.maxPoint().x, box.maxPoint().y};
    for (const double move : {moveLo, moveHi})
        for (const double slide : {-stride, stride})
        {
            const double dx = move * nx + slide * ny, dy = move * ny - slide * nx;
            reachLo[0] = std::min(reachLo[0], box.minPoint().x + dx);
            reachLo[1] = std::min(reachLo[1], box.minPoint().y + dy);
            reachHi[0] = std::max(reachHi[0], box.maxPoint().x + dx);
            reachHi[1] = std::max(reachHi[1], box.maxPoint().y + dy);
        }
    const double loX = reachLo[0] - margin, loY = reachLo[1] - margin;
    const double hiX = reachHi[0] + margin, hiY = reachHi[1] + margin;
    std::vector<cadhost::Extents3> placedNear;
    placedNear.reserve(placed.size());
    for (const cadhost::Extents3& other : placed)
        if (other.minPoint().x <= hiX && other.maxPoint().x >= loX && other.minPoint().y <= hiY &&
            other.maxPoint().y >= loY)
            placedNear.push_back(other);
    const auto segmentInReach = [&](const Segment& s)
    {
        return (s.a.x <= hiX || s.b.x <= hiX) && (s.a.x >= loX || s.b.x >= loX) && (s.a.y <= hiY || s.b.y <= hiY) &&
               (s.a.y >= loY || s.b.y >= loY);
    };
    // Copied into room taken once, not grown segment by segment.
    std::vector<Segment> strokesNear(strokes.size());
    strokesNear.erase(std::copy_if(strokes.begin(), strokes.end(), strokesNear.begin(), segmentInReach),
                      strokesNear.end());
    // The other lines near, each marked where it runs along the dimension
    // line (parallel within a millionth of its length), once for every place.
    struct Near
    {
        Segment s;
        bool along;
    };
    std::vector<Near> othersNear;
    for (const Segment& other : others)
        if (segmentInReach(other))
        {
            const double ox = other.b.x - other.a.x, oy = other.b.y - other.a.y;
            const double along = std::hypot(ox, oy);
            othersNear.push_back({other, along > 0.0 && std::fabs(ox * nx + oy * ny) <= 1e-6 * along});
        }
    const auto isFree = [&](const cadhost::Extents3& candidate, double ex, double ey)
    {
        for (const cadhost::Extents3& other : placedNear)
            if (candidate.minPoint().x - ex < other.maxPoint().x - kTouch &&
                other.minPoint().x < candidate.maxPoint().x + ex - kTouch &&
                candidate.minPoint().y - ey < other.maxPoint().y - kTouch &&
                other.minPoint().y < candidate.maxPoint().y + ey - kTouch)
                return false;
        for (const Segment& stroke : strokesNear)
            if (!BesideBox(stroke, candidate) && SegmentCrossesBox(stroke, candidate))
                return false;
        // The strip from the dimension line out to the place.
        const double out = ((candidate.minPoint().x + candidate.maxPoint().x) / 2.0 - d.x) * nx +
                           ((candidate.minPoint().y + candidate.maxPoint().y) / 2.0 - d.y) * ny;
        cadhost::Extents3 strip({candidate.minPoint().x - out * nx, candidate.minPoint().y - out * ny, 0.0},
                                {candidate.maxPoint().x - out * nx, candidate.maxPoint().y - out * ny, 0.0});
        strip.add(candidate);
        for (const Near& other : othersNear)
        {
            if (!BesideBox(other.s, candidate) && SegmentCrossesBox(other.s, candidate))
                return false;
            if (other.along && !BesideBox(other.s, strip) && SegmentCrossesBox(other.s, strip))
                return false;
        }
        return true;
    };
    const auto take = [&](double move, double slide)
    {
        const double dx = move * nx + slide * ny, dy = move * ny - slide * nx;
        if (dx != 0.0 || dy != 0.0)
            MoveDimText(id, dx, dy, 0, 0);
        placed.push_back(shifted(dx, dy));
        return 1;
    };
    // Its own place, or the one across the line, with the gap to the texts beside it.
    const double gx = gap * std::fabs(ny), gy = gap * std::fabs(nx);
    for (const double move : {0.0, -2.0 * side})
        if (isFree(shifted(move * nx, move * ny), gx, gy))
            return take(move, 0.0);
    for (const double slide : {0.0, stride, -stride})
        for (int k = 0; k <= steps && (slide == 0.0 || slid); ++k)
        {
            const double move = from + away * k * kStep * depth;
            const double dx = move * nx + slide * ny, dy = move * ny - slide * nx;
            if (isFree(shifted(dx, dy), 0.0, 0.0))
                return take(move, slide);
        }
    return 0;
}

int CKdEntity::GetAlignDimPoint(ObjectId id, Point3* xLine1, Point3* xLine2, Point3* dimLine, double* oblique)
{
    const auto* dim = readLinearDimension(id);
    if (!dim)
        return 0;
    if (xLine1)
        *xLine1 = dim->xLine1;
    if (xLine2)
        *xLine2 = dim->xLine2;
    if (dimLine)
        *dimLine = dim->dimLine;
    if (oblique)
        *oblique = dim->oblique();
    return 1;
}

int CKdEntity::GetDimLineEnds(ObjectId id, Point3& a, Point3& b)
{
    // A piece this close to the dimension line lies on it.
    constexpr double kOnLine = 1e-6;
    const auto* dim = readLinearDimension(id);
    if (!dim)
        return 0;
    Point3 u = dim->kind() == cadhost::DimensionKind::Rotated
                   ? Point3{std::cos(dim->rotation), std::sin(dim->rotation), 0.0}
                   : dim->xLine2 - dim->xLine1;
    u.z = 0.0;
    const double length = u.length();
    if (!(length > 0.0))
        return 0;
    u = u * (1.0 / length);
    const Point3 o = dim->dimLine;
    const auto along = [&](Point3 p) { return dot(p - o, u); };
    const auto off = [&](Point3 p) { return std::fabs((p.x - o.x) * u.y - (p.y - o.y) * u.x); };
    double t0 = std::min(along(dim->xLine1), along(dim->xLine2));
    double t1 = std::max(along(dim->xLine1), along(dim->xLine2));
    for (const cadhost::Dimension::Stroke& line : dim->lines(*workingDb())) {
        if (off(line.a) > kOnLine || off(line.b) > kOnLine)
            continue;
        t0 = std::min({t0, along(line.a), along(line.b)});
        t1 = std::max({t1, along(line.a), along(line.b)});
    }
    a = o + u * t0;
    b = o + u * t1;
    return 1;
}

CString CKdEntity::GetAlignDimText(ObjectId id, int measured, int strip)
{
    const auto* dim = readLinearDimension(id);
    if (!dim)
        return CString();
    CString text = dim->dimensionText();
    if (strip && HasWidthFactorCode(text)) {
        const int c = text.Find(L';');
        if (c > 0)
            text = text.Mid(c + 1, text.GetLength() - c - 2);
    }
    if (measured && (text.IsEmpty() || text == CString(L"<>")))
        text = measuredText(*workingDb(), *dim);
    return text;
}

double CKdEntity::GetDimTextFactor(ObjectId id)
{
    const auto* dim = readDimension(id);
    if (!dim)
        return 1.0;
    const CString text = dim->dimensionText();
    if (HasWidthFactorCode(text)) {
        const int c = text.Find(L';');
        if (c > 3)
            return NumberText::LeadingReal(text.Mid(3, c - 3).GetString());
    }
    return styleXScale(dim->dimTextStyle(*workingDb()));
}

double CKdEntity::GetDimTextHeight(ObjectId id)
{
    return scaledDimVar(id, DimVar::DIMTXT);
}

double CKdEntity::GetDimExtensionBeyond(ObjectId id)
{
    return scaledDimVar(id, DimVar::DIMEXE);
}

double CKdEntity::GetDimTextWidth(ObjectId id, double factor)
{
    const auto* dim = readDimension(id);
    if (!dim)
        return 0.0;
    cadhost::Database* db = workingDb();
    const CString text = GetAlignDimText(id, 1, 1);
    const ObjectId style = dim->dimTextStyle(*db);
    // The host draws a dimension's text at its own height, whatever the style's.
    const double height = GetDimTextHeight(id);
    if (factor < 0.0)
        factor = GetDimTextFactor(id);
    return GetVirtualTextWidth(db, text, style, height, factor, nullptr);
}

double CKdEntity::GetVirtualTextWidth(Database* db, const CString& text, ObjectId style, double height,
                                      double widthFactor, cadhost::Extents3* box)
{
    if (!db)
        return 0.0;
    cadhost::TextEntity probe;
    probe.setTextString(text);
    probe.setPosition({});
    probe.setAlignmentPoint({});
    if (std::as_const(*db).open<cadhost::TextStyleRecord>(style))
        probe.setTextStyleId(style);
    else
        probe.setTextStyleId(db->textstyle());
    probe.setHeight(height);
    probe.setRotation(0.0);
    probe.setWidthFactor(widthFactor);
    const cadhost::Extents3 e = probe.geomExtents(*db);
    if (box)
        *box = e;
    return e.isValid() ? e.maxPoint().x - e.minPoint().x : 0.0;
}

int CKdEntity::SetRadialChord(ObjectId id, const CKmPoint3d& chordPoint, double leaderLength)
{
    auto* dim = openDimension(id);
    if (!dim || dim->kind() != cadhost::DimensionKind::Radial)
        return 0;
    dim->chord = host(chordPoint);
    dim->leaderLength = leaderLength;
    return 1;
}

int CKdEntity::MoveDimText(ObjectId id, double dx, double dy, int fit, int towardSecond)
{
    cadhost::Database* db = workingDb();
    if (!fit) {
        auto* dim = openDimension(id);
        if (!dim)
            return 0;
        const Point3 p = dim->textPosition(*db);
        dim->useSetTextPosition();
        dim->setTextPosition({p.x + dx, p.y + dy, p.z});
        return 1;
    }
    const CString text = GetAlignDimText(id, 1, 1);
    auto* dim = openLinearDimension(id);
    if (!dim)
        return 1;
    const ObjectId style = dim->dimTextStyle(*db);
    const double w = GetVirtualTextWidth(db, text, style, dim->dimVar(*db, DimVar::DIMTXT), styleXScale(style),
                                         nullptr);
    const Point3 x1 = dim->xLine1;
    const Point3 x2 = dim->xLine2;
    Point3 p = dim->textPosition(*db);
    const double span = x1.distanceTo(x2);
    if (w > span - 1.0) {
        if (CKmRealOperator::RealEqual(x1.y, x2.y, 5e-9, -1)) {
            p.x += CKmRealOperator::RealSign(dx) * (std::fabs(x2.x - x1.x) / 2.0 + w / 2.0 + 1.0);
        } else if (CKmRealOperator::RealEqual(x1.x, x2.x, 5e-9, -1)) {
            p.y += CKmRealOperator::RealSign(dy) * (std::fabs(x2.y - x1.y) / 2.0 + w / 2.0 + 1.0);
        } else {
            const CKmPoint3d m = CKmCurrency::GetMiddlePoint(km(x1), km(x2));
            const CKmPoint3d q = towardSecond ? CKmCurrency::GetLinePointByDistance(km(x1), km(x2), w / 2 + span + 1)
                                              : CKmCurrency::GetLinePointByDistance(km(x2), km(x1), w / 2 + span + 1);
            p.x += q.x - m.x;
            p.y += q.y - m.y;
        }
    }
    dim->useSetTextPosition();
    dim->setTextPosition(p);
    return 1;
}

int CKdEntity::CloseDimArrow(ObjectId id, int first, int second, int dot)
{
    cadhost::Database* db = workingDb();
    CKdEntAppend look;
    if (dot && !GetEntityInfo(id, look))
        return 0;
    if (auto* dim = openLinearDimension(id)) {
        const Point3 x[2] = {dim->xLine1, dim->xLine2};
        const Point3 d = dim->dimLine;
        const double ob = dim->oblique();
        Point3 f[2];
        for (int i = 0; i < 2; ++i) {
            const CKmPoint3d xi = km(x[i]);
            const CKmPoint3d along(xi.x + std::cos(ob), xi.y + std::sin(ob), 0.0);
            if (CKmRealOperator::RealCompare(x[0].x, x[1].x, -1, -1) == 0) {
                f[i] = ob == 0.0 ? Point3{d.x, x[i].y, x[i].z}
                                 : host(CKmCurrency::GetLinePointByCoordinate(xi, along, d.x, 1, nullptr));
            } else if (CKmRealOperator::RealCompare(x[0].y, x[1].y, -1, -1) == 0) {
                f[i] = ob == 0.0 ? Point3{x[i].x, d.y, x[i].z}
                                 : host(CKmCurrency::GetLinePointByCoordinate(xi, along, d.y, 0, nullptr));
            } else {
                const CKmPoint3d g = CKmCurrency::GetPerpendicularFoot(km(d), km(x[0]), km(x[1]));
                f[i] = {x[i].x + d.x - g.x, x[i].y + d.y - g.y, x[i].z + d.z - g.z};
            }
        }
        if (first) {
            dim->setOverride(DimVar::DIMSD1, 1);
            if (dot)
                CreateSolidCircle(db, f[0], kDotRadius, nullptr, &look);
        }
        dim = openLinearDimension(id);
        if (second && dim) {
            dim->setOverride(DimVar::DIMSD2, 1);
            if (dot)
                CreateSolidCircle(db, f[1], kDotRadius, nullptr, &look);
        }
        return 1;
    }
    if (auto* dim = openDimension(id); dim && dim->kind() == cadhost::DimensionKind::Angular2Line) {
        if (first)
            dim->setOverride(DimVar::DIMSD1, 1);
        if (second)
            dim->setOverride(DimVar::DIMSD2, 1);
    }
    return 1;
}
