#pragma once
// The project's parts the flange details at the girder end draw from, in
// metres until scaled: the box section, the segmentation, the
// expansion-joint slot, the girder depth and the side-span cast segment.
#include "CKxFlangeEndStrip.h"

#include "CKxBeamDepth.h"
#include "CKxBoxGriderSection.h"
#include "CKxExpaJointRabet.h"
#include "CKxLongitudinalStag.h"
#include "CKxSideSpanCast.h"

struct CKxFlangeParts
{
    CKxBoxGriderSection m_objSection;
    CKxLongitudinalStag m_objStag;
    CKxExpaJointRabet m_objRabet;
    CKxBeamDepth m_objDepth;
    CKxSideSpanCast m_objCast;

    // The five parts times 1000 / dScale, in member order.
    void ScaleParts(double dScale);
    // The strip's slot, girder depth, flange thicknesses, thickening and
    // first chamfer from the parts as they stand; its width and cut are the
    // caller's.
    CKxFlangeEndStrip EndStrip() const;
};
