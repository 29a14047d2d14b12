#pragma once
// Base of the diaphragm-like rebar generators (the end cross beam, the
// mid-span diaphragm and the zero-block diaphragms): elevation, plan and
// section scales at 50, and what they read alike of the project contour:
// the rigid frame they stand in, the cell count and whether the girder's
// manhole at their place exists. Each sheet names its own contour and frame
// index.
#include "CKxDocument.h"

class CKxProjectContour;
class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDiaphragmSheet : public CKxDocument
{
public:
    ~CKxDiaphragmSheet() override;

    const CKxTrigidContour& Rigid() const;
    CKxTrigidContour& Rigid();
    int CellCount() const;
    // True when the girder's manhole at the diaphragm's place exists.
    bool HasChannels() const;

protected:
    // `channels`: the diaphragm's entry of the girder's manholes (0 the end
    // cross beam, 1 the zero block, 2 mid-span).
    explicit CKxDiaphragmSheet(int channels);

    // The project contour the sheet draws from and its rigid frame's index.
    virtual const CKxProjectContour& Contour() const = 0;
    virtual CKxProjectContour& Contour() = 0;
    virtual int RigidIndex() const = 0;

private:
    int m_iChannels;
};

GIRDERPLOT_END_NAMESPACE
