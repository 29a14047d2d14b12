#pragma once
// What both halves of the tendon layout sheet draw alike: the cantilever
// tendons of the half in elevation and plan, the half's closure tendons
// through the hooks, the code labels over the elevation and the notes, in
// that order. Plug-in only.
#include "CKxDrawPlaneFacade.h"

#if !KXPLOT_PREVIEW_BUILD
#include <cmath>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawPlaneFacadeHalf : public CKxDrawPlaneFacade
{
protected:
    // Tendon angles come in degrees.
    static constexpr double kDegree = KxPlot::kPi / 180.0;
    // Label rows nearer than a label's height and a gap (drawing units) are
    // one row: placed apart, their blocks would lie on each other.
    static constexpr double kSameRow = 4.0;

    // The half at pt once its views are ready: flag 1 side span, 0 mid span
    // (as DrawTopFacade takes it); the contour views' index of its span is
    // the other one. 1.
    int DrawHalf(const CKmPoint3d& pt, int flag);

    // The half's closure tendons: elevations (top-slab labels into cells),
    // then plans.
    virtual int DrawClosureTopFacade(CellArray* cells) = 0;
    virtual int DrawClosureBotFacade() = 0;
    virtual int DrawClosureTopPlane() = 0;
    virtual int DrawClosureBotPlane() = 0;

    // Calls draw(tendon, L) for every tendon of the sheet this girder holds
    // whose elevation style is `style`, L its sample horizontal length: 0 at
    // the first draw that gives 0, else 1.
    template <class Sheet, class Draw>
    int ForElevationStyle(Sheet& sheet, int style, Draw draw)
    {
        for (int i = 0; i < sheet.GetSize(); ++i)
        {
            auto& bundle = sheet.m_aBundle[i];
            if (!Keyed(bundle.GetBundleKey()) || bundle.GetVStrandStyle() != style)
                continue;
            double L = 0.0;
            bundle.GetSampleHorizLen(L);
            if (draw(bundle, L) == 0)
                return 0;
        }
        return 1;
    }

    // Labels of the runs beside one box-cell centre and of their mirrors
    // about it, start and end labels apart.
    struct CentreLabels
    {
        CellArray copies;
        CellArray copyEnds;
        CellArray mirrors;
        CellArray mirrorEnds;
    };
    // For every box-cell centre X of the view's top-slab half plan, calls
    // draw(tendon, X, labels) for every tendon of the sheet this girder
    // holds, then places the copies' labels (starts, then ends) in a row 10
    // above X and the mirrors' on X: 1; 0 at the first draw that gives 0.
    // Labels of several cells that fall on one row (the mirrors of a cell
    // and the copies of the next on a narrow cell) are placed together, so
    // that their blocks stand clear of each other.
    template <class Sheet, class Draw>
    int ForBoxCentre(Sheet& sheet, int view, Draw draw)
    {
        CArray<CKmPoint3d> centres[2];
        GetBoxCenterPoints(view, centres);
        std::vector<std::pair<double, CellArray>> rows;
        const auto onRow = [&rows](double y, const CellArray& cells) {
            for (auto& [level, held] : rows)
                if (std::fabs(level - y) < kSameRow)
                {
                    held.Append(cells);
                    return;
                }
            rows.emplace_back(y, cells);
        };
        for (int x = 0; x < centres[view].GetSize(); ++x)
        {
            const CKmPoint3d X = centres[view][x];
            CentreLabels labels;
            for (int i = 0; i < sheet.GetSize(); ++i)
            {
                auto& bundle = sheet.m_aBundle[i];
                if (Keyed(bundle.GetBundleKey()) && draw(bundle, X, labels) == 0)
                    return 0;
            }
            labels.copies.Append(labels.copyEnds);
            labels.mirrors.Append(labels.mirrorEnds);
            onRow(X.y + 10.0, labels.copies);
            onRow(X.y, labels.mirrors);
        }
        for (const auto& [level, cells] : rows)
            PlaceCells(cells, 0, level);
        return 1;
    }

    // Calls draw(tendon, soffit, slab) for every bottom-slab tendon of the
    // sheet this girder holds that has a section: soffit and slab the
    // view's bottom face and slab top from that section on, reversed on the
    // side span (view 0).
    template <class Sheet, class Draw>
    void ForBottomSlabFacade(Sheet& sheet, int view, Draw draw)
    {
        for (int i = 0; i < sheet.GetSize(); ++i)
        {
            auto& bundle = sheet.m_aBundle[i];
            if (bundle.GetSectionNum() < 1 || !Keyed(bundle.GetBundleKey()))
                continue;
            const int n = bundle.GetSectionNum() - 1;
            const PointList soffit = Tail(m_contourData.m_arrFacadeBottom[view], n, view == 0);
            const PointList slab = Tail(m_contourData.m_arrFacadeSlabTop[view], n, view == 0);
            draw(bundle, soffit, slab);
        }
    }

    // Calls draw(tendon, edge) for every bottom-slab tendon of the sheet
    // the side-web key list holds that has a section: edge the view's plan
    // bottom edge from that section on, reversed on the side span (view 0).
    template <class Sheet, class Draw>
    void ForBottomSlabPlan(Sheet& sheet, int view, Draw draw)
    {
        for (int i = 0; i < sheet.GetSize(); ++i)
        {
            auto& bundle = sheet.m_aBundle[i];
            if (bundle.GetSectionNum() < 1 || m_bundle.m_StrandKeySheet.FindSideWebOutKey(bundle.GetBundleKey()) == -1)
                continue;
            draw(bundle, Tail(m_contourData.m_arrPlaneBottomEdge[view], bundle.GetSectionNum() - 1, view == 0));
        }
    }
};

GIRDERPLOT_END_NAMESPACE
#endif
