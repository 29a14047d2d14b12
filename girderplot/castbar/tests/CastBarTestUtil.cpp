#include "CastBarTestUtil.h"

#include "CKxDrawScale.h"

#include "CKmPoint3d.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include <cmath>
#include <cstdio>

namespace plottest {

void SetWideDeckCells(CKxProject& p, int cells)
{
    SetCells(p, cells);
    CKxDrawScale& scales = p.m_General.m_DrawScale;
    if (cells >= 3) {
        scales.m_dSteelCast = scales.m_dSteelClosure = 100.0;
        scales.m_dSteelSection = cells == 3 ? 75.0 : 100.0;
    }
}

bool CastBarTest::PrepareClosure(const Edit& edit)
{
    if (!PrepareSheet(edit))
        return false;
    m_closure = std::make_unique<CKxDrawSteelClosure>();
    m_sheet->HandOverSheet(*m_closure, m_sheet->m_pDrawScale->m_dSteelClosure);
    return true;
}

bool CastBarTest::PrepareCast(const Edit& edit)
{
    if (!PrepareSheet(edit))
        return false;
    m_cast = std::make_unique<CKxDrawSteelCast>();
    CKxDrawSteelCast& c = *m_cast;
    m_sheet->HandOverSheet(c, m_sheet->m_pDrawScale->m_dSteelCast);
    // DrawWorking's first steps: page 0 with E—E, the views at the elevation scale.
    return c.DrawSectionPage(CKmPoint3d());
}

std::vector<std::string> CastBarTest::MarkCirclesCloserThan(double gap, double minX)
{
    struct Mark
    {
        cadhost::Point3 centre;
        double radius;
        std::string code;
    };
    const std::vector<const cadhost::DbObject*> texts = entities(cadhost::ObjectType::Text, L"KW-标注");
    std::vector<Mark> marks;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注")) {
        const auto* c = static_cast<const cadhost::CircleEntity*>(o);
        if (c->center().x < minX)
            continue;
        for (const cadhost::DbObject* t : texts) {
            const auto* text = static_cast<const cadhost::TextEntity*>(t);
            const cadhost::Point3 at = text->alignmentPoint();
            if (std::hypot(at.x - c->center().x, at.y - c->center().y) < 1e-6) {
                marks.push_back({c->center(), c->radius(), text->textString().ToUtf8()});
                break;
            }
        }
    }
    std::vector<std::string> close;
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j) {
            const Mark& a = marks[i];
            const Mark& b = marks[j];
            const double clear = std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y) - a.radius - b.radius;
            if (clear < gap) {
                char where[64];
                std::snprintf(where, sizeof where, " %.2f at (%.2f, %.2f)", clear, a.centre.x, a.centre.y);
                close.push_back(a.code + "/" + b.code + where);
            }
        }
    return close;
}

std::vector<std::string> CastBarTest::DotsCoveringEachOther(std::size_t first, double dot, std::size_t& found)
{
    std::vector<cadhost::Point3> dots;
    const auto ids = db().entityIds(db().modelSpaceId());
    for (std::size_t i = first; i < ids.size(); ++i) {
        const cadhost::DbObject* e = db().object(ids[i]);
        if (e->isErased() || e->type() != cadhost::ObjectType::Polyline || layerName(e) != L"KW-预筋")
            continue;
        const auto* pl = static_cast<const cadhost::PolylineEntity*>(e);
        if (pl->numVerts() == 2 && pl->pointAt(0).distanceTo(pl->pointAt(1)) < 1.0)
            dots.push_back(cadhost::Point3{(pl->pointAt(0).x + pl->pointAt(1).x) / 2.0,
                                           (pl->pointAt(0).y + pl->pointAt(1).y) / 2.0, 0.0});
    }
    found = dots.size();
    std::vector<std::string> pairs;
    char line[128];
    for (std::size_t i = 0; i < dots.size(); ++i)
        for (std::size_t j = i + 1; j < dots.size(); ++j)
            if (dots[i].distanceTo(dots[j]) < dot - 1e-9) {
                std::snprintf(line, sizeof line, "(%.3f, %.3f)/(%.3f, %.3f)", dots[i].x, dots[i].y, dots[j].x,
                              dots[j].y);
                pairs.push_back(line);
            }
    return pairs;
}

} // namespace plottest
