#pragma once
// Base of the diaphragm-like rebar generators (the end cross beam, the
// mid-span diaphragm and the zero-block diaphragms): elevation, plan and
// section scales at 50, and what they read alike of the project contour:
// the rigid frame they stand in, the cell count and whether the girder's
// manhole at their place exists. Each sheet names its own contour and frame
// index.
#include "CKxDiaphragmSection.h"
#include "CKxDocument.h"

#include "CString.h"

#include <initializer_list>

class CKxProjectContour;
class CKxProjectSteel;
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
    // A spacing the drawing steps by or divides by, with its name for the refusal.
    struct Spacing
    {
        double value;
        const wchar_t* name;
    };
    // The refusal before anything is drawn: false with one command-line line
    // "<sheet>：…" for a cell count outside 1 to CKxDiaphragmSection::kMaxCells,
    // a view scale, one of the diaphragm's bar spacings or one of `more` that
    // is not positive.
    bool CheckDrawable(const CString& sheet, const CKxProjectSteel& steel, std::initializer_list<Spacing> more) const;

    // E—E: the settings of its bars both diaphragms read alike (cells,
    // manhole, cover, spacings, the depth where the legs' statistics start).
    CKxDiaphragmSection::Settings SectionSettings(const CKxProjectSteel& steel) const;
    // The manholes of E—E take square ends (top and bottom style 1).
    void SquareChannelEnds();
    // E—E's outline and cells, the cells dashed where the diaphragm hides them.
    void DrawSectionFrame(const CKrBoxSection& s, bool hiddenCells) const;
    // The manholes of the first `count` cells.
    void DrawSectionChannels(const CKmPoint3d left[][4], const CKmPoint3d right[][4], int count) const;

    // `channels`: the diaphragm's entry of the girder's manholes (0 the end
    // cross beam, 1 the zero block, 2 mid-span).
    explicit CKxDiaphragmSheet(int channels);

    // What A-A (inner false) or B-B (inner true) draws after its outline and
    // vertical bars, in this order: the transverse bars, the chamfer bars and
    // their dots, the helper lines, the dimensions.
    void DrawSectFacadeRest(bool inner);
    // The steps of DrawSectFacadeRest; a sheet without those views draws none.
    virtual int DrawOuterSectTransSteel() { return 0; }
    virtual int DrawInnerSectTransSteel() { return 0; }
    virtual int DrawOuterSectChopLine() { return 0; }
    virtual int DrawOuterSectChopPoint() { return 0; }
    virtual int DrawOuterSectAuxiliary() { return 0; }
    virtual int DrawInnerSectAuxiliary() { return 0; }
    virtual int DimOuterSect() { return 0; }
    virtual int DimInnerSect() { return 0; }

    // The project contour the sheet draws from and its rigid frame's index.
    virtual const CKxProjectContour& Contour() const = 0;
    virtual CKxProjectContour& Contour() = 0;
    virtual int RigidIndex() const = 0;

private:
    int m_iChannels;
};

GIRDERPLOT_END_NAMESPACE
