#include "LabelCrossings.h"

#include "CKmSegmentBox.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Entity.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

namespace plottest
{
namespace
{

struct Stroke
{
    cadhost::Point3 a;
    cadhost::Point3 b;
    double halfWidth;
};

CString LayerOf(const cadhost::Database& db, const cadhost::DbObject* o)
{
    const auto* e = dynamic_cast<const cadhost::Entity*>(o);
    const auto* layer = e != nullptr ? db.open<cadhost::LayerRecord>(e->layerId()) : nullptr;
    return layer != nullptr ? layer->name() : CString();
}

// Labels of the label layer (those `pick` keeps) crossed by a line of `lineLayer`.
template <class Pick>
std::vector<std::string> LabelsCrossed(const cadhost::Database& db, const CString& lineLayer, Pick pick, double x0,
                                       double y0, double x1, double y1)
{
    std::vector<Stroke> bars;
    std::vector<const cadhost::TextEntity*> labels;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const cadhost::DbObject* o = db.object(id);
        if (o == nullptr || o->isErased())
            continue;
        const CString layer = LayerOf(db, o);
        if (layer == lineLayer)
        {
            if (const auto* line = dynamic_cast<const cadhost::LineEntity*>(o))
                bars.push_back({line->startPoint(), line->endPoint(), 0.0});
            else if (const auto* pl = dynamic_cast<const cadhost::PolylineEntity*>(o))
                for (int i = 0; i < pl->numVerts(); ++i)
                    if (i + 1 < pl->numVerts() || pl->isClosed())
                        bars.push_back({pl->pointAt(i), pl->pointAt((i + 1) % pl->numVerts()), pl->constantWidth() / 2.0});
        }
        if (layer == CString(L"KW-标注"))
        {
            if (const auto* text = dynamic_cast<const cadhost::TextEntity*>(o); text != nullptr && pick(*text))
                labels.push_back(text);
        }
    }
    std::vector<std::string> found;
    for (const cadhost::TextEntity* text : labels)
    {
        const cadhost::Extents3 box = text->geomExtents(db);
        if (!box.isValid())
            continue;
        const double mx = (box.minPoint().x + box.maxPoint().x) / 2.0;
        const double my = (box.minPoint().y + box.maxPoint().y) / 2.0;
        if (mx < x0 || mx > x1 || my < y0 || my > y1)
            continue;
        // The text's own box, turned with it: an upright box round a turned
        // text takes in the bar line the text is written beside.
        double c = std::cos(text->rotation()), sn = std::sin(text->rotation());
        const double w = box.maxPoint().x - box.minPoint().x, h = box.maxPoint().y - box.minPoint().y;
        double length = w, depth = h;
        if (std::fabs(sn) > 1e-6 && std::fabs(c) > 1e-6)
        {
            const double det = c * c - sn * sn;
            if (std::fabs(det) > 0.2)
            {
                length = (std::fabs(c) * w - std::fabs(sn) * h) / det;
                depth = (std::fabs(c) * h - std::fabs(sn) * w) / det;
            }
            else
            {
                depth = text->height();
                length = (std::max(w, h) - depth * std::min(std::fabs(c), std::fabs(sn))) /
                         std::max(std::fabs(c), std::fabs(sn));
            }
        }
        if (!(std::fabs(sn) > 1e-6 && std::fabs(c) > 1e-6 && length > 0.0 && depth > 0.0))
        {
            // Level or upright: the upright box is the text's own.
            length = w;
            depth = h;
            c = 1.0;
            sn = 0.0;
        }
        const double along = c, up = sn;
        // A stroke that only grazes the box's edge leaves the text readable.
        const double inset = 0.05 * std::min(length, depth);
        auto local = [&](const cadhost::Point3& p)
        { return CKmPoint3d((p.x - mx) * along + (p.y - my) * up, -(p.x - mx) * up + (p.y - my) * along, 0.0); };
        for (const Stroke& s : bars)
        {
            const double hw = s.halfWidth;
            const CKmExtents3d area(CKmPoint3d(-length / 2.0 + inset - hw, -depth / 2.0 + inset - hw, 0.0),
                                    CKmPoint3d(length / 2.0 - inset + hw, depth / 2.0 - inset + hw, 0.0));
            if (!CKmSegmentBox::Crosses(local(s.a), local(s.b), area))
                continue;
            std::ostringstream os;
            os << "label \"" << text->textString().ToUtf8() << "\" at (" << mx << ", " << my
               << ") crossed by a line from (" << s.a.x << ", " << s.a.y << ") to (" << s.b.x << ", " << s.b.y
               << ")";
            found.push_back(os.str());
            break;
        }
    }
    return found;
}

// A text's box turned with it: its baseline's start, unit direction, length
// and height.
struct Turned
{
    cadhost::Point3 at;
    double ux = 1.0, uy = 0.0, length = 0.0, height = 0.0;
};

// Gap between two turned boxes along the axis that parts them most
// (negative where they overlap).
double GapBetween(const Turned& a, const Turned& b)
{
    const auto corners = [](const Turned& t)
    {
        const double vx = -t.uy, vy = t.ux;
        return std::array<std::pair<double, double>, 4>{
            std::make_pair(t.at.x, t.at.y), std::make_pair(t.at.x + t.ux * t.length, t.at.y + t.uy * t.length),
            std::make_pair(t.at.x + t.ux * t.length + vx * t.height, t.at.y + t.uy * t.length + vy * t.height),
            std::make_pair(t.at.x + vx * t.height, t.at.y + vy * t.height)};
    };
    const auto ca = corners(a), cb = corners(b);
    double gap = -1e300;
    for (const Turned* t : {&a, &b})
    {
        for (const auto& [ax, ay] : {std::make_pair(t->ux, t->uy), std::make_pair(-t->uy, t->ux)})
        {
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (const auto& [x, y] : ca)
            {
                a0 = std::min(a0, x * ax + y * ay);
                a1 = std::max(a1, x * ax + y * ay);
            }
            for (const auto& [x, y] : cb)
            {
                b0 = std::min(b0, x * ax + y * ay);
                b1 = std::max(b1, x * ax + y * ay);
            }
            gap = std::max(gap, std::max(b0 - a1, a0 - b1));
        }
    }
    return gap;
}

} // namespace

std::vector<std::string> BarLabelsNearerThan(const cadhost::Database& db, double heights, double x0, double y0,
                                             double x1, double y1)
{
    std::vector<std::pair<Turned, std::string>> labels;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const auto* t = dynamic_cast<const cadhost::TextEntity*>(db.object(id));
        if (t == nullptr || t->isErased() || LayerOf(db, t) != CString(L"KW-标注") ||
            t->textString().Find(L"N") != 0)
            continue;
        const cadhost::Point3 at = t->position();
        if (at.x < x0 || at.x > x1 || at.y < y0 || at.y > y1)
            continue;
        labels.push_back({Turned{at, std::cos(t->rotation()), std::sin(t->rotation()), t->width(), t->height()},
                          t->textString().ToUtf8()});
    }
    std::vector<std::string> found;
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
        {
            const double gap = GapBetween(labels[i].first, labels[j].first);
            if (gap >= heights * labels[i].first.height - 1e-6)
                continue;
            std::ostringstream os;
            os << labels[i].second << " at (" << labels[i].first.at.x << ", " << labels[i].first.at.y << ") and "
               << labels[j].second << " at (" << labels[j].first.at.x << ", " << labels[j].first.at.y << "), "
               << gap << " apart, height " << labels[i].first.height;
            found.push_back(os.str());
        }
    return found;
}

std::vector<std::string> LabelsCrossedByBars(const cadhost::Database& db, double x0, double y0, double x1,
                                             double y1)
{
    return LabelsCrossed(db, L"KW-预筋", [](const cadhost::TextEntity&) { return true; }, x0, y0, x1, y1);
}

std::vector<std::string> LabelsCrossedByDetailBars(const cadhost::Database& db, double x0, double y0, double x1,
                                                   double y1)
{
    return LabelsCrossed(db, L"KW-钢筋", [](const cadhost::TextEntity&) { return true; }, x0, y0, x1, y1);
}

std::vector<std::string> BarLabelsCrossedByLeaders(const cadhost::Database& db, double x0, double y0, double x1,
                                                   double y1)
{
    return LabelsCrossed(
        db, L"KW-标注", [](const cadhost::TextEntity& t) { return t.textString().Left(1) == CString(L"N"); }, x0, y0,
        x1, y1);
}

} // namespace plottest
