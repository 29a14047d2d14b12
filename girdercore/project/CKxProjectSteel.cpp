#include "CKxProjectSteel.h"

#include "CKxProject.h"

int CKxProjectSteel::GetDataFromProject(const CKxProject* project)
{
    if (!project)
        return 0;
    const CKxSteel& steel = project->m_Steel;
    const CKxSteelGeneral& general = steel.m_SteelGeneral;
    m_SteelProtection.ParamCopy(general.m_Protection);
    m_Concrete.ParamCopy(general.m_Concrete);
    m_SteelFabric.ParamCopy(general.m_Fabric);
    m_Stirrup.ParamCopy(general.m_Stirrup);
    m_LongitudinalSteel.ParamCopy(general.m_Longitudinal);
    m_TransverseSteel.ParamCopy(general.m_Transverse);
    m_AuxiliarySteel.ParamCopy(general.m_Auxiliary);
    m_CantaThickenSteel.ParamCopy(general.m_CantaThicken);
    m_CheckHoleSteel.ParamCopy(general.m_CheckHole);
    m_ChopSteel.ParamCopy(general.m_Chop);
    m_SteelCross.ParamCopy(steel.m_SteelCross);
    m_DiaphragmSteel.ParamCopy(steel.m_DiaphragmSteel);
    m_SupportSteelNet.ParamCopy(steel.m_SupportSteelNet);
    return 1;
}

void CKxProjectSteel::ParamScale(double factor)
{
    m_SteelProtection.ParamScale(factor);
    m_Concrete.ParamScale(factor);
    m_SteelFabric.ParamScale(factor);
    m_Stirrup.ParamScale(factor);
    m_LongitudinalSteel.ParamScale(factor);
    m_TransverseSteel.ParamScale(factor);
    m_AuxiliarySteel.ParamScale(factor);
    m_CantaThickenSteel.ParamScale(factor);
    m_CheckHoleSteel.ParamScale(factor);
    m_ChopSteel.ParamScale(factor);
    m_SteelCross.ParamScale(factor);
    m_DiaphragmSteel.ParamScale(factor);
    m_SupportSteelNet.ParamScale(factor);
}
