#pragma once
// Reinforcement view of a project for the drawing code: copies of every
// reinforcement parameter object at its first level, public and held by
// value. Rebuilt from the project for every command; never stored (no
// payload, no messages of its own).
#include "CKxAuxiliarySteel.h"
#include "CKxCantaThickenSteel.h"
#include "CKxCheckHoleSteel.h"
#include "CKxChopSteel.h"
#include "CKxConcrete.h"
#include "CKxDataOperator.h"
#include "CKxDiaphragmSteel.h"
#include "CKxLongitudinalSteel.h"
#include "CKxSteelCross.h"
#include "CKxSteelFabric.h"
#include "CKxSteelProtection.h"
#include "CKxStirrup.h"
#include "CKxSupportSteelNet.h"
#include "CKxTransverseSteel.h"

class CKxProject;

class CKxProjectSteel : public CKxDataOperator
{
public:
    CKxProjectSteel() = default;

    // Copies the project's reinforcement as it is (nothing adjusted or
    // checked). Returns 0 and changes nothing for a null project, else 1.
    int GetDataFromProject(const CKxProject* project);
    // Does nothing: the view has no derived values.
    void ContourInit() {}
    // Every member by its own rule, in member order.
    void ParamScale(double factor) override;

    CKxSteelProtection m_SteelProtection;     // bar covers
    CKxConcrete m_Concrete;                   // concrete grade
    CKxSteelFabric m_SteelFabric;             // rebar mesh
    CKxStirrup m_Stirrup;                     // stirrups
    CKxLongitudinalSteel m_LongitudinalSteel; // longitudinal bars
    CKxTransverseSteel m_TransverseSteel;     // transverse bars
    CKxAuxiliarySteel m_AuxiliarySteel;       // erection bars
    CKxCantaThickenSteel m_CantaThickenSteel; // cantilever-thickening bars
    CKxCheckHoleSteel m_CheckHoleSteel;       // check-hole bars
    CKxChopSteel m_ChopSteel;                 // chamfer bars
    CKxSteelCross m_SteelCross;               // end cross beam, with its own bearing mesh
    CKxDiaphragmSteel m_DiaphragmSteel;       // diaphragms
    CKxSupportSteelNet m_SupportSteelNet;     // zero-block bearing mesh
};
