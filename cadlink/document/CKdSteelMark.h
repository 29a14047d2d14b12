#pragma once
// A rebar mark: one numbered bar type of a reinforcement drawing (number and
// suffix letter, grade, diameter, count, cut length) and its code,
// description and length texts. Lengths in metres, diameters in millimetres.
// Members are public: the generators fill most of them directly.
#include "KdDocumentBuild.h"

#include "KdDrawBackEnd.h"

#include "CString.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdDocument;

class CKdSteelMark
{
public:
    static constexpr int kParamCount = 25;
    // Lengths are held in metres, the unit after decimetre.
    static constexpr CKdEnum::Unit kUnitMetre = static_cast<CKdEnum::Unit>(3);

    CKdSteelMark() = default;
    CKdSteelMark(const CKdSteelMark&) = default;
    CKdSteelMark& operator=(const CKdSteelMark&) = default;
    virtual ~CKdSteelMark() = default;

    // Back to the defaults below; m_dParam and m_dOutDiam are kept.
    void Init();

    void SetSteelCode(int number, char letter);
    void SetExist(int exist) { m_iExist = exist; }
    int IsExist() const { return m_iExist; }
    void SetSteelCount1(int count) { m_iCount1 = count; }
    void InitSteelOutDiam(double outDiam) { m_dOutDiam = outDiam; }
    // Grade, diameter and the outer diameter the bar table gives them
    // (nominal for grade 0, 0.0 for a diameter the table lacks).
    void SetSteelDiam(int grade, int diameter);
    // A negative length says the length varies along the set (mean magnitude).
    void SetSteelLength(double length, bool varies);

    int GetSteelGrade() const { return m_iGrade; }
    int GetSteelDiam() const { return m_iDiameter; }
    double GetSteelOutDiam() const { return m_dOutDiam; }

    // "12" or "12a": the number, then the letter unless it is blank.
    CString GetSteelCode() const;
    // "24&16" (count, grade text, diameter), or "&16" when m_iShowCount is 0.
    CString GetSteelDescrip(const CString& gradeText) const;
    CString GetSteelDescrip(CKdDocument* document) const;
    // m_strLength when set; else |m_dLength| x factor with at most `decimals`
    // decimals, led by "平均" for a varying length.
    CString GetSteelLenStr(int decimals, double factor) const;

    // 10 to the power (b - a): converts a length in unit b into unit a.
    static double GetFactorByUnit(CKdEnum::Unit a, CKdEnum::Unit b);
    static double GetValueByUnit(double x, CKdEnum::Unit a, CKdEnum::Unit b);

    double m_dParam[kParamCount] = {}; // generator's own per-mark values; never read here
    int m_iExist = 1;
    int m_iCode = 0;
    char m_cCode = ' ';        // suffix letter, blank for none
    int m_iGrade = 1;          // CKdEnum::SteelGrade
    int m_iDiameter = 12;      // mm
    double m_dOutDiam = 0.0;   // mm
    int m_iCount1 = 0;
    double m_dLength = 0.0;    // m, negative when varying
    int m_iLeaderRight = 1;
    int m_iLeaderUp = 1;
    int m_iShowCount = 1;
    CString m_strLength;       // replaces the computed length text when set
};

// Length text of a pair of lengths (m) in `unit`: the replacement text when
// set, one number when both agree, else "first~second".
CString SteelRangeText(double first, double second, const CString& replacement, CKdEnum::Unit unit, int decimals);
// One length (m) written in `unit` with `decimals` decimals.
CString SteelLengthText(double length, CKdEnum::Unit unit, int decimals);

KDDOCUMENT_END_NAMESPACE
