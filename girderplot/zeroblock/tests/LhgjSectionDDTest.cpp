// The zero block's cross-section D—D on LHGJ, zero-block types one to four:
// the top bar chain's texts read apart, above their line and clear of its
// extension lines; no code circle on the centre line; the bar labels apart.
#include "ZeroDiaphragmDrawTest.h"

#include "CKxDrawZeroDiaphragm1.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include "RowName.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

namespace plottest
{
namespace
{

struct TypeCase
{
    const char* name;
    int type;
    // Bar label pairs still nearer than half their height (N13 and N16
    // flipped over the flange's bar): the count may only fall.
    int knownNearLabels;
};

const TypeCase kTypes[] = {{"TypeOne", 0, 0}, {"TypeTwo", 1, 0}, {"TypeThree", 2, 0}, {"TypeFour", 3, 0}};

void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.name;
}

// A text's box turned with it: its baseline's start, unit direction, length
// and height.
struct Turned
{
    cadhost::Point3 at;
    double ux = 1.0, uy = 0.0, length = 0.0, height = 0.0;
};

// Gap between two turned boxes along the axis that parts them most (negative
// where they overlap).
double GapBetween(const Turned& a, const Turned& b)
{
    const auto corners = [](const Turned& t) {
        const double vx = -t.uy, vy = t.ux;
        return std::array<std::pair<double, double>, 4>{
            std::make_pair(t.at.x, t.at.y), std::make_pair(t.at.x + t.ux * t.length, t.at.y + t.uy * t.length),
            std::make_pair(t.at.x + t.ux * t.length + vx * t.height, t.at.y + t.uy * t.length + vy * t.height),
            std::make_pair(t.at.x + vx * t.height, t.at.y + vy * t.height)};
    };
    const auto ca = corners(a), cb = corners(b);
    double gap = -1e300;
    for (const Turned* t : {&a, &b}) {
        for (const auto& [ax, ay] : {std::make_pair(t->ux, t->uy), std::make_pair(-t->uy, t->ux)}) {
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (const auto& [x, y] : ca) {
                a0 = std::min(a0, x * ax + y * ay);
                a1 = std::max(a1, x * ax + y * ay);
            }
            for (const auto& [x, y] : cb) {
                b0 = std::min(b0, x * ax + y * ay);
                b1 = std::max(b1, x * ax + y * ay);
            }
            gap = std::max(gap, std::max(b0 - a1, a0 - b1));
        }
    }
    return gap;
}

class LhgjSectionDD : public ZeroDiaphragmDrawTest<CKxDrawZeroDiaphragm1>, public ::testing::WithParamInterface<TypeCase>
{
protected:
    void SetUp() override
    {
        ZeroDiaphragmDrawTest::SetUp();
        const int type = GetParam().type;
        UseProject([type](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = type; });
        CKxSteelSheet sheet;
        ASSERT_TRUE(sheet.Do_LHGJ(CKmPoint3d()));
        // D—D's centre line: the vertical line of the centre layer under its title.
        const cadhost::TextEntity* title = nullptr;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
            const auto* t = static_cast<const cadhost::TextEntity*>(o);
            if (t->textString().Find(L"D—D（") == 0)
                title = t;
        }
        ASSERT_NE(title, nullptr);
        m_titleY = title->alignmentPoint().y;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-中心")) {
            const auto* l = static_cast<const cadhost::LineEntity*>(o);
            const double top = std::max(l->startPoint().y, l->endPoint().y);
            if (std::fabs(l->startPoint().x - l->endPoint().x) < 1e-9 &&
                std::fabs(l->startPoint().x - title->alignmentPoint().x) < 60.0 && top < m_titleY &&
                top > m_titleY - 60.0) {
                m_axisX = l->startPoint().x;
                m_axisTop = top;
                m_axisFoot = std::min(l->startPoint().y, l->endPoint().y);
            }
        }
        ASSERT_LT(m_axisFoot, m_axisTop);
    }

    bool InSection(const cadhost::Point3& p) const
    {
        return std::fabs(p.x - m_axisX) < 150.0 && p.y < m_titleY && p.y > m_axisFoot - 20.0;
    }

    double m_titleY = 0.0, m_axisX = 0.0, m_axisTop = 0.0, m_axisFoot = 0.0;
};

// The top bar chain (the horizontal dimensions whose line stands nearest
// over the deck): each text keeps half a unit from its neighbours' texts,
// stands on the far side of its line from the bars it measures and no
// extension line of the chain runs through it.
TEST_P(LhgjSectionDD, TopChainTextsReadApartOverTheirLine)
{
    std::map<double, std::vector<const cadhost::Dimension*>> byLine;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension)) {
        const auto* d = static_cast<const cadhost::Dimension*>(o);
        if (!InSection(d->dimLine) || std::fabs(d->xLine1.y - d->xLine2.y) > 1e-9 || d->dimLine.y < d->xLine1.y ||
            d->dimLine.y < m_axisTop)
            continue;
        byLine[std::round(d->dimLine.y * 1000.0) / 1000.0].push_back(d);
    }
    ASSERT_FALSE(byLine.empty());
    // The lowest line over the deck: the bar chain (the overall width above it).
    const std::vector<const cadhost::Dimension*>& chain = byLine.begin()->second;
    ASSERT_GE(chain.size(), 5u);
    std::vector<std::pair<cadhost::Extents3, std::string>> boxes;
    for (const cadhost::Dimension* d : chain) {
        const cadhost::Extents3 box = d->textExtents(db());
        const std::string text = d->shownText(db()).ToUtf8();
        EXPECT_GE(box.minPoint().y, d->dimLine.y - 1e-6) << text << " stands under its dimension line";
        for (const cadhost::Dimension* e : chain) {
            // Extension lines reach past the dimension line by the style's extension.
            const double reach = e->dimLine.y + e->dimVar(db(), cadhost::DimVar::DIMEXE) *
                                                    e->dimVar(db(), cadhost::DimVar::DIMSCALE);
            for (const cadhost::Point3& x : {e->xLine1, e->xLine2}) {
                if (x.x > box.minPoint().x + 1e-6 && x.x < box.maxPoint().x - 1e-6 && box.minPoint().y < reach - 1e-6)
                    ADD_FAILURE() << "an extension line at x = " << x.x << " runs through " << text;
            }
        }
        boxes.emplace_back(box, text);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const cadhost::Extents3& a = boxes[i].first;
            const cadhost::Extents3& b = boxes[j].first;
            const double gap = std::max({b.minPoint().x - a.maxPoint().x, a.minPoint().x - b.maxPoint().x,
                                         b.minPoint().y - a.maxPoint().y, a.minPoint().y - b.maxPoint().y});
            EXPECT_GE(gap, 0.5) << boxes[i].second << " and " << boxes[j].second << " read as one";
        }
    }
}

// No code circle stands on the section's centre line.
TEST_P(LhgjSectionDD, NoCodeCircleOnTheCentreLine)
{
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle)) {
        const auto* c = static_cast<const cadhost::CircleEntity*>(o);
        if (!InSection(c->center()) || c->center().y > m_axisTop || c->center().y < m_axisFoot)
            continue;
        EXPECT_GT(std::fabs(c->center().x - m_axisX), c->radius())
            << "a code circle at (" << c->center().x << ", " << c->center().y << ") on the centre line";
    }
}

// The bar labels (texts beginning with "N") keep half their height apart:
// nearer they read as touching (N14 and N9, N13 and N16).
TEST_P(LhgjSectionDD, BarLabelsStandApart)
{
    std::vector<std::pair<Turned, std::string>> labels;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString().Find(L"N") != 0 || !InSection(t->position()))
            continue;
        labels.push_back({Turned{t->position(), std::cos(t->rotation()), std::sin(t->rotation()), t->width(),
                                 t->height()},
                          t->textString().ToUtf8()});
    }
    ASSERT_FALSE(labels.empty());
    int near = 0;
    std::string list;
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (GapBetween(labels[i].first, labels[j].first) >= 0.5 * labels[i].first.height - 1e-6)
                continue;
            ++near;
            list += labels[i].second + " at (" + std::to_string(labels[i].first.at.x) + ", " +
                    std::to_string(labels[i].first.at.y) + ") and " + labels[j].second + " at (" +
                    std::to_string(labels[j].first.at.x) + ", " + std::to_string(labels[j].first.at.y) + ")\n";
        }
    }
    EXPECT_LE(near, GetParam().knownNearLabels) << list;
}

INSTANTIATE_TEST_SUITE_P(Types, LhgjSectionDD, ::testing::ValuesIn(kTypes), RowName());

} // namespace
} // namespace plottest
