#include "LabelCrossings.h"

#include "CKmSegmentBox.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Entity.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <sstream>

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

} // namespace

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
