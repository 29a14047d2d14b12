#pragma once
// Concrete outline of the zero block (the pier-top segment) drawn into the
// elevation and plan of an owner, and its concrete volumes. The contour is
// handed over in metres; each drawing entry works on a copy scaled to
// 1000 / view scale drawing units (elevation: view scale 1, plan: view
// scale 2), so one drawing unit is one millimetre on paper.
//
// Zero-block types: 0 hollow, 1 solid, 2 double chamber, 3 reinforced; any
// other type draws nothing and the entries return 0.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxGirderChannels.h"
#include "CKxProjectContour.h"

#include "CKmPoint3d.h"

#include <memory>

class CKxBasePlateThick;
class CKxZeroBlock;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawZeroBlock : public CKxDocument
{
public:
    // Elevation and plan scale 50.
    CKxDrawZeroBlock();
    // The copy reads its own contour; a lent dimension list stays shared.
    CKxDrawZeroBlock(const CKxDrawZeroBlock& src);
    CKxDrawZeroBlock& operator=(const CKxDrawZeroBlock& src);
    ~CKxDrawZeroBlock() override;

    static std::unique_ptr<CKxDrawZeroBlock> CreateObject();

    // Elevation. ptPier: the deck top on the pier axis; ptOne: where the
    // segment-1-side bottom haunch meets the top of the bottom slab; iHalf 0
    // left half, 1 right, 2 both. 1 drawn; 0 for an unknown type.
    int DrawZeroFacade(const CKmPoint3d& ptPier, const CKmPoint3d& ptOne, int iHalf);
    // The "0" mark and the dimension chain of one half of the last elevation
    // (bLeft nonzero: left half), the chain's dimensions added to `chain`
    // when given. 1; 0 for an unknown type.
    int DimFacade(int bLeft, CKdObjectIdArray* chain = nullptr);
    // Plan (half plan across the width: top-slab level on the near side,
    // bottom-slab level on the far side). ptPier: the pier axis at the near
    // deck edge. 1 drawn; 0 for an unknown type or a cell count outside
    // 1 to 10 (one command-line message, nothing drawn).
    int DrawZeroPlane(const CKmPoint3d& ptPier, int iHalf);
    // The owner's lent chain drawn at the far web line (left half only).
    // 1 when a lent list of two or more points was used, else 0.
    int DimPlane(int bLeft);

    // Volume of the zero block in the cube of m_objContour's length unit.
    // Type 3 is the hollow block plus its middle block (2w along the girder,
    // hm high, the middle diaphragm's width across, at most the clear width
    // of the cells); an unknown type gives 0.
    double GetCubage();
    // Volume of both segments 1 with the share of the segment-1-side
    // haunches, in the cube of the length unit of the contour in use.
    double GetOneCubage();

    // Layer 6 ("KW-轮廓") with m_bOutline, else layer 4 ("KW-结构").
    void AdjustLayer();

    CKxProjectContour m_objContour;
    int m_iTFrame = 0;
    int m_bOutline = 0;
    // Plan: ordinate of the far web's outer face at bottom-slab level.
    double m_dBottomWebY = 0.0;
    // The owner lends its dimension list: no "0" mark, the chain goes on.
    int m_bShareDim = 0;
    CKmPointArray* m_pDimPoint = &m_arrDimPoint;
    CKmPointArray m_arrDimPoint;
    // The contour in use and its T-frame parts: m_objContour outside the
    // drawing entries, the scaled working copy during one.
    CKxProjectContour* m_pContour = &m_objContour;
    CKxZeroBlock* m_pZeroBlock = nullptr;
    CKxGirderChannels* m_pChannels = nullptr;
    CKxBasePlateThick* m_pBasePlate = nullptr;
    double m_dCrossBeamWidth = 0.0;
    double m_dRootDepth = 0.0;

    static constexpr int kPlaneFaceRows = 20;
    static constexpr int kPlaneCellRows = 10;
    CKmPoint3d m_ptFacadeRoom[2][8];
    CKmPoint3d m_ptFacadeChannel[3][4];
    CKmPoint3d m_ptFacadeMidBlock[4];
    CKmPoint3d m_ptPlaneFrame[2][kPlaneFaceRows][4];
    CKmPoint3d m_ptPlaneChamfer[2][kPlaneFaceRows][2];
    CKmPoint3d m_ptPlaneChannel[2][kPlaneCellRows][8];

private:
    // Points the part pointers at T-frame m_iTFrame of the contour.
    void BindContour(CKxProjectContour* contour);
    int AnalyseFacadeFrame(const CKmPoint3d& ptPier);
    int AnalyseFacadeChannels(const CKmPoint3d& ptPier, const CKmPoint3d& ptOne);
    void DrawFacadeFrame(int bLeft);
    int DrawFacadeChannels(int bLeft);
    // False when the openings of the last elevation have no room below the
    // diaphragms' top (a girder too shallow for its zero-block openings).
    bool ChannelsFit() const;
    // Vertical and horizontal extent of a manhole corner form.
    double GetChannelsChamferHeight(CKxGirderChannels::Style style) const;
    double GetChannelsChamferWidth(CKxGirderChannels::Style style) const;

    int AnalysePlaneFrame(const CKmPoint3d& pt);
    int AnalysePlaneChannels(const CKmPoint3d& pt);
    void DrawPlaneFrame(int bLeft);
    int DrawPlaneChannels(int bLeft);
    // Number of web faces the last plan analysis filled (2 per cell).
    int m_iPlaneFaceCount = 0;
    int m_iPlaneCellCount = 0;
};

GIRDERPLOT_END_NAMESPACE
