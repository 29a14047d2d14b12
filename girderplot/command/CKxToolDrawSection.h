#pragma once
// The section tool behind DM1 and DM2: the box cross-section of the girder at
// every cantilever section of the first rigid-frame contour, from the support
// to the mid-span end, stacked downwards at one pitch (30 units plus the
// drawn depth of the support section), with or without dimensions.
#include "CKxSheet.h"
#include "KxPlotBuild.h"

#include "CKxProjectContour.h"

#include <memory>

class CKmPoint3d;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxToolDrawSection : public CKxSheet
{
public:
    // Pitch between sections beyond the drawn support depth, drawing units.
    static constexpr double kSectionGap = 30.0;
    // Section scale of DM1 (DM2 keeps 100).
    static constexpr double kDm1SectionScale = 1000.0;

    // View scale 1 = 200, view scale 3 (the sections) = 100.
    CKxToolDrawSection();
    ~CKxToolDrawSection() override;

    static std::unique_ptr<CKxToolDrawSection> CreateObject();

    // Reads the project, sets up the drawing, asks whether to dimension the
    // sections ("No Yes", default Yes) and draws them; DM1 (dm1 true) at
    // scale 1000. 1 after drawing; 0 when nothing was drawn (no project,
    // a cancelled question, a segment table the web table cannot cover).
    int DoCommand(const CKmPoint3d& origin, bool dm1);
    // 1 when the project was read and the contour filled from it, else 0.
    int GetProjectData();

    CKxProjectContour m_objContour;
    // Rigid-frame contour drawn; always 0.
    int m_iRigidIndex = 0;

protected:
    // The n + 1 sections, the support section at the origin. 1, or 0 with
    // nothing drawn when a section would read past the web-thickness table.
    int DrawSection(const CKmPoint3d& origin, bool annotate);

private:
    // False, with one command-line line, when a section would read past the
    // web-thickness table (a project file cannot hold such a layout, a
    // contour filled in code can).
    bool CheckSectionCount() const;
};

GIRDERPLOT_END_NAMESPACE
