#pragma once
// A straight bar, optionally with a second straight segment meeting the main
// one at the insertion point, each end finished with nothing, a hook or a
// bent leg. Lengths in metres, slopes as rise over run (above kVertical:
// vertical), angles in radians. CAD build only.
#include "CKdSteelMark.h"

class CKmVector3d;

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

class CKdLineSteelMark : public CKdSteelMark
{
public:
    // End finishes of m_iStartType and m_iEndType.
    enum EndType
    {
        EndNone = 0,
        EndHook90 = 1,
        EndHook135 = 2,
        EndHook180 = 3,
        EndBentLeg = 4,
    };
    // A slope above this is a vertical segment.
    static constexpr double kVertical = 99999.0;

    void SetLineLength(double first, double second);
    void SetLineLength(double length);

    // Length text of the main segment (main true) or of the second one.
    CString GetLineText(CKdEnum::Unit unit, int decimals, bool main) const;
    // Leg length text of the start (start non-zero) or end leg; empty for a
    // bar whose main segment varies.
    CString GetBendText(CKdEnum::Unit unit, int decimals, int start) const;
    // Cut length into m_dLength: segments, hook additions, bent legs less
    // their bend; negative when the main segment varies.
    void CalLineSteelLen();
    // Directions in which the main and the second segment leave the
    // insertion point; without a second segment the second is -first.
    void GetLineDirect(CKmVector3d& first, CKmVector3d& second) const;

    bool m_bSecondLine = false;
    double m_dSlope1 = 0.0;
    double m_dSlope2 = -0.02;
    double m_dLine1From = 0.0;
    double m_dLine1To = 0.0;
    double m_dLine2From = 2.0;
    double m_dLine2To = 3.0;
    int m_iStartType = EndNone;
    int m_iEndType = EndNone;
    double m_dStartLeg = 0.0;
    double m_dEndLeg = 0.0;
    double m_dStartAngle = 0.0;
    double m_dEndAngle = 0.0;
    CString m_strLine1;
    CString m_strLine2;
    CString m_strStartLeg;
    CString m_strEndLeg;
    int m_iShowSlope = 1;
    double m_dDrawLine1 = 100.0; // drawing units; > 0 draws the segment this long with a break
    double m_dDrawLine2 = 150.0;
};

KDDOCUMENT_END_NAMESPACE

#endif
