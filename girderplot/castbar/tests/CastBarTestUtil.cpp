#include "CastBarTestUtil.h"

#include "CKxDrawScale.h"

#include "CKmPoint3d.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include <cmath>
#include <cstdio>

namespace plottest {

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

} // namespace plottest
