#pragma once
// Rebar settings that hold for the whole box girder and every segment: covers,
// bar kinds, concrete grade and the local check-hole, chamfer and
// cantilever-thickening bars.
#include "CKxAuxiliarySteel.h"
#include "CKxCantaThickenSteel.h"
#include "CKxCheckHoleSteel.h"
#include "CKxChopSteel.h"
#include "CKxConcrete.h"
#include "CKxDataOperator.h"
#include "CKxLongitudinalSteel.h"
#include "CKxSteelFabric.h"
#include "CKxSteelProtection.h"
#include "CKxStirrup.h"
#include "CKxTransverseSteel.h"

class CKxSteelGeneral : public CKxDataOperator
{
public:
    CKxSteelGeneral() = default;

    // Each hands the operation to the members in member order.
    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSteelGeneral& src) { *this = src; }

    // The members' messages in member order, sharing one buffer.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales every member by its own rule, in member order.
    void ParamScale(double factor) override;

    CKxSteelProtection m_Protection;     // bar covers
    CKxLongitudinalSteel m_Longitudinal; // longitudinal bars
    CKxTransverseSteel m_Transverse;     // transverse bars
    CKxSteelFabric m_Fabric;             // rebar mesh
    CKxStirrup m_Stirrup;                // stirrups
    CKxAuxiliarySteel m_Auxiliary;       // erection bars
    CKxConcrete m_Concrete;              // concrete grade
    CKxCheckHoleSteel m_CheckHole;       // check-hole bars
    CKxChopSteel m_Chop;                 // chamfer bars
    CKxCantaThickenSteel m_CantaThicken; // cantilever-thickening bars

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
