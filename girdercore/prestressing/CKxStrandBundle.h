#pragma once
// Base of the six tendon kinds: one tendon (one duct with its strands) with
// its identity, elevation and plan shapes, the geometry built on them and
// the rows of the tendon tables. Lengths in the project's unit (metres),
// angles in degrees. Shape points: x along the girder from the tendon's
// start end, y up (elevation) or across (plan), z = 0; a point left at the
// origin means that no point was found.
#include "CArray.h"
#include "CKmPoint3d.h"
#include "CKxDataOperator.h"
#include "CKxStrandParallelData.h"
#include "CKxStrandVertData.h"

#include <initializer_list>
#include <optional>
#include <utility>

class CKxProjectContour;
class CKxStrandSpecifications;
struct CKxSectCurve;
class CKxStrandTableRowItem;
class CKxTrigidContour;

using CKmPoint3dArray = CArray<CKmPoint3d, CKmPoint3d&>;

class CKxStrandBundle : public CKxDataOperator
{
public:
    // The kind of a key, by its thousands; multiples of 1000 have none.
    enum BundleClass
    {
        ClassNone = 0,
        ClassTop = 1,   // 1001..1999 cantilever top
        ClassWeb = 2,   // 2001..2999 web
        ClassSideT = 3, // 3001..3999 side-span top
        ClassMidT = 4,  // 4001..4999 mid-span top
        ClassSideB = 5, // 5001..5999 side-span bottom
        ClassMidB = 6   // 6001..6999 mid-span bottom
    };

    CKxStrandBundle() = default;
    // Copies carry neither the contour nor the specifications reference.
    CKxStrandBundle(const CKxStrandBundle& src);
    CKxStrandBundle& operator=(const CKxStrandBundle& src);
    ~CKxStrandBundle() override;

    // The declared defaults; the contour reference is dropped, the
    // specifications reference and the contour index stay. Each kind's
    // ParamInit does the same with its own fields.
    void ParamInit();
    // Zero counts and values; the key, the elevation style and the
    // references stay, the plan style becomes ParallelLine.
    void ParamClear();
    void ParamCopy(const CKxStrandBundle& src);
    void ParamScale(double factor) override;

    // Identity. The count is the number of tendons of this code in the
    // cross-section (the ducts the key sheet's lists give it: 2 beside one
    // list, 4 beside both side-web lists), which the layout's labels print
    // before the code ("2T1"); the strands per tendon come from the
    // project's strand settings, never from this count.
    int SetNum(int num);
    int GetNum() const { return m_iNum; }
    int SetBundleNum(int num);
    int GetBundleNum() const { return m_iBundleNum; }
    int GetSectionNum() const { return m_iSectionNum; }
    int SetBundleKey(int key);
    int GetBundleKey() const { return m_iKey; }
    static int BundleIsReserved(int num);
    int IsReserved() const { return BundleIsReserved(m_iBundleNum); }
    // Tendon number 100, no suffix.
    void SetReserve();
    static BundleClass GetStrandBundleClass(int key);
    BundleClass GetStrandBundleClass() const { return GetStrandBundleClass(m_iKey); }
    static bool Equal(int key, BundleClass kind);

    // References set by the owner; not owned, not stored, not copied.
    void SetContourData(CKxProjectContour* contour) { m_pContour = contour; }
    CKxProjectContour* GetContourData() const { return m_pContour; }
    void SetSpecifications(CKxStrandSpecifications* specifications) { m_pSpecifications = specifications; }
    CKxStrandSpecifications* GetSpecifications() const { return m_pSpecifications; }
    int GetContourIndex() const { return m_iContourIndex; }

    // Shape styles and values.
    int SetVStrandStyle(int style) { return m_VertData.SetStrandStyle(style); }
    int GetVStrandStyle() const { return m_VertData.GetStrandStyle(); }
    int SetPStrandStyle(int style) { return m_ParallelData.SetStrandStyle(style); }
    int GetPStrandStyle() const { return m_ParallelData.GetStrandStyle(); }
    int SetVParamLine(double e0) { return m_VertData.SetVertLine(e0); }
    int GetVParamLine(double& e0) const { return m_VertData.GetVertLine(e0); }
    int SetVParamAntiZ(double e0, double e1, double e2, double e3, double e4);
    int GetVParamAntiZ(double& e0, double& e1, double& e2, double& e3, double& e4) const;
    int SetVParamDown1Bend(double e0, double e1, double e2, double e3);
    int GetVParamDown1Bend(double& e0, double& e1, double& e2, double& e3) const;
    int SetVParamUpward1Bend(double e1, double e2, double e3);
    int GetVParamUpward1Bend(double& e1, double& e2, double& e3) const;
    int SetVParamSideDown1Bend(double e0, double e2, double e3);
    int GetVParamSideDown1Bend(double& e0, double& e2, double& e3) const;
    int SetVParamDown2Bend(double e1, double e2, double e3, double e5, double e6, double e7);
    int GetVParamDown2Bend(double& e1, double& e2, double& e3, double& e5, double& e6, double& e7) const;
    int SetVParamUpward2Bend(double e8, double e1, double e2, double e3, double e5, double e6, double e7);
    int GetVParamUpward2Bend(double& e8, double& e1, double& e2, double& e3, double& e5, double& e6,
                             double& e7) const;
    int SetPParamLine(double p0) { return m_ParallelData.SetParallelLine(p0); }
    int GetPParamLine(double& p0) const { return m_ParallelData.GetParallelLine(p0); }
    int SetPParamAntiZR(double p0, double p1, double p2, double p3, double p4);
    int GetPParamAntiZR(double& p0, double& p1, double& p2, double& p3, double& p4) const;
    int SetPParamAntiZL(double p0, double p5, double p6, double p7, double p8);
    int GetPParamAntiZL(double& p0, double& p5, double& p6, double& p7, double& p8) const;
    int SetPParamTwoBend(double p0, double p1, double p2, double p3, double p4, double p5, double p6, double p7,
                         double p8);
    int GetPParamTwoBend(double& p0, double& p1, double& p2, double& p3, double& p4, double& p5, double& p6,
                         double& p7, double& p8) const;
    int SetPParamStepBend(double p0, double p1, double p2, double p3, double p4, double p5, double p6,
                          double p7, double p8);
    int GetPParamStepBend(double& p0, double& p1, double& p2, double& p3, double& p4, double& p5, double& p6,
                          double& p7, double& p8) const;

    // Tables: the base has no row (returns 0).
    virtual int GetStrandRowItem(CKxStrandTableRowItem& row);
    // Horizontal length S of every shape; the base gives 0.
    virtual int GetSampleHorizLen(double& length);
    virtual int GetDefaultMinKey() = 0;
    // The code without the kind's prefix: "y" for 100, "y" and the last two
    // digits above 100, else the number; the suffix letter appended.
    virtual CString GetBundleCode();
    // Parses a code without prefix: leading digits, then one suffix letter.
    virtual void SetBundleCode(CString& code);

    // Elevation control points: both arrays emptied, then the reference line
    // (ends) and the polygon (start, corners, end); 0 without a length or
    // when the shape cannot be built.
    virtual int GetVAntiZControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points);
    virtual int GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points);
    virtual double CaculateVUpward1BendLen();
    virtual int GetVUpward1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points);
    virtual int GetVSideDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points);
    virtual int GetVDown2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points);
    virtual double CaculateVUpward2BendLen();
    virtual int GetVUpward2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points);
    // Plan control points; the first array of the anti-Z right shape is the
    // plan bottom line.
    virtual int GetPAntiZRControlPoint(CKmPoint3dArray& line, CKmPoint3dArray& points);
    virtual int GetPAntiZLControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points);
    virtual int GetPTwoBendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points);
    virtual int GetPStepBendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points);
    // Depth (or height above a contour line) and lateral position of the
    // tendon at abscissa x; an output that cannot be evaluated keeps its value.
    // Builds the tendon's curve on each call: a caller asking many places
    // keeps the curve (CKxSectPlaces).
    void GetSectBundlePlace(double x, double& vertical, double& lateral);
    // The two halves of the above: the curve, then the place at x along it.
    virtual void GetSectCurve(CKxSectCurve& curve);
    virtual void GetSectCurvePlace(const CKxSectCurve& curve, double x, double& vertical, double& lateral) const;

    // Developed lengths of the whole tendon; 0 without a length or for a
    // bend angle outside (0, 90) degrees.
    double CaculateVAntiZLen();
    double CaculateVDown1BendLen();
    double CaculateVSideDown1BendLen();
    double CaculateVDown2BendLen();
    double CaculatePAntiZRLen();
    double CaculatePAntiZLLen();
    double CaculatePTwoBendLen();
    double CaculatePStepBendLen();
    // The anti-Z right plan with its one shift over the whole length S, as
    // the side-span tendons lie (the form above is symmetric about S / 2).
    double CaculatePAntiZROneShiftLen();

    // Which angles each shape uses: whether they lie inside (0, 90) degrees.
    // Elevation: E3 for the anti-Z and one-bend shapes, E3 and E7 for the
    // two-bend shapes. Plan: P3 for the anti-Z right, P7 for the anti-Z
    // left, P3 and P7 for the two-bend and step shapes. A line uses none;
    // an unknown style is never usable.
    bool VertAnglesUsable() const;
    bool PlanAnglesUsable() const;
    // Developed length of the elevation (or plan) shape over the horizontal
    // length s by its style: s for a line, else the style's length above. The
    // one switch by shape for the tables and the drawings: none when the
    // style is not among those the caller's kind allows, an angle is not
    // usable, or an upward elevation has no positive length. oneShift: the
    // anti-Z right plan has its one shift over the whole length (side-span
    // tendons), not one each side of S / 2.
    std::optional<double> VertDevelopedLength(double s, std::initializer_list<int> styles);
    std::optional<double> PlanDevelopedLength(double s, std::initializer_list<int> styles, bool oneShift = false);
    // Developed length of the whole tendon for its cutting row: plan +
    // elevation - S, or the elevation alone for a kind without plan styles;
    // none without a length or when either length is none.
    std::optional<double> DevelopedLength(std::initializer_list<int> vertStyles, std::initializer_list<int> planStyles,
                                          bool oneShift = false);

    // The point of the polygon rounded with radii at abscissa x + (x of the
    // first point); result unchanged when there is none or points is empty.
    static void GetMultLinePointByX(const CKmPoint3dArray& points, const CArray<double, double>& radii, double x,
                                    CKmPoint3d* result);
    // The point of a two-bend upward polygon at abscissa x; 0 when x lies
    // outside the polygon or no point is found.
    static int GetUpward2BendByX(const CKmPoint3dArray& points, const CArray<double, double>& radii, double x,
                                 CKmPoint3d* result);

    // Conversion factor of the degree values.
    static constexpr double DegToRad = 0.017453292519943295;
    // Whether a bend angle in degrees lies strictly inside (0, 90): at 0 or
    // 90 the tangent formulas divide by zero.
    static bool BendAngleUsable(double degrees);

protected:
    // The kinds' setters of their own lengths: assigns, returns 1.
    static int SetValue(double& field, double value)
    {
        field = value;
        return 1;
    }

    // The shape values by name: m_VertData.m_adValue[E3], m_ParallelData.m_adValue[P7].
    using enum CKxStrandVertData::Value;
    using enum CKxStrandParallelData::Value;

    // Start of a shape's points: both arrays emptied, then the horizontal
    // length S; none without one or when a listed bend angle is not usable.
    std::optional<double> StartPoints(CKmPoint3dArray& ends, CKmPoint3dArray& points,
                                      std::initializer_list<double> angles = {});
    // Appends a shape's reference line, from the start end to x = length.
    static void AddReferenceLine(CKmPoint3dArray& ends, double length);
    // Appends the plan bottom line; returns the array's new size. Appends
    // nothing without a contour.
    virtual int ConstructPlanBotLine(CKmPoint3dArray& line);
    // Rounds the corner between the leg a-b and polyline with an arc of
    // radius; cuts the polyline at the arc's end. False when no arc fits.
    static bool GetArcPt(CKmPoint3d a, CKmPoint3d b, double radius, CKmPoint3dArray& polyline, CKmPoint3d& centre,
                         CKmPoint3d& tangent, bool forward);
    // Polyline steps of the bottom tendons: every point moved up by dy; the
    // first crossing of the unbounded line a-b with the segments of line, in
    // segment order; the point of line at abscissa x. False when there is
    // none; out is then unchanged.
    static void Raise(CKmPoint3dArray& line, double dy);
    static bool FirstCrossing(const CKmPoint3dArray& line, const CKmPoint3d& a, const CKmPoint3d& b,
                              CKmPoint3d& out);
    static bool PointAtX(const CKmPoint3dArray& line, double x, CKmPoint3d& out);
    // The sampler the kinds read, or null without a contour.
    CKxTrigidContour* GetTrigidContour();
    // Sum of the lengths of cantilever segments first..last (1 next to the
    // zero block), limited to the segments in use; 0 without a contour.
    double CantileverLength(int first, int last);
    // Table cells: the code cell (kind prefix included), and a value cell
    // printed with decimals (lengths are passed in centimetres).
    void AddCodeCell(CKxStrandTableRowItem& row);
    static void AddCell(CKxStrandTableRowItem& row, const wchar_t* group, const wchar_t* column, double value,
                        int decimals);
    // Cutting length (anchor length + 2 working lengths) and elongation
    // cells from the specifications; 0 without specifications.
    int AddCutCells(CKxStrandTableRowItem& row, double length);
    // The same with a given code text in the first cell.
    int AddCutCells(CKxStrandTableRowItem& row, double length, const CString& code);
    // Anti-Z right plan over S / 2, in the column order of the plan tables;
    // none for an unusable angle.
    struct AntiZPlan
    {
        double run;          // slanted leg along the girder
        double toMid;        // from the end of the slanted leg to S / 2
        double straight;     // straight before the bend less the tangent
        double tangent;      // tangent length of the bend
        double chord;
        double slope;
        double toMidLessTangent;
        double rise;
        double slopeRise;
    };
    std::optional<AntiZPlan> AntiZPlanQuantities();
    // The same into the outputs of the kinds' GetAntiZPOtherParam, in the
    // order of the struct; 0 (outputs unchanged) for an unusable angle.
    int AntiZPlanParams(double& o1, double& o2, double& o3, double& o4, double& o5, double& o6, double& o7,
                        double& o8, double& o9);
    // One-down-bend elevation over S / 2, named after the table columns;
    // none for an unusable angle.
    struct Down1Bend
    {
        double l1, l2, l3, l4, l5, l6, h2, h3;
    };
    std::optional<Down1Bend> Down1BendQuantities();
    // The data check asks the same quantities whether the bend fits.
    friend bool DownBendPastMiddle(CKxStrandBundle& bundle);
    // The same into the outputs of the kinds' GetDown1BendVOtherParam; 0
    // (outputs unchanged) for an unusable angle.
    int Down1BendParams(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6, double& h2,
                        double& h3);
    // One-down-bend elevation points: the reference line from 0 to
    // S / 2 + endShift, the polygon starting at x = start; 0 without a
    // length or for an unusable angle.
    int Down1BendControlPoints(double start, double endShift, CKmPoint3dArray& ends, CKmPoint3dArray& points);
    // The code, L/2 and h0 cells of a straight elevation.
    void AddVertLineCells(CKxStrandTableRowItem& row, double s);
    // The same, then the h1, R1 and angle cells of a one-bend elevation
    // with the rise h1 (metres).
    void AddVertBendCells(CKxStrandTableRowItem& row, double s, double h1);
    // The three cells of one bend, names = {rise, radius, angle}: the rise
    // in centimetres printed with riseDecimals, the radius in centimetres,
    // the angle in degrees.
    static void AddBendCells(CKxStrandTableRowItem& row, const wchar_t* group, const wchar_t* const (&names)[3],
                             double rise, int riseDecimals, double radius, double degrees);
    // Length cells in centimetres with the default decimals, one a column.
    static void AddLengthCells(CKxStrandTableRowItem& row, const wchar_t* group,
                               std::initializer_list<std::pair<const wchar_t*, double>> cells);
    // The fourteen one-down-bend cells of the cantilever tables (code, L/2,
    // h0, h1, R1, a, L1..L6, h2, h3); 0 for an unusable angle.
    int AddDown1BendVertCells(CKxStrandTableRowItem& row);
    // Quantities of one anti-Z plan shift (the side-span tendons have one at
    // the beam end and one at the other end) from its lateral shift, bend
    // radius, straight before the bend and bend angle in radians; the
    // comments name the side-span bottom table's columns of the two shifts.
    struct PlanShift
    {
        double run;       // L12 / L14: slanted leg along the girder
        double tangent;   // L17 / L21: tangent length of the bend
        double straight;  // L16 / L20: straight before the bend less the tangent
        double chord;     // L18 / L22
        double slope;     // L19 / L23
        double rise;      // h9 / h12
        double slopeRise; // h10 / h13
    };
    static PlanShift PlanShiftQuantities(double shift, double radius, double straight, double angle);
    // Column headers of one plan shift in a table row: the shift, the
    // straight before the bend, and the quantities of PlanShift.
    struct PlanShiftColumns
    {
        const wchar_t* shift;
        const wchar_t* lead;
        const wchar_t* run;
        const wchar_t* straight;
        const wchar_t* tangent;
        const wchar_t* chord;
        const wchar_t* slope;
        const wchar_t* rise;
        const wchar_t* slopeRise;
    };
    // Makes the printed cells of one shift add up: lead = straight + tangent,
    // run = 2 chord + slope, |shift| = 2 rise + slopeRise (KxTableChain.h).
    // A column the row does not hold leaves its chain alone.
    static void ClosePlanShiftChains(CKxStrandTableRowItem& row, const PlanShiftColumns& columns);
    // The same for a one-down-bend elevation: L/2 = L1 + L2, L1 = L3 + L4,
    // L2 = L5 + L6, h1 = h2 + h3.
    static void CloseDown1BendChains(CKxStrandTableRowItem& row);
    // Station of the joint at the pier-side end of the section's segment,
    // from the centre of the mid-span closure; 0 without a contour.
    int MidSpanJointStation(double& station);

    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;

public:
    CKxProjectContour* m_pContour = nullptr;
    int m_iContourIndex = 0;
    CKxStrandSpecifications* m_pSpecifications = nullptr;
    int m_iNum = 16;
    int m_iBundleNum = 0;
    wchar_t m_chSuffix = L' ';
    int m_iSectionNum = 1;
    int m_iKey = 0;
    CKxStrandVertData m_VertData;
    CKxStrandParallelData m_ParallelData;
};
