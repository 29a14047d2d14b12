#pragma once
// Strand data shared by every tendon of a project: diameter, working length
// (metres, kept beyond each anchor), jacking stress and modulus (MPa), the
// default strand count and the closure tendons' reserve distances.
#include "CKxDataOperator.h"
#include "CKxStrandReserve.h"

class CKxStrandSpecifications : public CKxDataOperator
{
public:
    // Nominal strand diameters, in the order of the input list.
    enum BundleDiameter
    {
        Diameter12_7 = 0,
        Diameter12_9 = 1,
        Diameter15_24 = 2,
        Diameter15_7 = 3,
        Diameter17_8 = 4,
        Diameter21_8 = 5,
        Diameter28_0 = 6
    };


    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxStrandSpecifications& src) { *this = src; }

    // Working length, stress, modulus and count must be positive.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // The working length and the reserve distances.
    void ParamScale(double factor) override;

    BundleDiameter GetDiameter() const { return static_cast<BundleDiameter>(m_iDiameter); }
    // The nominal diameter in millimetres as printed ("15.24"); the first
    // for a choice outside the list.
    static CString DiameterText(int diameter);
    int SetDiameter(BundleDiameter diameter);
    double GetWorkLen() const { return m_dWorkLen; }
    int SetWorkLen(double length);
    double GetTensileStress() const { return m_dTensileStress; }
    int SetTensileStress(double stress);
    double GetReboundModulus() const { return m_dReboundModulus; }
    int SetReboundModulus(double modulus);
    int GetDefaultProngNum() const { return m_iDefaultProngNum; }
    int SetDefaultProngNum(int count);

    int m_iDiameter = Diameter12_7;
    double m_dWorkLen = 1.0;
    double m_dTensileStress = 1395.0;
    double m_dReboundModulus = 195000.0;
    int m_iDefaultProngNum = 5;
    CKxStrandReserve m_StrandReserve;

protected:
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
    // Version 2 streams, which followed version 1 with the ducts' clear
    // spacing (now a system setting), still read; the spacing is skipped.
    int LoadingOnVer02(CArchive& ar) override;
    int ReadableVersion() const override { return 2; }
};
