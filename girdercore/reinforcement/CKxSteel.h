#pragma once
// Reinforcement part of a project: the general rebar settings, the end cross
// beam, the diaphragms and the zero-block bearing mesh. Version 2 added the
// bearing mesh; a version-1 payload leaves it as it was.
#include "CKxDataOperator.h"
#include "CKxDiaphragmSteel.h"
#include "CKxSteelCross.h"
#include "CKxSteelGeneral.h"
#include "CKxSupportSteelNet.h"

class CKxSteel : public CKxDataOperator
{
public:
    CKxSteel() { m_iVersion = 2; }

    // Each hands the operation to the members in member order.
    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSteel& src) { *this = src; }

    // The members' messages in member order, sharing one buffer.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales every member by its own rule, in member order.
    void ParamScale(double factor) override;

    CKxSteelGeneral m_SteelGeneral;       // general rebar settings
    CKxSteelCross m_SteelCross;           // end cross-beam reinforcement
    CKxDiaphragmSteel m_DiaphragmSteel;   // diaphragm reinforcement
    CKxSupportSteelNet m_SupportSteelNet; // zero-block bearing mesh

protected:
    // The text form is that of version 1 (without the bearing mesh); a
    // version-2 object is represented there by its version line alone.
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
    void StoringOnVer02(CArchive& ar) const override;
    int LoadingOnVer02(CArchive& ar) override;
};
