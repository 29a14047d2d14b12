#include "KxTendonLayoutCheck.h"

#include "CKrBoxSection.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKxCantileverBundle.h"
#include "CKxMidSpanBundle.h"
#include "CKxProject.h"
#include "CKxProjectContour.h"
#include "CKxSectPlaces.h"
#include "CKxSideBBundle.h"
#include "CKxSideTBundle.h"
#include "CKxSystem.h"
#include "CKxTrigidContour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace
{
// Steps of the plan walk along a tendon (m); its end is always taken. A
// tendon longer than kMostPlanSteps steps is walked in that many longer
// steps, so a damaged length cannot make the check slow.
constexpr double kPlanStep = 5.0;
constexpr double kMostPlanSteps = 400.0;
// No tendon is longer (m); a walk along a longer one would not end.
constexpr double kLongestTendon = 10000.0;
// Lengths below this are rounding (m).
constexpr double kLayoutTolerance = 1e-6;

bool Eq(double a, double b) { return CKmRealOperator::RealEqual(a, b, -1.0, -1.0); }

CString Cm(double metres)
{
    CString text;
    text.Format(L"%.1fcm", metres * 100.0);
    return text;
}

// Half the bottom slab's outer width of the girder at x from the mid-span
// centre (the frame of the girder laws).
double HalfBottomWidth(const CKxProjectContour& contour, const CKxTrigidContour& frame, double x)
{
    CKrBoxSectionData data;
    contour.m_BoxGriderSection.FillBoxSectionData(data);
    data.dCrownPos = contour.m_TransSlope.m_dCrownDist;
    data.dSlopeLeft = contour.m_TransSlope.m_dLeftSlope;
    data.dSlopeRight = contour.m_TransSlope.m_dRightSlope;
    data.dDepth = frame.GetBeamDepth(x);
    data.dBotThick = frame.GetPlateThick(x);
    data.iWebWidMode = 0;
    data.dSideWebWid = frame.GetWebWidth(x, 1, 1);
    CKrBoxSection section;
    static_cast<CKrBoxSectionData&>(section) = data;
    if (!section.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)))
        return 0.0;
    return section.GetBasePlatWid() / 2.0;
}

double FirstUpward(const CKxStrandBundle& b)
{
    double e8 = 0, e1 = 0, e2 = 0, e3 = 0, e5 = 0, e6 = 0, e7 = 0;
    b.GetVParamUpward2Bend(e8, e1, e2, e3, e5, e6, e7);
    return e8;
}

// One bottom-slab tendon of the side-web list with the girder it lies in.
struct BottomTendon
{
    CKxStrandBundle* bundle = nullptr;
    bool side = false; // side span (B), else mid span (Z)
    double length = 0.0;
};

// A duct at a section: across from the box centre, up from the bottom
// (bottom slab) or from a level of the section (top slab).
struct Duct
{
    CKxStrandBundle* tendon = nullptr;
    double x = 0.0, y = 0.0;
    // At the tendon's anchor: the duct sits in its anchor block.
    bool anchored = false;
};

// The anchor's outer diameter the cross-section sheet draws round an
// anchored duct: anchors nearer than it plus the clear spacing overlap.
constexpr double kAnchorOuterDiameter = 0.2;

// Pairs of ducts of two tendons nearer than a duct's outer diameter plus the
// clear spacing (anchors: the anchor's), each pair once (in key order) with
// every section it clashes at and its least distance.
// The ducts are drawn where they stand: a warning, not an error.
class DuctClashes
{
public:
    explicit DuctClashes(double clearSpacing, bool anchors = false)
        : m_least((anchors ? kAnchorOuterDiameter : kDuctOuterDiameter) + clearSpacing),
          m_limit(anchors ? L"锚具外径与净距之和" : L"孔道外径与净距之和")
    {
    }

    void At(const std::vector<Duct>& ducts, int number)
    {
        for (const Near& near : NearPairs(ducts))
        {
            const Duct& a = ducts[near.a];
            const Duct& b = ducts[near.b];
            const double d = near.d;
            if (a.tendon == b.tendon)
            {
                Own(a.tendon, d, number);
                continue;
            }
            CKxStrandBundle* first = a.tendon;
            CKxStrandBundle* second = b.tendon;
            if (second->GetBundleKey() < first->GetBundleKey())
                std::swap(first, second);
            CString name;
            name.Format(L"%d-%d", number, number);
            const Key key{first->GetBundleKey(), second->GetBundleKey()};
            auto found = m_clashes.find(key);
            if (found == m_clashes.end())
                m_clashes[key] = {first, second, d, name};
            else
            {
                found->second.least = std::min(found->second.least, d);
                if (found->second.sections.Right(name.GetLength()) != name)
                    found->second.sections += L"、" + name;
            }
        }
    }

    void AddPairs(std::vector<std::pair<int, int>>& pairs) const
    {
        for (const auto& entry : m_clashes)
            if (std::find(pairs.begin(), pairs.end(), entry.first) == pairs.end())
                pairs.push_back(entry.first);
    }

    std::vector<CString> Messages() const
    {
        std::vector<CString> out;
        for (const auto& [key, clash] : m_own)
        {
            CString message;
            message.Format(L"W钢束%s两孔道中心距%s（断面%s），小于%s%s",
                           static_cast<const wchar_t*>(clash.first->GetBundleCode()),
                           static_cast<const wchar_t*>(Cm(clash.least)), static_cast<const wchar_t*>(clash.sections),
                           m_limit, static_cast<const wchar_t*>(Cm(m_least)));
            out.push_back(message);
        }
        for (const auto& [key, clash] : m_clashes)
        {
            CString message;
            message.Format(L"W钢束%s与%s孔道中心距%s（断面%s），小于%s%s",
                           static_cast<const wchar_t*>(clash.first->GetBundleCode()),
                           static_cast<const wchar_t*>(clash.second->GetBundleCode()),
                           static_cast<const wchar_t*>(Cm(clash.least)), static_cast<const wchar_t*>(clash.sections),
                           m_limit, static_cast<const wchar_t*>(Cm(m_least)));
            out.push_back(message);
        }
        return out;
    }

private:
    using Key = std::pair<int, int>;
    struct Clash
    {
        CKxStrandBundle* first = nullptr;
        CKxStrandBundle* second = nullptr;
        double least = 0.0;
        CString sections;
    };

    // Two ducts nearer than m_least: their indices, a < b, and distance.
    struct Near
    {
        size_t a = 0, b = 0;
        double d = 0.0;
    };

    // The pairs of ducts nearer than m_least in the order of a loop over a,
    // then b > a: a sweep along x compares only ducts less than m_least
    // apart across (their distance is never less). A duct off the plane
    // (not finite) is compared with every other, as the loop would.
    std::vector<Near> NearPairs(const std::vector<Duct>& ducts) const
    {
        const double reach = m_least - kLayoutTolerance;
        std::vector<Near> near;
        const auto compare = [&](size_t i, size_t j) {
            const size_t a = std::min(i, j), b = std::max(i, j);
            const double d = std::hypot(ducts[a].x - ducts[b].x, ducts[a].y - ducts[b].y);
            if (!(d >= reach))
                near.push_back({a, b, d});
        };
        std::vector<size_t> byX, off;
        for (size_t i = 0; i < ducts.size(); ++i)
            (std::isfinite(ducts[i].x) && std::isfinite(ducts[i].y) ? byX : off).push_back(i);
        std::sort(byX.begin(), byX.end(), [&](size_t i, size_t j) { return ducts[i].x < ducts[j].x; });
        for (size_t i = 0; i < byX.size(); ++i)
            for (size_t j = i + 1; j < byX.size() && ducts[byX[j]].x - ducts[byX[i]].x < reach; ++j)
                compare(byX[i], byX[j]);
        for (size_t k = 0; k < off.size(); ++k)
            for (size_t i = 0; i < ducts.size(); ++i)
                if (i != off[k] && (i > off[k] || (std::isfinite(ducts[i].x) && std::isfinite(ducts[i].y))))
                    compare(off[k], i);
        std::sort(near.begin(), near.end(),
                  [](const Near& p, const Near& q) { return p.a != q.a ? p.a < q.a : p.b < q.b; });
        return near;
    }

    // Two ducts of one tendon: its left and right ones meeting at the box
    // centre, or the ones beside two middle webs.
    void Own(CKxStrandBundle* tendon, double d, int number)
    {
        CString name;
        name.Format(L"%d-%d", number, number);
        auto found = m_own.find(tendon->GetBundleKey());
        if (found == m_own.end())
            m_own[tendon->GetBundleKey()] = {tendon, tendon, d, name};
        else
        {
            found->second.least = std::min(found->second.least, d);
            if (found->second.sections.Right(name.GetLength()) != name)
                found->second.sections += L"、" + name;
        }
    }

    double m_least = 0.0;   // centre distance two ducts keep at least
    const wchar_t* m_limit; // what m_least is, in the messages
    std::map<Key, Clash> m_clashes;
    std::map<int, Clash> m_own;
};

// The concrete of a section: its outline and its cells, taken once for all
// the ducts standing in it.
class SectionConcrete
{
public:
    explicit SectionConcrete(const CKrBoxSection& section)
    {
        CArray<CKmPoint3d, CKmPoint3d&> ring;
        if (section.GetFramePointArray(ring) == 0)
            return;
        m_rings.push_back(ToVector(ring));
        for (int room = 0; room < section.iRoomNum; ++room)
            if (section.GetRoomPointArray(ring, room) != 0)
                m_rings.push_back(ToVector(ring));
    }

    // The clear cover of a duct of the outer diameter at p (inside the
    // outline, outside every cell): negative by as much as its circle
    // stands out of it; large for a section without outline.
    double DuctCover(const CKmPoint3d& p) const
    {
        if (m_rings.empty())
            return std::numeric_limits<double>::max();
        double nearest = std::numeric_limits<double>::max();
        bool inside = false;
        // Even-odd count over the outline and the cells, the nearest edge.
        for (const std::vector<CKmPoint3d>& points : m_rings)
        {
            const size_t n = points.size();
            for (size_t i = 0, j = n - 1; i < n; j = i++)
            {
                const CKmPoint3d& a = points[i];
                const CKmPoint3d& b = points[j];
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
                const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
                const double t =
                    length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
                nearest = std::min(nearest, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
            }
        }
        const double r = kDuctOuterDiameter / 2.0;
        return inside ? nearest - r : -(r + nearest);
    }

private:
    static std::vector<CKmPoint3d> ToVector(const CArray<CKmPoint3d, CKmPoint3d&>& ring)
    {
        std::vector<CKmPoint3d> points;
        points.reserve(static_cast<size_t>(ring.GetSize()));
        for (int i = 0; i < ring.GetSize(); ++i)
            points.push_back(ring[i]);
        return points;
    }

    std::vector<std::vector<CKmPoint3d>> m_rings; // the outline first, then the cells
};

// Tendons whose ducts leave the concrete at a section of the cross-section
// sheet, each once (in key order) with every section and the most it
// stands out; then those whose ducts stay in it with a clear cover below
// the duct's radius, with the least cover. The ducts are drawn where they
// stand: a warning.
class DuctsOutside
{
public:
    void At(const std::vector<Duct>& ducts, const CKrBoxSection& section, int number)
    {
        CString name;
        name.Format(L"%d-%d", number, number);
        const SectionConcrete concrete(section);
        for (const Duct& d : ducts)
        {
            if (d.anchored)
                continue;
            const double cover = concrete.DuctCover(CKmPoint3d(d.x, d.y, 0.0));
            if (cover < -kLayoutTolerance)
                Note(m_outside, d.tendon, -cover, name, true);
            else if (cover < kDuctOuterDiameter / 2.0 - kLayoutTolerance)
                Note(m_shallow, d.tendon, cover, name, false);
        }
    }

    std::vector<CString> Messages() const
    {
        std::vector<CString> out;
        for (const auto& [key, tendon] : m_outside)
        {
            CString message;
            message.Format(L"W钢束%s孔道超出混凝土%s（断面%s）",
                           static_cast<const wchar_t*>(tendon.bundle->GetBundleCode()),
                           static_cast<const wchar_t*>(Cm(tendon.most)),
                           static_cast<const wchar_t*>(tendon.sections));
            out.push_back(message);
        }
        for (const auto& [key, tendon] : m_shallow)
        {
            CString message;
            message.Format(L"W钢束%s孔道混凝土净保护层%s（断面%s），小于孔道半径%s",
                           static_cast<const wchar_t*>(tendon.bundle->GetBundleCode()),
                           static_cast<const wchar_t*>(Cm(tendon.most)),
                           static_cast<const wchar_t*>(tendon.sections),
                           static_cast<const wchar_t*>(Cm(kDuctOuterDiameter / 2.0)));
            out.push_back(message);
        }
        return out;
    }

private:
    struct Outside
    {
        CKxStrandBundle* bundle = nullptr;
        double most = 0.0; // the most it stands out, or the least cover
        CString sections;
    };
    static void Note(std::map<int, Outside>& into, CKxStrandBundle* tendon, double value, const CString& name,
                     bool most)
    {
        auto found = into.find(tendon->GetBundleKey());
        if (found == into.end())
        {
            into[tendon->GetBundleKey()] = {tendon, value, name};
            return;
        }
        found->second.most = most ? std::max(found->second.most, value) : std::min(found->second.most, value);
        if (found->second.sections.Right(name.GetLength()) != name)
            found->second.sections += L"、" + name;
    }
    std::map<int, Outside> m_outside;
    std::map<int, Outside> m_shallow;
};

class LayoutCheck
{
public:
    LayoutCheck(const CKxProject& project, const CKxDataOperator* owner, CString* messages, int maxCount, int& count)
        : m_owner(owner), m_messages(messages), m_maxCount(maxCount), m_count(count),
          m_clearSpacing(CKxSystem::GetDuctClearSpacing()),
          m_sectionScale(project.m_General.m_DrawScale.m_dStrandSection)
    {
        m_contour.GetDataFromProject(&project);
        m_contour.ContourInit();
        m_frame().InitModulus();
        m_tendons = project.m_Pretension;
        m_tendons.ParamCorrection();
        m_tendons.SetContourData(&m_contour);
        m_tendons.SetSpecifications(&m_tendons.m_StrandSpecifications);
    }

    void Run()
    {
        m_tendons.GetDataErrorInfo(m_messages, m_maxCount, m_count);
        CollectBottomTendons();
        ReportMiddleWebsMissing();
        ReportPlanPositions();
        ReportClashes();
    }

    std::vector<std::pair<int, int>> ClashPairs()
    {
        CollectBottomTendons();
        std::vector<std::pair<int, int>> pairs;
        FindClashes([&](const DuctClashes& clashes) { clashes.AddPairs(pairs); });
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }

private:
    CKxTrigidContour& m_frame() { return m_contour.m_TrigidContour[0]; }
    void Add(const CString& message)
    {
        if (m_owner != nullptr)
            m_owner->AddDataErrorInfo(message, m_messages, m_maxCount, m_count);
    }

    // The tendon of a key in its family's sheet; null when no sheet holds it.
    CKxStrandBundle* Find(int key)
    {
        const auto in = [key](auto& sheet) -> CKxStrandBundle* {
            const int i = sheet.GetStrandIndex(key);
            return i < 0 ? nullptr : &sheet.m_aBundle[i];
        };
        switch (CKxStrandBundle::GetStrandBundleClass(key))
        {
        case CKxStrandBundle::ClassTop: return in(m_tendons.m_TopStrandSheet);
        case CKxStrandBundle::ClassWeb: return in(m_tendons.m_WebStrandSheet);
        case CKxStrandBundle::ClassSideT: return in(m_tendons.m_SideTStrandSheet);
        case CKxStrandBundle::ClassMidT: return in(m_tendons.m_MidTStrandSheet);
        case CKxStrandBundle::ClassSideB: return in(m_tendons.m_SideBStrandSheet);
        case CKxStrandBundle::ClassMidB: return in(m_tendons.m_MidBStrandSheet);
        default: return nullptr;
        }
    }

    // A tendon's horizontal length, asked once; false for a length that
    // cannot be had or is damaged (the tendon sheets' own message).
    bool Length(CKxStrandBundle* b, double& lh)
    {
        if (b == nullptr)
            return false;
        auto found = m_lengths.find(b);
        if (found == m_lengths.end())
        {
            double length = 0.0;
            const bool usable = b->GetSampleHorizLen(length) != 0 && length > 0.0 && length < kLongestTendon;
            found = m_lengths.emplace(b, usable ? length : -1.0).first;
        }
        lh = found->second;
        return lh > 0.0;
    }

    // A cantilever tendon's place s along it, asked once: the side and mid
    // span joints at one distance from the pier, and the two side-web lists,
    // cut it at the same s.
    void CachedPlace(CKxStrandBundle* b, double s, double& dv, double& dh)
    {
        const std::pair<const CKxStrandBundle*, double> key{b, s};
        auto found = m_places.find(key);
        if (found == m_places.end())
        {
            double v = 0.0, h = 0.0;
            m_curves.Place(*b, s, v, h);
            found = m_places.emplace(key, std::pair{v, h}).first;
        }
        dv = found->second.first;
        dh = found->second.second;
    }

    // The bottom-slab tendons of the side-web list and, with two cells or
    // more, of the middle-web list.
    void CollectBottomTendons()
    {
        CollectBottomTendons(m_tendons.m_StrandKeySheet.m_aSideWebOut, m_bottom);
        if (m_contour.BoxCount() >= 2)
            CollectBottomTendons(m_tendons.m_StrandKeySheet.m_aMidWeb, m_middleBottom);
    }

    void CollectBottomTendons(const CArray<int, int>& keys, std::vector<BottomTendon>& into)
    {
        for (int n = 0; n < keys.GetSize(); ++n)
        {
            const int kind = CKxStrandBundle::GetStrandBundleClass(keys[n]);
            if (kind != CKxStrandBundle::ClassSideB && kind != CKxStrandBundle::ClassMidB)
                continue;
            BottomTendon t;
            t.bundle = Find(keys[n]);
            t.side = kind == CKxStrandBundle::ClassSideB;
            // A damaged length (not finite, or longer than any girder) is
            // the tendon sheets' own message; the walks below skip it.
            if (t.bundle != nullptr && t.bundle->GetSampleHorizLen(t.length) != 0 && t.length > 0.0 &&
                t.length < kLongestTendon)
                into.push_back(t);
        }
    }

    // A key only the middle-web list holds names a tendon that a girder of
    // one cell has no web for: no sheet tables or draws it.
    void ReportMiddleWebsMissing()
    {
        if (m_contour.BoxCount() >= 2)
            return;
        const CKxStrandKeySheet& sheet = m_tendons.m_StrandKeySheet;
        for (int n = 0; n < sheet.m_aMidWeb.GetSize(); ++n)
        {
            const int key = sheet.m_aMidWeb[n];
            if (!OnlyAtMiddleWebs(sheet, key))
                continue;
            CKxStrandBundle* b = Find(key);
            if (b == nullptr)
                continue;
            CString message;
            message.Format(L"W钢束%s（%d）只布置在中腹板，单室箱梁无中腹板，不列表也不绘制",
                           static_cast<const wchar_t*>(b->GetBundleCode()), key);
            Add(message);
        }
    }

    // Distance of a tendon point from the mid-span centre, the frame of the
    // girder laws; s along the tendon from its end anchor.
    double LawStation(const BottomTendon& t, double s) const
    {
        const CKxSpanLayout& spans = m_contour.m_SpanLayout;
        if (!t.side)
            return std::fabs(t.length / 2.0 - s);
        const double eg = spans.m_dSideSpan - m_contour.m_TrigidContour[0].m_LongitudinalStag.m_dExpansionJoint;
        const double fromPier = eg - (s + FirstUpward(*t.bundle));
        return std::max(0.0, spans.m_dMidSpan / 2.0 - fromPier);
    }

    void ReportPlanPositions()
    {
        for (const BottomTendon& t : m_bottom)
        {
            const double end = t.side ? t.length : t.length / 2.0;
            double past = 0.0, outside = 0.0;
            const double step = std::max(kPlanStep, end / kMostPlanSteps);
            for (int k = 0;; ++k)
            {
                const double s = std::min(k * step, end);
                double dv = 0.0, dh = 0.0;
                m_curves.Place(*t.bundle, s, dv, dh);
                past = std::max(past, dh - HalfBottomWidth(m_contour, m_frame(), LawStation(t, s)));
                outside = std::max(outside, -dh);
                if (s >= end)
                    break;
            }
            const CString family = t.side ? L"边跨底板钢束" : L"中跨底板钢束";
            const CString code = t.bundle->GetBundleCode();
            // Ducts past the centre line are drawn, their left and right
            // swapped: a design finding. A duct outside the slab is not.
            if (past > kLayoutTolerance)
                Add(L"W" + family + code + L"平面位置越过箱梁中线" + Cm(past));
            if (outside > kLayoutTolerance)
                Add(L"E" + family + code + L"平面位置超出底板" + Cm(outside));
        }
    }

    // A bottom-slab tendon's place at a section of the sheet, x from the pier
    // axis, and whether it is anchored there; false where it does not pass.
    bool BottomPlace(const BottomTendon& t, double x, double& dv, double& dh, bool& anchored)
    {
        const CKxSpanLayout& spans = m_contour.m_SpanLayout;
        const double eg = spans.m_dSideSpan - m_contour.m_TrigidContour[0].m_LongitudinalStag.m_dExpansionJoint;
        const double dg = eg - x;
        const double dm = spans.m_dMidSpan / 2.0 - x;
        const double lh = t.length;
        double s = 0.0;
        if (t.side)
        {
            const double u = FirstUpward(*t.bundle);
            const double e = static_cast<CKxSideBBundle*>(t.bundle)->GetNoBeamReserved() + u;
            const bool near = u > dg && u - dg < 0.5;
            const bool anchor = Eq(dg, lh + e) || near;
            if (!anchor && (dg > lh + e || dg < u))
                return false;
            s = near ? 0.0 : (dg - u < lh ? dg - u : dg - e);
            anchored = anchor;
        }
        else
        {
            const double r = static_cast<CKxMidSpanBundle*>(t.bundle)->GetReserved();
            if (dm > lh / 2.0 + r && !Eq(dm, lh / 2.0 + r))
                return false;
            anchored = Eq(dm, lh / 2.0 + r);
            s = anchored ? std::fabs(lh / 2.0 - dm + r) : std::fabs(lh / 2.0 - dm);
        }
        dv = 0.0;
        dh = 0.0;
        m_curves.Place(*t.bundle, s, dv, dh);
        return true;
    }

    // The bottom ducts at one section of the sheet: x from the pier axis;
    // side for the side-span joints; the middle webs' centres from the box
    // centre. The side-web list's ducts stand dh in from the webs' outer
    // faces, the middle-web list's dh either side of each middle web.
    std::vector<Duct> BottomDucts(double x, bool side, const std::vector<double>& webs)
    {
        const CKxSpanLayout& spans = m_contour.m_SpanLayout;
        const double half = HalfBottomWidth(m_contour, m_frame(), std::max(0.0, spans.m_dMidSpan / 2.0 - x));
        std::vector<Duct> ducts;
        double dv = 0.0, dh = 0.0;
        bool anchored = false;
        for (const BottomTendon& t : m_bottom)
            if (t.side == side && BottomPlace(t, x, dv, dh, anchored))
            {
                ducts.push_back({t.bundle, -half + dh, dv, anchored});
                ducts.push_back({t.bundle, half - dh, dv, anchored});
            }
        for (const BottomTendon& t : m_middleBottom)
            if (t.side == side && BottomPlace(t, x, dv, dh, anchored))
                for (double q : webs)
                {
                    ducts.push_back({t.bundle, q - dh, dv, anchored});
                    ducts.push_back({t.bundle, q + dh, dv, anchored});
                }
        return ducts;
    }

    // The sections of the sheet that cut the girder's box: the pier top
    // (joint -1), the zero block's end (joint 0, named by its side-span
    // number), then the joints, side
    // span then mid span: joint i at x from the pier axis, numbered as the
    // sheet numbers its sections.
    template <class Visit>
    void EachJoint(Visit visit) const
    {
        const CKxLongitudinalStag& stag = m_contour.m_TrigidContour[0].m_LongitudinalStag;
        const int n = stag.UsedSegmentCount();
        const int pier = n + 6; // the pier top's section number on the sheet
        visit(-1, 0.0, true, pier);
        double x = stag.m_dZeroBlockLength / 2.0;
        visit(0, x, true, pier - 1);
        for (int i = 1; i <= n + 1; ++i)
        {
            x += i - 1 < n ? stag.m_adSegmentLength[i - 1] : stag.m_dSideClosureLength;
            visit(i, x, true, pier - i - 1);
        }
        x = stag.m_dZeroBlockLength / 2.0;
        for (int i = 1; i <= n; ++i)
        {
            x += stag.m_adSegmentLength[i - 1];
            visit(i, x, false, pier + i + 1);
        }
    }

    // The section of `data` with the project's cell widths, its points found.
    CKrBoxSection Analysed(CKrBoxSectionData data) const
    {
        const int m = data.iRoomNum;
        if (m >= 2 && m <= CKrBoxSectionData::MAX_ROOM_NUM)
            for (int c = 0; c < m; ++c)
                data.dRoomWid[c] = c == 0 || c == m - 1 ? m_contour.m_BoxGriderSection.GetSideBoxWidth()
                                                        : m_contour.m_BoxGriderSection.GetMiddleBoxWidth();
        CKrBoxSection section;
        static_cast<CKrBoxSectionData&>(section) = data;
        section.AnalyseSectionPoint(CKmPoint3d(0, 0, 0));
        return section;
    }

    // The box at joint i as the sheet draws it: the crown in the deck's
    // middle at x = 0.
    // i = -1: the pier top, the pier's depth with the zero block's slabs,
    // webs and chamfers.
    CKrBoxSection JointSection(int i)
    {
        const CKxTrigidContour& frame = m_frame();
        const int n = frame.m_LongitudinalStag.UsedSegmentCount();
        const double x = frame.GetCantileverSectX(std::min(i, n));
        CKrBoxSectionData data;
        m_contour.m_BoxGriderSection.FillBoxSectionData(data);
        data.dCrownPos = data.dTopWid / 2.0;
        data.dSlopeLeft = m_contour.m_TransSlope.m_dLeftSlope;
        data.dSlopeRight = m_contour.m_TransSlope.m_dRightSlope;
        data.dDepth = frame.GetBeamDepth(x);
        data.dBotThick = frame.GetPlateThick(x);
        data.dSideWebWid = frame.GetWebWidth(x, 1, 1);
        data.dMidWebWid = frame.GetWebWidth(x, 0, 1);
        if (i < 0)
        {
            const CKxZeroBlock& zero = frame.m_ZeroBlock;
            data.dDepth = frame.m_BeamDepth.m_dPierHeigh;
            data.dTopThick = zero.m_dTopThick;
            data.dBotThick = zero.m_dBotThick;
            data.dSideWebWid = zero.SideThick(1);
            data.dMidWebWid = zero.m_dMidWebWidth;
            if (data.GetRoomChopMode() == 3)
            {
                data.dTopChopWid = zero.m_dRoomTopChop1Width;
                data.dTopChopHei = zero.m_dRoomTopChop1Heigh;
                data.dTopChopWid2 = zero.m_dRoomTopChop2Width;
                data.dTopChopHei2 = zero.m_dRoomTopChop2Heigh;
            }
            else
            {
                data.dTopChopWid = zero.m_dRoomTopChopWidth;
                data.dTopChopHei = zero.m_dRoomTopChopHeigh;
            }
            data.dBotChopWid = zero.m_dRoomBotChopWidth;
            data.dBotChopHei = zero.m_dRoomBotChopHeigh;
            data.iMidChopMode = zero.m_iTopChopMode;
            data.dSpecChopWid = zero.m_dSpecialChopWidth;
            data.dSpecChopHei = zero.m_dSpecialChopHeigh;
        }
        return Analysed(data);
    }

    // The ducts in the top slab and the side webs at joint i, x from the
    // pier axis: the cantilever top-slab and web tendons beside the side
    // webs and the top-slab closure tendons of the span beside the cells'
    // centres, placed as the cross-section sheet places them; y is the
    // height in the section.
    std::vector<Duct> TopDucts(const CKrBoxSection& s, int i, double x, bool side)
    {
        const auto lowered = [&](bool left, double dv) {
            return std::pair{(left ? s.ptTopLeft : s.ptCrown) - CKmVector3d(0, dv, 0),
                             (left ? s.ptCrown : s.ptTopRight) - CKmVector3d(0, dv, 0)};
        };
        std::vector<Duct> ducts;
        // Where the top line lowered by dv meets a face line moved by dx.
        bool anchored = false;
        const auto onFace = [&](CKxStrandBundle* b, bool left, double dv, const CKmPoint3d& f1,
                                const CKmPoint3d& f2, double dx) {
            const auto [p1, p2] = lowered(left, dv);
            CKmPoint3d q;
            const CKmVector3d move(dx, 0, 0);
            if (CKmCurrency::GetLineIntersectLine(p1, p2, f1 + move, f2 + move, q, 1, 1) != 0)
                ducts.push_back({b, q.x, q.y, anchored});
        };
        // The cantilever tendon's place at x; false when it does not pass.
        const auto cantilever = [&](CKxStrandBundle* b, double& dv, double& dh) {
            double lh = 0.0;
            if (!Length(b, lh))
                return false;
            const double r = static_cast<CKxCantileverBundle*>(b)->GetReserved();
            if (CKmRealOperator::RealCompare(x, lh / 2.0 + r, -1.0, -1.0) > 0)
                return false;
            anchored = Eq(x, lh / 2.0 + r);
            CachedPlace(b, std::max(0.0, lh / 2.0 - x), dv, dh);
            double p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
            if (b->GetStrandBundleClass() == CKxStrandBundle::ClassTop && b->GetPStrandStyle() == 1 &&
                b->GetPParamAntiZR(p0, p1, p2, p3, p4) != 0)
                dh -= p1;
            return true;
        };
        const CKxStrandKeySheet& keys = m_tendons.m_StrandKeySheet;
        for (int n = 0; n < keys.m_aSideWebOut.GetSize(); ++n)
        {
            const int key = keys.m_aSideWebOut[n];
            const int kind = CKxStrandBundle::GetStrandBundleClass(key);
            if (kind != CKxStrandBundle::ClassTop && kind != CKxStrandBundle::ClassWeb)
                continue;
            CKxStrandBundle* b = Find(key);
            double dv = 0.0, dh = 0.0;
            if (!cantilever(b, dv, dh))
                continue;
            // A top-slab tendon lies dh in plan from the web's outer face
            // where the flange meets it: that point's vertical, which an
            // inclined web leaves; a web tendon follows the face.
            const bool top = kind == CKxStrandBundle::ClassTop;
            const double out = top ? -dh : dh;
            const CKmVector3d down(0, 1, 0);
            onFace(b, true, dv, s.ptArmRootLeft, top ? s.ptArmRootLeft - down : s.ptBotLeft, out);
            onFace(b, false, dv, s.ptArmRootRight, top ? s.ptArmRootRight - down : s.ptBotRight, -out);
        }
        const CKxTrigidContour& frame = m_frame();
        const double web0 = frame.GetWebWidth(frame.GetCantileverSectX(0), 1, 1);
        const double webI = i < 0 ? web0 : frame.GetWebWidth(frame.GetCantileverSectX(i), 1, 1);
        for (int n = 0; n < keys.m_aSideWebInner.GetSize(); ++n)
        {
            const int key = keys.m_aSideWebInner[n];
            if (CKxStrandBundle::GetStrandBundleClass(key) != CKxStrandBundle::ClassTop)
                continue;
            CKxStrandBundle* b = Find(key);
            double dv = 0.0, dh = 0.0;
            if (!cantilever(b, dv, dh))
                continue;
            dh += web0 - webI;
            // dh from the inner face at the flange root's level, plumb.
            for (const bool left : {true, false})
            {
                const CKmPoint3d& f1 = left ? s.ptWebTopLeft : s.ptWebTopRight;
                const CKmPoint3d& f2 = left ? s.ptWebBotLeft : s.ptWebBotRight;
                int ok = 0;
                const CKmPoint3d face = CKmCurrency::GetLinePointByCoordinate(
                    f1, f2, (left ? s.ptArmRootLeft : s.ptArmRootRight).y, 0, &ok);
                if (ok != 0)
                    onFace(b, left, dv, face, face - CKmVector3d(0, 1, 0), left ? dh : -dh);
            }
        }
        // The duct at xd on the top line of its side lowered by dv.
        const auto below = [&](CKxStrandBundle* b, double xd, double dv) {
            const auto [p1, p2] = lowered(xd < s.ptCrown.x, dv);
            int ok = 0;
            const CKmPoint3d q = CKmCurrency::GetLinePointByCoordinate(p1, p2, xd, 1, &ok);
            if (ok != 0)
                ducts.push_back({b, q.x, q.y, anchored});
        };
        // At the middle webs: the top-slab tendons dh beyond either face,
        // the web tendons at their plan offset from the left face.
        const std::vector<double> webs = MiddleWebs(s);
        const double centre = (s.ptBotLeft.x + s.ptBotRight.x) / 2.0;
        const double end = frame.m_LongitudinalStag.m_dZeroBlockLength / 2.0 +
                           frame.m_LongitudinalStag.GetPrevCantiLength(frame.m_LongitudinalStag.UsedSegmentCount());
        for (size_t k = 0; k < webs.size() && k < static_cast<size_t>(CKrBoxSection::MID_WEB_ROWS); ++k)
        {
            const double wx = centre + webs[k];
            const double w = s.ptMidWebRight[k][1].x - s.ptMidWebLeft[k][1].x;
            for (int n = 0; n < keys.m_aMidWeb.GetSize(); ++n)
            {
                const int key = keys.m_aMidWeb[n];
                const int kind = CKxStrandBundle::GetStrandBundleClass(key);
                CKxStrandBundle* b = Find(key);
                double lh = 0.0;
                if ((kind != CKxStrandBundle::ClassTop && kind != CKxStrandBundle::ClassWeb) || !Length(b, lh))
                    continue;
                const double r = static_cast<CKxCantileverBundle*>(b)->GetReserved();
                if (CKmRealOperator::RealCompare(x, lh / 2.0 + r, -1.0, -1.0) > 0)
                    continue;
                double dv = 0.0, dh = 0.0;
                if (kind == CKxStrandBundle::ClassTop)
                {
                    if (!(x < end))
                        continue;
                    double along = lh / 2.0 - x;
                    if (b->IsReserved() != 0 && along > -20.0 && along < 0.0)
                        along += r;
                    CachedPlace(b, along, dv, dh);
                    anchored = b->IsReserved() != 0 ? Eq(x, lh / 2.0 + r) : Eq(x, lh / 2.0);
                    below(b, wx - dh - w / 2.0, dv);
                    anchored = Eq(x, lh / 2.0);
                    below(b, wx + dh + w / 2.0, dv);
                }
                else
                {
                    anchored = Eq(x, lh / 2.0 + r);
                    CachedPlace(b, anchored ? 0.0 : lh / 2.0 - x, dv, dh);
                    double offset = 0.0;
                    b->GetPParamLine(offset);
                    below(b, s.ptMidWebLeft[k][1].x + offset, dv);
                }
            }
        }
        const std::vector<double> centres = CellCentres(s);
        const CKxSpanLayout& spans = m_contour.m_SpanLayout;
        const double dg = spans.m_dSideSpan - frame.m_LongitudinalStag.m_dExpansionJoint - x;
        const double dm = spans.m_dMidSpan / 2.0 - x;
        for (int n = 0; n < keys.m_aBoxCenter.GetSize(); ++n)
        {
            const int key = keys.m_aBoxCenter[n];
            const int kind = CKxStrandBundle::GetStrandBundleClass(key);
            if (kind != (side ? CKxStrandBundle::ClassSideT : CKxStrandBundle::ClassMidT))
                continue;
            CKxStrandBundle* b = Find(key);
            double lh = 0.0;
            if (!Length(b, lh))
                continue;
            double along = 0.0;
            if (side)
            {
                const double r = static_cast<CKxSideTBundle*>(b)->GetNoBeamReserved();
                const double u = FirstUpward(*b);
                if (CKmRealOperator::RealCompare(dg, lh + r + u, -1.0, -1.0) > 0)
                    continue;
                anchored = Eq(dg, lh + r + u);
                along = anchored ? dg - r - u : dg - u;
            }
            else
            {
                const double r = static_cast<CKxMidSpanBundle*>(b)->GetReserved();
                if (CKmRealOperator::RealCompare(dm, lh / 2.0 + r, -1.0, -1.0) > 0)
                    continue;
                anchored = Eq(dm, lh / 2.0 + r);
                along = lh / 2.0 - (dm - r);
            }
            double dv = 0.0, dh = 0.0;
            m_curves.Place(*b, along, dv, dh);
            if (side)
                dh = SideTopLateral(*b, dh);
            for (double c : centres)
                for (double xd : {c - dh, c + dh})
                    below(b, xd, dv);
        }
        return ducts;
    }

    // The cells' centres on the bottom slab, as the sheet finds them.
    static std::vector<double> CellCentres(const CKrBoxSection& s)
    {
        std::vector<double> centres;
        const int m = std::clamp(s.iRoomNum, 0, CKrBoxSectionData::MAX_ROOM_NUM);
        for (int c = 0; c < m; ++c)
        {
            const double left = c == 0 ? s.ptBotChopLeft.x : s.ptMidWebRight[c - 1][0].x;
            const double right = c == m - 1 ? s.ptBotChopRight.x : s.ptMidWebLeft[c][0].x;
            centres.push_back((left + right) / 2.0);
        }
        return centres;
    }

    // The girder end's section 1-1 as the sheet draws it: solid, the
    // mid-span depth with the side-span cast segment's end-beam slabs and
    // the side closure's webs.
    CKrBoxSection GirderEndSection() const
    {
        const CKxTrigidContour& frame = m_contour.m_TrigidContour[0];
        CKrBoxSectionData data;
        m_contour.m_BoxGriderSection.FillBoxSectionData(data);
        data.dCrownPos = data.dTopWid / 2.0;
        data.dSlopeLeft = m_contour.m_TransSlope.m_dLeftSlope;
        data.dSlopeRight = m_contour.m_TransSlope.m_dRightSlope;
        data.dDepth = frame.m_BeamDepth.m_dMidHeigh;
        data.dTopThick = m_contour.m_SideSpanCast.m_dTopThick;
        data.dBotThick = m_contour.m_SideSpanCast.m_dBotThick;
        const double closure = frame.GetCantileverSectX(frame.m_LongitudinalStag.UsedSegmentCount() + 1);
        data.dSideWebWid = frame.GetWebWidth(closure, 1, 1);
        data.dMidWebWid = frame.GetWebWidth(closure, 0, 1);
        const CKxZeroBlock& zero = frame.m_ZeroBlock;
        data.iMidChopMode = zero.m_iTopChopMode;
        data.dSpecChopWid = zero.m_dSpecialChopWidth;
        data.dSpecChopHei = zero.m_dSpecialChopHeigh;
        return Analysed(data);
    }

    // The anchors at the girder end, all anchored there as the sheet draws
    // them: the side-span top-slab closure tendons dh either side of every
    // cell's centre under the deck, the side-span bottom-slab tendons of the
    // side-web list dh in from the webs' outer faces and those of the
    // middle-web list dh either side of each middle web, dv up from the
    // underside. A spare bottom tendon only where its end anchor lies at the
    // girder end (within 10 drawing units of the section scale).
    std::vector<Duct> GirderEndDucts(const CKrBoxSection& s)
    {
        std::vector<Duct> ducts;
        const CKxStrandKeySheet& keys = m_tendons.m_StrandKeySheet;
        const std::vector<double> centres = CellCentres(s);
        for (int n = 0; n < keys.m_aBoxCenter.GetSize(); ++n)
        {
            const int key = keys.m_aBoxCenter[n];
            CKxStrandBundle* b = CKxStrandBundle::GetStrandBundleClass(key) == CKxStrandBundle::ClassSideT
                                     ? Find(key)
                                     : nullptr;
            double lh = 0.0;
            if (!Length(b, lh))
                continue;
            double dv = 0.0, dh = 0.0;
            m_curves.Place(*b, 0.0, dv, dh);
            double p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
            if (b->GetPStrandStyle() != 0 && b->GetPParamAntiZR(p0, p1, p2, p3, p4) != 0)
                dh += p1;
            for (double c : centres)
                for (double xd : {c - dh, c + dh})
                {
                    const bool left = xd < s.ptCrown.x;
                    int ok = 0;
                    const CKmPoint3d q = CKmCurrency::GetLinePointByCoordinate(
                        (left ? s.ptTopLeft : s.ptCrown) - CKmVector3d(0, dv, 0),
                        (left ? s.ptCrown : s.ptTopRight) - CKmVector3d(0, dv, 0), xd, 1, &ok);
                    if (ok != 0)
                        ducts.push_back({b, q.x, q.y, true});
                }
        }
        const CKxLongitudinalStag& stag = m_contour.m_TrigidContour[0].m_LongitudinalStag;
        const double window = 10.0 * m_sectionScale / 1000.0;
        const auto bottom = [&](int key, double& dv, double& dh) -> CKxStrandBundle* {
            CKxStrandBundle* b =
                CKxStrandBundle::GetStrandBundleClass(key) == CKxStrandBundle::ClassSideB ? Find(key) : nullptr;
            double lh = 0.0;
            if (!Length(b, lh))
                return nullptr;
            const double end = stag.m_dExpansionJoint + FirstUpward(*b);
            if (b->IsReserved() != 0 && !(end > 0.0 && end < window))
                return nullptr;
            dv = 0.0;
            dh = 0.0;
            m_curves.Place(*b, 0.0, dv, dh);
            return b;
        };
        for (int n = 0; n < keys.m_aSideWebOut.GetSize(); ++n)
        {
            double dv = 0.0, dh = 0.0;
            CKxStrandBundle* b = bottom(keys.m_aSideWebOut[n], dv, dh);
            if (b == nullptr)
                continue;
            for (const bool left : {true, false})
            {
                const CKmVector3d move(left ? dh : -dh, 0, 0);
                const CKmPoint3d f1 = (left ? s.ptArmRootLeft : s.ptArmRootRight) + move;
                const CKmPoint3d f2 = (left ? s.ptBotLeft : s.ptBotRight) + move;
                CKmPoint3d foot;
                if (CKmCurrency::GetLineIntersectLine(f1, f2, s.ptBotLeft, s.ptBotRight, foot, 1, 1) == 0)
                    continue;
                int ok = 0;
                const CKmPoint3d q = CKmCurrency::GetLinePointByCoordinate(f1, f2, foot.y + dv, 0, &ok);
                if (ok != 0)
                    ducts.push_back({b, q.x, q.y, true});
            }
        }
        const double centre = (s.ptBotLeft.x + s.ptBotRight.x) / 2.0;
        for (double web : MiddleWebs(s))
            for (int n = 0; n < keys.m_aMidWeb.GetSize(); ++n)
            {
                double dv = 0.0, dh = 0.0;
                CKxStrandBundle* b = bottom(keys.m_aMidWeb[n], dv, dh);
                if (b == nullptr)
                    continue;
                ducts.push_back({b, centre + web - dh, s.ptBotLeft.y + dv, true});
                ducts.push_back({b, centre + web + dh, s.ptBotLeft.y + dv, true});
            }
        return ducts;
    }

    // The middle webs' centres of a section from its box centre, as the
    // sheet finds them: the side cell's width from the left web's outer
    // face, then a middle cell's width apart.
    std::vector<double> MiddleWebs(const CKrBoxSection& s) const
    {
        std::vector<double> webs;
        const int m = std::clamp(s.iRoomNum, 0, CKrBoxSectionData::MAX_ROOM_NUM);
        if (m < 2)
            return webs;
        const CKxBoxGriderSection& box = m_contour.m_BoxGriderSection;
        const double centre = (s.ptBotLeft.x + s.ptBotRight.x) / 2.0;
        double x = s.ptArmRootLeft.x + box.GetSideBoxWidth();
        webs.push_back(x - centre);
        for (int k = 0; k < m - 2 && box.GetMiddleBoxWidth() != 0.0; ++k)
        {
            x += box.GetMiddleBoxWidth();
            webs.push_back(x - centre);
        }
        return webs;
    }

    // Hands the bottom-slab clashes, then the top-slab ones, to take, and
    // gathers the ducts that leave the concrete into `outside`; with
    // `girderEnd` the anchors at the girder end's section (1-1) after them,
    // every duct there anchored, kept apart by the anchors' size.
    template <class Take>
    void FindClashes(Take take, DuctsOutside* outside = nullptr, bool girderEnd = false)
    {
        const double spacing = m_clearSpacing;
        if (!(spacing >= 0.0 && spacing < kLongestTendon))
            return;
        DuctClashes bottom(spacing), top(spacing);
        EachJoint([&](int i, double x, bool side, int number) {
            const CKrBoxSection s = JointSection(i);
            const std::vector<Duct> low = BottomDucts(x, side, MiddleWebs(s));
            const std::vector<Duct> high = TopDucts(s, i, x, side);
            bottom.At(low, number);
            top.At(high, number);
            if (outside == nullptr)
                return;
            // The bottom ducts from the box centre and the underside.
            std::vector<Duct> placed = high;
            const double centre = (s.ptBotLeft.x + s.ptBotRight.x) / 2.0;
            for (const Duct& d : low)
                placed.push_back({d.tendon, centre + d.x, s.ptBotLeft.y + d.y, d.anchored});
            outside->At(placed, s, number);
        });
        take(bottom);
        take(top);
        if (!girderEnd)
            return;
        DuctClashes end(spacing, true);
        end.At(GirderEndDucts(GirderEndSection()), 1);
        take(end);
    }

    void ReportClashes()
    {
        DuctsOutside outside;
        FindClashes(
            [&](const DuctClashes& clashes) {
                for (const CString& message : clashes.Messages())
                    Add(message);
            },
            &outside, true);
        for (const CString& message : outside.Messages())
            Add(message);
    }

    const CKxDataOperator* m_owner;
    CString* m_messages;
    int m_maxCount;
    int& m_count;
    // The least clear distance between two ducts (system setting), metres.
    double m_clearSpacing;
    // The prestress cross-sections' scale (its denominator).
    double m_sectionScale;
    CKxProjectContour m_contour;
    CKxPretensionBundle m_tendons;
    std::vector<BottomTendon> m_bottom;
    std::vector<BottomTendon> m_middleBottom;
    std::map<const CKxStrandBundle*, double> m_lengths;
    std::map<std::pair<const CKxStrandBundle*, double>, std::pair<double, double>> m_places;
    // Each tendon's curve, built once for the whole check.
    CKxSectPlaces m_curves;
};
} // namespace

void ReportTendonChecks(const CKxProject& project, const CKxDataOperator& owner, CString* messages, int maxCount,
                        int& count)
{
    LayoutCheck(project, &owner, messages, maxCount, count).Run();
}

std::vector<std::pair<int, int>> TendonDuctClashes(const CKxProject& project)
{
    int count = 0;
    return LayoutCheck(project, nullptr, nullptr, 0, count).ClashPairs();
}

bool OnlyAtMiddleWebs(const CKxStrandKeySheet& sheet, int key)
{
    return sheet.FindMidWeb(key) >= 0 && sheet.FindSideWebOutKey(key) < 0 && sheet.FindSideWebInnerKey(key) < 0 &&
           sheet.FindBoxCenter(key) < 0;
}

double SideTopLateral(const CKxStrandBundle& bundle, double dh)
{
    double o = 0.0, step = 0.0, radius = 0.0, angle = 0.0, straight = 0.0;
    if (bundle.GetPStrandStyle() != 1 || bundle.GetPParamAntiZR(o, step, radius, angle, straight) == 0)
        return dh;
    return o + (o - step) - dh;
}

int DropTendonsWithoutWeb(CKxPretensionBundle& tendons, int cells)
{
    if (cells >= 2)
        return 0;
    int dropped = 0;
    const auto drop = [&](auto& sheet) {
        for (int i = sheet.m_aBundle.GetSize() - 1; i >= 0; --i)
            if (OnlyAtMiddleWebs(tendons.m_StrandKeySheet, sheet.m_aBundle[i].GetBundleKey()))
            {
                sheet.m_aBundle.RemoveAt(i);
                ++dropped;
            }
    };
    drop(tendons.m_TopStrandSheet);
    drop(tendons.m_WebStrandSheet);
    drop(tendons.m_SideTStrandSheet);
    drop(tendons.m_MidTStrandSheet);
    drop(tendons.m_SideBStrandSheet);
    drop(tendons.m_MidBStrandSheet);
    return dropped;
}
