#pragma once
// Girder law sampler of one cantilever arm: depth, bottom-slab thickness and
// web width at a station x, in metres from the centre of the mid-span
// closure towards the pier. Holds its own copies of the segmentation, the
// laws, the web thickness, the zero block and the zero-block manhole; never
// stored. Run InitModulus after filling, copying or scaling it.
#include "CKxBasePlateThick.h"
#include "CKxBeamDepth.h"
#include "CKxDataOperator.h"
#include "CKxGirderChannels.h"
#include "CKxLongitudinalStag.h"
#include "CKxWebWidth.h"
#include "CKxZeroBlock.h"

class CKxTrigidContour : public CKxDataOperator
{
public:
    CKxTrigidContour() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxTrigidContour& src) { *this = src; }

    // The six members in declaration order.
    void ParamScale(double factor) override;

    // A zero-block cross-beam width of 0 becomes the zero-block length.
    void ContourInit();
    // Places the laws on the segmentation and fills the web tables. Returns 1.
    int InitModulus();
    // The same with the laws' InitModulusExtend. Returns 1.
    int InitModulusExtend();
    double GetBeamDepth(double x) const;
    double GetPlateThick(double x) const;
    // Side web (sideWeb != 0) in a form (-1 stored, 0 normal, 1 horizontal)
    // or middle web.
    double GetWebWidth(double x, int sideWeb, int form) const;
    // Station of the joint after segment n (n <= 0: the zero-block face).
    double GetCantileverSectX(int n) const;

    // Start b of the varying zone, the zero-block face E and the pier end
    // of the bottom slab's zone.
    double GetVaryStartX() const;
    double GetZeroBlockFaceX() const;
    double GetPlateVaryEndX() const;

    CKxLongitudinalStag m_LongitudinalStag;
    CKxBeamDepth m_BeamDepth;
    CKxBasePlateThick m_BasePlateThick;
    CKxWebWidth m_WebWidth;
    CKxZeroBlock m_ZeroBlock;
    CKxGirderChannels m_GirderChannels;
};
