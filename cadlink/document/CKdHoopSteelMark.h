#pragma once
// A closed hoop (stirrup) of four sides whose two ends carry 135-degree hooks
// at one corner. Each side is a pair of lengths (first, second; metres) so
// that it may vary along the set; side angles in radians. CAD build only.
#include "CKdSteelMark.h"

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

class CKdHoopSteelMark : public CKdSteelMark
{
public:
    static constexpr int kSideCount = 4;

    // The set-ups fill sides and angles only (see each); all return 1.
    // Sides 2 and 3 (a, b), sides 0 and 1 (c, d), sides 2 and 3 at `angle`.
    int InitParallelogramHoopSteel(double a, double b, double c, double d, double angle);
    // Side 0 (f), side 1 (e), side 2 (a, b), side 3 (a + c, b + c); angles h, g, d, d.
    int InitTrapeziaHoopSteel(double a, double b, double c, double d, double e, double f, double g, double h);
    // Sides 2 and 3 (a, b), sides 0 and 1 (c, d), drawn at pi/3.
    int InitRectChangHoopSteel(double a, double b, double c, double d);
    // Sides 2 and 3 of length a, sides 0 and 1 of length b, drawn at pi/3.
    int InitRectEqualHoopSteel(double a, double b);

    // Length text of side 0 to 3; empty for any other side.
    CString GetSideText(int side, CKdEnum::Unit unit, int decimals) const;
    // Cut length into m_dLength: the four sides, two 135-degree hooks and,
    // with m_iAddLap, ten diameters; negative when a side varies.
    void CalHoopSteelLen();

    double m_dSide[kSideCount][2] = {};
    double m_dSideAngle[kSideCount] = {};
    CString m_strSide[kSideCount];
    int m_iHookCorner = 1;  // corner 0 to 3 carrying both hooks
    int m_iLeaderSide = 1;  // side 0 to 3 carrying the leader
    int m_iAddLap = 1;

private:
    void SetSide(int side, double first, double second, double angle);
};

KDDOCUMENT_END_NAMESPACE

#endif
