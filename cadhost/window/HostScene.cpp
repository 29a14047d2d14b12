#include "HostScene.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "HatchEntity.h"
#include "HostText.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "Notices.h"
#include "TextMeasure.h"

#include "CKgArc.h"
#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKgGl.h"
#include "CKgLine.h"
#include "CKgPolyline.h"
#include "CKmExtents3d.h"
#include "CKgFontRecord.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

namespace cadhost
{

unsigned long AciColour(int aci)
{
    static const unsigned char kBasic[10][3] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0}, {0, 255, 0},
                                                {0, 255, 255}, {0, 0, 255},   {255, 0, 255}, {255, 255, 255},
                                                {128, 128, 128}, {192, 192, 192}};
    static const unsigned char kGreys[6] = {51, 91, 132, 173, 214, 255};
    int r = 255, g = 255, b = 255;
    if (aci >= 1 && aci <= 9)
        r = kBasic[aci][0], g = kBasic[aci][1], b = kBasic[aci][2];
    else if (aci >= 250 && aci <= 255)
        r = g = b = kGreys[aci - 250];
    else if (aci >= 10 && aci <= 249)
    {
        // Hue in steps of 15 degrees; the last digit picks value and saturation.
        static const double kValue[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
        const double hue = (aci / 10 - 1) * 15.0;
        const int shade = aci % 10;
        const double v = kValue[shade / 2];
        const double s = shade % 2 ? 0.5 : 1.0;
        const double c = v * s, h = hue / 60.0;
        const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
        double rf = 0, gf = 0, bf = 0;
        switch (static_cast<int>(h) % 6)
        {
        case 0: rf = c, gf = x; break;
        case 1: rf = x, gf = c; break;
        case 2: gf = c, bf = x; break;
        case 3: gf = x, bf = c; break;
        case 4: rf = x, bf = c; break;
        default: rf = c, bf = x; break;
        }
        const double m = v - c;
        r = static_cast<int>(std::lround((rf + m) * 255.0));
        g = static_cast<int>(std::lround((gf + m) * 255.0));
        b = static_cast<int>(std::lround((bf + m) * 255.0));
    }
    return static_cast<unsigned long>(r) | static_cast<unsigned long>(g) << 8 | static_cast<unsigned long>(b) << 16;
}

std::filesystem::path HostFontFolder(const std::filesystem::path& program)
{
    std::error_code error;
    const std::filesystem::path beside = program.parent_path() / "Font";
    if (std::filesystem::is_directory(beside, error))
        return beside;
#ifdef CADHOST_STAGE_DIR
    return std::filesystem::path(CADHOST_STAGE_DIR) / "Font";
#else
    return beside;
#endif
}

namespace
{

// A glcanvas entity drawn in the RGB colour of the host's entity rather than
// glcanvas's own short palette.
template <class E>
class Coloured final : public E
{
public:
    template <class... A>
    explicit Coloured(unsigned long rgb, A&&... args) : E(std::forward<A>(args)...), m_rgb(rgb)
    {
    }

protected:
    CKgEnum::ErrorStatus InitDrawColor() override
    {
        KgGlCurrent().Color3ub(m_rgb & 0xFF, (m_rgb >> 8) & 0xFF, (m_rgb >> 16) & 0xFF);
        return CKgEnum::eOk;
    }

private:
    unsigned long m_rgb;
};

} // namespace

unsigned short StipplePattern(const std::vector<double>& dashes)
{
    // Dots take one bit, dashes and gaps at least one; the longest piece
    // gives or takes what rounding left over.
    double total = 0.0;
    for (double d : dashes)
        total += std::fabs(d);
    if (dashes.empty() || total <= 0.0)
        return 0xFFFF;
    std::vector<int> bits;
    for (double d : dashes)
        bits.push_back(std::max(1, static_cast<int>(std::lround(std::fabs(d) / total * 16.0))));
    if (bits.size() > 16)
        return 0xFFFF;
    int sum = 0;
    for (int b : bits)
        sum += b;
    while (sum != 16)
    {
        auto longest = std::max_element(bits.begin(), bits.end());
        if (sum > 16 && *longest <= 1)
            return 0xFFFF;
        *longest += sum < 16 ? 1 : -1;
        sum += sum < 16 ? 1 : -1;
    }
    // The first piece in the lowest bits, where OpenGL starts.
    unsigned pattern = 0;
    int at = 0;
    for (std::size_t i = 0; i < bits.size(); ++i)
    {
        if (dashes[i] >= 0.0)
            for (int k = 0; k < bits[i]; ++k)
                pattern |= 1u << (at + k);
        at += bits[i];
    }
    return static_cast<unsigned short>(pattern);
}

namespace
{

// The filled four-cornered bands of a polyline with a width, one entity.
class FilledBands : public CKgEntity
{
public:
    explicit FilledBands(std::vector<CKmPoint3d> corners) : m_corners(std::move(corners)) {}

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override
    {
        for (const CKmPoint3d& p : m_corners)
            extents.AddPoint(p);
        return m_corners.empty() ? CKgEnum::eNullArgument : CKgEnum::eOk;
    }
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override
    {
        for (CKmPoint3d& p : m_corners)
            p *= matrix;
        return CKgEnum::eOk;
    }
    bool IsSelect(const CKmExtents3d&, bool) const override { return false; }
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override
    {
        CKgGlBackend& gl = KgGlCurrent();
        gl.PolygonMode(KgGl::PolygonFill);
        for (std::size_t i = 0; i + 3 < m_corners.size(); i += 4)
        {
            gl.Begin(KgGl::Polygon);
            for (std::size_t k = i; k < i + 4; ++k)
                gl.Vertex2d(m_corners[k].x, m_corners[k].y);
            gl.End();
        }
        return CKgEnum::eOk;
    }

private:
    std::vector<CKmPoint3d> m_corners;  // four a band
};

// What a piece inherits from the references it was exploded from.
struct Inherited
{
    int colour = 7;          // resolved ACI of the reference (by block)
    ObjectId layer;          // the reference's layer, for pieces on layer 0
    ObjectId linetype;       // the reference's resolved line type (by block)
};

// Points a bulged segment adds to its chord when glcanvas draws it: one a degree.
long BulgePoints(double bulge)
{
    if (bulge == 0.0 || !std::isfinite(bulge))
        return 0;
    return 2 + static_cast<long>(4.0 * std::atan(std::fabs(bulge)) * 180.0 / kPi);
}

class SceneBuilder
{
public:
    SceneBuilder(const Database& drawing, CKgDatabase& scene, const SceneBudget& budget)
        : m_db(drawing), m_scene(scene), m_budget(budget), m_blockExtents(drawing),
          m_font(dynamic_cast<const CKgFontRecord*>(scene.FontTable()->GetRecord(scene.CurTextStyleId())))
    {
    }

    int count() const { return m_count; }

    // What the picture shows otherwise than drawn, for the command line.
    void tell() const
    {
        TellSimplified(m_boxed, L"个图元超出显示限度，以外框表示");
        TellSimplified(m_solidLines, L"条填充线的虚线无法分辨，以实线表示");
        TellSimplified(m_dropped, L"个图元超出显示限度，未显示");
    }

    void add(const Entity& e, const Inherited& from, int depth)
    {
        const ObjectId layerId = isLayerZero(e.layerId()) && !from.layer.isNull() ? from.layer : e.layerId();
        const auto* layer = m_db.open<LayerRecord>(layerId);
        if (layer && (layer->colorIndex() < 0 || layer->isFrozen()))
            return;
        int colour = e.colorIndex();
        if (colour == kColorByLayer || colour < 0)
            colour = layer ? std::abs(layer->colorIndex()) : 7;
        else if (colour == kColorByBlock)
            colour = from.colour;
        ObjectId linetype = e.linetypeId();
        if (linetype.isNull() || linetype == m_db.byLayerLinetype())
            linetype = layer ? layer->linetypeId() : ObjectId();
        else if (linetype == m_db.byBlockLinetype())
            linetype = from.linetype;
        const Look look{AciColour(colour), sceneLinetype(m_db.open<LinetypeRecord>(linetype))};

        switch (e.type())
        {
        case ObjectType::Line:
        {
            const auto& l = static_cast<const LineEntity&>(e);
            if (!charge(2))
                return drop();
            append<CKgLine>(look, point(l.startPoint()), point(l.endPoint()));
            return;
        }
        case ObjectType::Circle:
        {
            const auto& c = static_cast<const CircleEntity&>(e);
            if (!charge(362))
                return drop();
            append<CKgCircle>(look, point(c.center()), c.radius());
            return;
        }
        case ObjectType::Arc:
        {
            const auto& a = static_cast<const ArcEntity&>(e);
            if (!charge(362))
                return drop();
            append<CKgArc>(look, point(a.center()), a.radius(), a.startAngle(), a.startAngle() + a.sweep());
            return;
        }
        case ObjectType::Ellipse:
        {
            const auto& el = static_cast<const EllipseEntity&>(e);
            // Parameters count modulo a turn: the span from start to end
            // counter-clockwise, at most one turn, from the start's angle.
            const double turn = 2.0 * kPi;
            double span = el.endParam() - el.startParam();
            if (!std::isfinite(span))
                return boxInstead(e, look);
            if (span <= 0.0)
                span = std::fmod(span, turn) + turn;
            span = std::min(span, turn);
            const double start = std::fmod(el.startParam(), turn);
            const int n = std::max(8, static_cast<int>(span * 180.0 / kPi / 2.0));
            if (!charge(n + 1))
                return drop();
            std::vector<CKmPoint3d> points;
            for (int i = 0; i <= n; ++i)
                points.push_back(point(el.pointAt(start + span * i / n)));
            append<CKgPolyline>(look, points.data(), static_cast<int>(points.size()), false, false);
            return;
        }
        case ObjectType::Polyline:
        {
            const auto& p = static_cast<const PolylineEntity&>(e);
            if (p.numVerts() > m_budget.polylineVertices)
                return boxInstead(e, look);
            if (p.constantWidth() > 0.0)
                return addWidePolyline(p, look);
            long cost = 0;
            for (const auto& v : p.vertices())
                cost += 1 + BulgePoints(v.bulge);
            if (!charge(cost))
                return boxInstead(e, look);
            std::vector<CKmPoint3d> points;
            std::vector<double> bulges;
            for (int i = 0; i < p.numVerts(); ++i)
            {
                points.push_back(point(p.pointAt(i)));
                bulges.push_back(p.vertices()[static_cast<std::size_t>(i)].bulge);
            }
            if (!points.empty())
                append<CKgPolyline>(look, points.data(), bulges.data(), static_cast<int>(points.size()),
                                    p.isClosed(), false);
            return;
        }
        case ObjectType::Solid:
        {
            const auto& s = static_cast<const SolidEntity&>(e);
            // DXF corner order zig-zags: 1, 2, 4, 3 go round.
            if (!charge(4))
                return drop();
            const CKmPoint3d points[4] = {point(s.corner(0)), point(s.corner(1)), point(s.corner(3)),
                                          point(s.corner(2))};
            append<CKgPolyline>(look, points, 4, true, true);
            return;
        }
        case ObjectType::Text:
        case ObjectType::Attribute:
            addText(static_cast<const TextEntity&>(e), look);
            return;
        case ObjectType::Hatch:
            addHatch(static_cast<const HatchEntity&>(e), look);
            return;
        case ObjectType::MText:
        case ObjectType::Dimension:
        case ObjectType::BlockReference:
        case ObjectType::MInsertBlock:
        {
            // Pieces in world coordinates; a reference passes its look on.
            if (depth > 32)
                return;
            if (expansion(e) > static_cast<double>(m_budget.expandedPieces - m_expanded))
                return boxInstead(e, look);
            std::vector<std::unique_ptr<Entity>> pieces;
            if (e.type() == ObjectType::Dimension)
                pieces = static_cast<const Dimension&>(e).renderGeometry(m_db);
            else if (!e.explode(m_db, pieces))
                return;
            m_expanded += static_cast<long>(pieces.size());
            Inherited next = from;
            next.colour = colour;
            if (e.type() == ObjectType::BlockReference || e.type() == ObjectType::MInsertBlock ||
                e.type() == ObjectType::Dimension)
            {
                next.layer = layerId;
                next.linetype = linetype;
            }
            for (const auto& piece : pieces)
            {
                if (e.type() == ObjectType::Dimension || e.type() == ObjectType::MText)
                {
                    // Pieces of a dimension or a text are on its layer.
                    if (piece->layerId().isNull())
                        piece->setLayerId(layerId);
                    if (piece->colorIndex() < 0)
                        piece->setColorIndex(kColorByBlock);
                }
                add(*piece, next, depth + 1);
            }
            return;
        }
        default:
            // Points, attribute definitions and viewports show nothing here.
            return;
        }
    }

private:
    struct Look
    {
        unsigned long rgb;
        CKgObjectId linetype;
    };

    static CKmPoint3d point(Point3 p) { return CKmPoint3d(p.x, p.y, 0.0); }

    // Takes points from the scene's budget; false (nothing taken) when they
    // do not fit.
    bool charge(long points)
    {
        if (points < 0 || points > m_budget.points - m_points)
            return false;
        m_points += points;
        return true;
    }

    void drop() { ++m_dropped; }

    // The entity as the box of its extents, or nothing when it has none
    // that can be shown.
    void boxInstead(const Entity& e, const Look& look)
    {
        Extents3 box;
        if (e.type() == ObjectType::BlockReference || e.type() == ObjectType::MInsertBlock)
            box = static_cast<const BlockReference&>(e).geomExtents(m_db, m_blockExtents);
        else if (e.type() != ObjectType::MText && e.type() != ObjectType::Text)
            box = e.geomExtents(m_db);
        else
            box = textBox(e);
        const Point3 lo = box.minPoint(), hi = box.maxPoint();
        if (!box.isValid() || !std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) ||
            !std::isfinite(hi.y) || !charge(5))
            return drop();
        const CKmPoint3d corners[4] = {CKmPoint3d(lo.x, lo.y, 0.0), CKmPoint3d(hi.x, lo.y, 0.0),
                                       CKmPoint3d(hi.x, hi.y, 0.0), CKmPoint3d(lo.x, hi.y, 0.0)};
        append<CKgPolyline>(look, corners, 4, true, false);
        ++m_boxed;
    }

    // A long text's box without measuring it: its height high, as long as
    // its characters at the host's advance, turned about its anchor.
    static Extents3 textBox(const Entity& e)
    {
        Point3 at;
        double height = 0.0, angle = 0.0, length = 0.0;
        if (e.type() == ObjectType::Text)
        {
            const auto& t = static_cast<const TextEntity&>(e);
            at = t.position(), height = t.height(), angle = t.rotation();
            length = t.textString().GetLength() * height * (t.widthFactor() > 0.0 ? t.widthFactor() : 1.0);
        }
        else
        {
            const auto& t = static_cast<const MTextEntity&>(e);
            at = t.location(), height = t.textHeight(), angle = t.rotation();
            length = t.width() > 0.0 ? t.width() : t.contents().GetLength() * height;
            height = -height * std::ceil(t.contents().GetLength() * height / std::max(length, height));
        }
        const double c = std::cos(angle), s = std::sin(angle);
        Extents3 box;
        const double corners[4][2] = {{0.0, 0.0}, {length, 0.0}, {length, height}, {0.0, height}};
        for (const auto& [x, y] : corners)
            box.add(Point3{at.x + c * x - s * y, at.y + s * x + c * y, 0.0});
        return box;
    }

    // How many entities a block reference, a text or a dimension breaks
    // into, nested references included (at most about 1e300).
    double expansion(const Entity& e)
    {
        switch (e.type())
        {
        case ObjectType::BlockReference:
        case ObjectType::MInsertBlock:
        {
            const auto& r = static_cast<const BlockReference&>(e);
            double cells = 1.0;
            if (e.type() == ObjectType::MInsertBlock)
            {
                const auto& m = static_cast<const MInsertBlock&>(e);
                cells = static_cast<double>(m.rows()) * m.columns();
            }
            return cells * (blockPieces(r.blockId(), 0) + static_cast<double>(r.attributeIds().size()));
        }
        case ObjectType::MText:
        {
            const double length = static_cast<const MTextEntity&>(e).contents().GetLength();
            return length > m_budget.textLength ? 1e300 : 1.0 + length / 8.0;
        }
        default:
            return 1.0;
        }
    }

    // Entities a block's contents break into, each block counted once.
    double blockPieces(ObjectId id, int depth)
    {
        auto known = m_blockPieces.find(id.handle());
        if (known != m_blockPieces.end())
            return known->second;
        const auto* block = m_db.open<BlockRecord>(id);
        if (!block || depth > 32)
            return 0.0;
        m_blockPieces[id.handle()] = 0.0;  // a block being counted inserts nothing into itself
        double pieces = 0.0;
        for (ObjectId inner : block->entityIds())
        {
            const auto* e = m_db.open<Entity>(inner);
            if (!e)
                continue;
            if (e->type() == ObjectType::BlockReference || e->type() == ObjectType::MInsertBlock)
            {
                const auto& r = static_cast<const BlockReference&>(*e);
                double cells = 1.0;
                if (e->type() == ObjectType::MInsertBlock)
                    cells = static_cast<double>(static_cast<const MInsertBlock&>(*e).rows()) *
                            static_cast<const MInsertBlock&>(*e).columns();
                pieces += 1.0 + cells * (blockPieces(r.blockId(), depth + 1) + r.attributeIds().size());
            }
            else
                pieces += 1.0;
        }
        pieces = std::min(pieces, 1e300);
        m_blockPieces[id.handle()] = pieces;
        return pieces;
    }

    // The scene's line type of a host line type: its dash pattern as a
    // stipple, three pixels a bit.
    CKgObjectId sceneLinetype(const LinetypeRecord* linetype)
    {
        const unsigned short pattern = linetype ? StipplePattern(linetype->dashes()) : 0xFFFF;
        auto known = m_linetypes.find(pattern);
        if (known != m_linetypes.end())
            return known->second;
        wchar_t name[32];
        std::swprintf(name, 32, pattern == 0xFFFF ? L"CONTINUOUS" : L"HOST_%04X", pattern);
        CKgObjectId id = m_scene.LinetypeTable()->GetId(name);
        if (id.IsNull())
            m_scene.AppendLinetype(new CKgLinetypeRecord(name, pattern == 0xFFFF ? 0 : 3, pattern), &id);
        m_linetypes.emplace(pattern, id);
        return id;
    }

    bool isLayerZero(ObjectId id) const { return id.isNull() || id == m_db.layerZero(); }

    template <class E, class... A>
    E* append(const Look& look, A&&... args)
    {
        auto* entity = new Coloured<E>(look.rgb, std::forward<A>(args)...);
        entity->SetColorIndex(7);
        entity->SetLinetypeId(look.linetype);
        m_scene.AppendEntity(entity);
        ++m_count;
        return entity;
    }

    void addText(const TextEntity& t, const Look& look)
    {
        if (t.textString().GetLength() > m_budget.textLength)
            return boxInstead(t, look);
        const CString shown = expandTextCodes(t.textString());
        if (shown.IsEmpty())
            return;
        auto text = std::make_unique<Coloured<HostText>>(look.rgb, t, shown, m_font);
        if (!charge(text->PointCount()))
            return boxInstead(t, look);
        text->SetColorIndex(7);
        text->SetLinetypeId(look.linetype);
        m_scene.AppendEntity(text.release());
        ++m_count;
    }

    // A loop as points, its bulged segments as chords of at most 10 degrees.
    static std::vector<CKmPoint3d> loopPoints(const HatchEntity::Loop& loop, double z)
    {
        std::vector<CKmPoint3d> points;
        for (std::size_t i = 0; i < loop.size(); ++i)
        {
            const HatchEntity::Vertex& a = loop[i];
            const HatchEntity::Vertex& b = loop[(i + 1) % loop.size()];
            points.emplace_back(a.x, a.y, z);
            if (a.bulge != 0.0)
            {
                const BulgeArc arc = bulgeToArc({a.x, a.y, 0}, {b.x, b.y, 0}, a.bulge);
                if (!std::isfinite(arc.sweep))
                    continue;
                const int n = std::max(2, static_cast<int>(std::fabs(arc.sweep) * 18.0 / kPi));
                for (int k = 1; k < n; ++k)
                {
                    const Point3 p = polar(arc.center, arc.startAngle + arc.sweep * k / n, arc.radius);
                    points.emplace_back(p.x, p.y, z);
                }
            }
        }
        return points;
    }

    // A polyline with a width as other readers show it: each segment (each
    // chord of a bulged one) a filled band that wide along its centre line.
    void addWidePolyline(const PolylineEntity& p, const Look& look)
    {
        HatchEntity::Loop vertices;
        for (int i = 0; i < p.numVerts(); ++i)
        {
            const Point3 at = p.pointAt(i);
            vertices.push_back({at.x, at.y, p.vertices()[static_cast<std::size_t>(i)].bulge});
        }
        // An open polyline ends at its last vertex: that bulge leads nowhere.
        if (!p.isClosed() && !vertices.empty())
            vertices.back().bulge = 0.0;
        std::vector<CKmPoint3d> points = loopPoints(vertices, 0.0);
        if (p.isClosed() && !points.empty())
            points.push_back(points.front());
        const double half = p.constantWidth() / 2.0;
        if (!charge(4 * static_cast<long>(points.size())))
            return boxInstead(p, look);
        std::vector<CKmPoint3d> corners;
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
        {
            const CKmPoint3d& a = points[i];
            const CKmPoint3d& b = points[i + 1];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length <= 0.0)
                continue;
            const double nx = -(b.y - a.y) / length * half, ny = (b.x - a.x) / length * half;
            corners.insert(corners.end(), {CKmPoint3d(a.x + nx, a.y + ny, 0.0), CKmPoint3d(b.x + nx, b.y + ny, 0.0),
                                           CKmPoint3d(b.x - nx, b.y - ny, 0.0), CKmPoint3d(a.x - nx, a.y - ny, 0.0)});
        }
        if (!corners.empty())
            append<FilledBands>(look, std::move(corners));
    }

    void addHatch(const HatchEntity& hatch, const Look& look)
    {
        if (hatch.loops().size() > static_cast<std::size_t>(m_budget.hatchLoops))
            return boxInstead(hatch, look);
        long vertices = 0;
        for (const HatchEntity::Loop& loop : hatch.loops())
            vertices += static_cast<long>(loop.size());
        if (vertices > m_budget.polylineVertices)
            return boxInstead(hatch, look);
        std::vector<std::vector<CKmPoint3d>> loops;
        long points = 0;
        for (const HatchEntity::Loop& loop : hatch.loops())
            if (loop.size() >= 2)
            {
                loops.push_back(loopPoints(loop, 0.0));
                points += static_cast<long>(loops.back().size());
            }
        if (hatch.isSolidFill())
        {
            if (!charge(points))
                return boxInstead(hatch, look);
            for (const auto& points : loops)
                append<CKgPolyline>(look, points.data(), static_cast<int>(points.size()), true, true);
            return;
        }
        // Each family's lines, cut by the loops (even-odd) and into dashes.
        for (const HatchEntity::PatternFamily& family : hatch.patternFamilies())
            if (!addPatternFamily(family, loops, points, look))
                return boxInstead(hatch, look);
    }

    // False when the family's lines cannot be placed (too many, or too far
    // from the pattern's base for a double to tell them apart).
    bool addPatternFamily(const HatchEntity::PatternFamily& family, const std::vector<std::vector<CKmPoint3d>>& loops,
                          long loopPoints, const Look& look)
    {
        const double angle = family.angle * kPi / 180.0;
        const double c = std::cos(angle), s = std::sin(angle);
        // Distance across the lines and shift along them from one line to the next.
        const double across = -s * family.offset.x + c * family.offset.y;
        const double along = c * family.offset.x + s * family.offset.y;
        if (std::fabs(across) < 1e-9)
            return true;
        double lo = 1e300, hi = -1e300;
        for (const auto& points : loops)
            for (const CKmPoint3d& p : points)
            {
                const double d = -s * p.x + c * p.y;
                lo = std::min(lo, d), hi = std::max(hi, d);
            }
        const double base = -s * family.base.x + c * family.base.y;
        const double baseAlong = c * family.base.x + s * family.base.y;
        if (lo > hi)
            return true;
        const double lines = (hi - lo) / std::fabs(across);
        if (!(lines <= 20000.0))
            return true;
        if (lines * static_cast<double>(loopPoints) > m_budget.hatchWork)
            return false;
        double period = 0.0, shortest = 0.0;
        for (double d : family.dashes)
        {
            period += std::fabs(d);
            if (d != 0.0 && (shortest == 0.0 || std::fabs(d) < shortest))
                shortest = std::fabs(d);
        }
        // Line numbers from the base: exact in a double up to 2^53.
        const double first = std::ceil((lo - base) / across), last = std::floor((hi - base) / across);
        if (!(std::fabs(first) < 0x1p53 && std::fabs(last) < 0x1p53))
            return false;
        const long long k0 = static_cast<long long>(first), k1 = static_cast<long long>(last);
        for (long long k = std::min(k0, k1); k <= std::max(k0, k1); ++k)
        {
            const double d = base + k * across;
            const double start = baseAlong + k * along;  // where the line's pattern starts
            std::vector<double> cuts;  // along the line
            for (const auto& points : loops)
                for (std::size_t i = 0; i < points.size(); ++i)
                {
                    const CKmPoint3d& a = points[i];
                    const CKmPoint3d& b = points[(i + 1) % points.size()];
                    const double da = -s * a.x + c * a.y - d, db = -s * b.x + c * b.y - d;
                    if ((da < 0.0) == (db < 0.0))
                        continue;
                    const double t = da / (da - db);
                    const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
                    cuts.push_back(c * x + s * y);
                }
            std::sort(cuts.begin(), cuts.end());
            auto piece = [&](double t0, double t1) {
                if (!charge(2))
                    return drop();
                append<CKgLine>(look, CKmPoint3d(c * t0 - s * d, s * t0 + c * d, 0.0),
                                CKmPoint3d(c * t1 - s * d, s * t1 + c * d, 0.0));
            };
            for (std::size_t i = 0; i + 1 < cuts.size(); i += 2)
            {
                if (period <= 0.0)
                {
                    piece(cuts[i], cuts[i + 1]);
                    continue;
                }
                // Dashes from the pattern's start on this line; solid where
                // they are too short to move a double that far out.
                // Dashes that dense look solid anyway.
                double t = start + std::floor((cuts[i] - start) / period) * period;
                const double far = std::max(std::fabs(t), std::fabs(cuts[i + 1]));
                if (!std::isfinite(t) || far + shortest == far)
                    ++m_solidLines;
                if (!std::isfinite(t) || far + shortest == far ||
                    (cuts[i + 1] - cuts[i]) / period > m_budget.dashesPerLine)
                {
                    piece(cuts[i], cuts[i + 1]);
                    continue;
                }
                for (int repeat = 0; t < cuts[i + 1] && repeat <= m_budget.dashesPerLine + 1; ++repeat)
                    for (double dash : family.dashes)
                    {
                        const double t1 = t + std::fabs(dash);
                        if (dash >= 0.0 && t1 >= cuts[i] && t <= cuts[i + 1])
                            piece(std::max(t, cuts[i]), dash == 0.0 ? std::max(t, cuts[i]) : std::min(t1, cuts[i + 1]));
                        t = t1;
                    }
            }
        }
        return true;
    }

    const Database& m_db;
    CKgDatabase& m_scene;
    const SceneBudget m_budget;
    BlockExtents m_blockExtents;
    HostFont m_font;
    std::map<unsigned short, CKgObjectId> m_linetypes;
    std::unordered_map<std::uint64_t, double> m_blockPieces;
    int m_count = 0;
    long m_points = 0;    // taken from the budget
    long m_expanded = 0;  // entities from references, texts and dimensions
    long m_boxed = 0, m_solidLines = 0, m_dropped = 0;
};

} // namespace

void TellSimplified(long count, const wchar_t* what)
{
    if (count <= 0)
        return;
    CString line;
    line.Format(L"图形显示已简化：%ld%s。\n", count, what);
    notice(line);
}

int BuildScene(const Database& drawing, CKgDatabase& scene, const SceneBudget& budget)
{
    scene.SetCurBlockRecordModelSpace();
    scene.RemoveAllEntity();
    try
    {
        SceneBuilder builder(drawing, scene, budget);
        for (ObjectId id : drawing.entityIds(drawing.modelSpaceId()))
            if (const auto* e = drawing.open<Entity>(id))
                builder.add(*e, Inherited{}, 0);
        builder.tell();
        return builder.count();
    }
    catch (const std::exception& e)
    {
        scene.RemoveAllEntity();
        throw PictureError(std::string("the drawing's picture cannot be made: ") + e.what());
    }
}

} // namespace cadhost
