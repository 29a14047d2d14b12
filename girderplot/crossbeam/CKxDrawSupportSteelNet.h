#pragma once
// The bare bearing mesh "支座钢筋网": title and bars of the project-level
// bearing mesh, without chains or labels (the rebar-mesh page's sketch).
// The owner fills m_projSteel in metres; the mesh is drawn at
// 1000 / m_dViewScale[2] units per metre, x right, y up.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxProjectSteel.h"

#include <memory>

class CKmPoint3d;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSupportSteelNet : public CKxDocument
{
public:
    // Three view scales at 50.
    CKxDrawSupportSteelNet();
    ~CKxDrawSupportSteelNet() override;

    static std::unique_ptr<CKxDrawSupportSteelNet> CreateObject();

    // The mesh with its title at the point, from a scaled copy of
    // m_projSteel (which stays in metres, so every call draws alike). 1
    // drawn; 0, with one command-line line and nothing drawn, for a scale or
    // bar spacing that is not positive. The preview adds the page's symbols
    // "s1" (bar spacing) and "s2" (mesh width).
    int DrawSupportSteelFabric(const CKmPoint3d& titlePoint);

    CKxProjectSteel m_projSteel;
};

GIRDERPLOT_END_NAMESPACE
