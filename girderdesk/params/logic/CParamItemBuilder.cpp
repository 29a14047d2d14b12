#include "CParamItemBuilder.h"

#include "CKxGridParamItem.h"
#include "CKxProject.h"
#include "KxParamLists.h"

int CParamItemBuilder::BuildParamItems(int item, CKxGridParamItem* root) const
{
    if (!m_pProject || !root)
        return 0;
    root->RemoveAllChildren();
    CKxProject& p = *m_pProject;
    CKxContour& contour = p.m_Contour;
    CKxSteelGeneral& general = p.m_Steel.m_SteelGeneral;
    switch (item)
    {
    case 2:
        return BuildElevationItems(root, &p);
    case 3:
        return BuildSectionItems(root, &contour.m_BoxGriderSection);
    case 5:
        return BuildSideCastItems(root, &contour.m_SideSpanCast, &p);
    case 6:
        return BuildZeroBlockItems(root, &contour.m_ZeroBlock, &p);
    case 7:
        return BuildMidDiaphragmItems(root, &contour.m_MidSpanDiaphragm, &p);
    case 8:
    case 9:
    case 10:
        return BuildManholeItems(root, &contour.m_GirderChannels[item - 8]);
    case 19:
        return BuildCoverItems(root, &general.m_Protection, &p);
    case 20:
        return BuildLongitudinalSteelItems(root, &general.m_Longitudinal);
    case 21:
        return BuildTransverseSteelItems(root, &general.m_Transverse);
    case 22:
        return BuildAuxiliarySteelItems(root, &general.m_Fabric, &general.m_Stirrup, &general.m_Auxiliary,
                                        &general.m_Concrete, &general.m_CheckHole, &general.m_Chop,
                                        &general.m_CantaThicken);
    case 23:
        return BuildSteelCrossItems(root, &p.m_Steel.m_SteelCross);
    case 24:
        return BuildDiaphragmSteelItems(root, &p.m_Steel.m_DiaphragmSteel);
    case 25:
        return BuildSupportNetItems(root, &p.m_Steel.m_SupportSteelNet);
    default:
        return 0;
    }
}
