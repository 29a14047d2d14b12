#include "CKxDrawCommand.h"

#include "CKxContourSheet.h"
#include "CKxPretensionSheet.h"
#include "CKxSteelSheet.h"
#include "CKxToolDrawSection.h"

#include "CKmPoint3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

void CKxDrawCommand::DoCommand_DM1()
{
    CKxToolDrawSection tool;
    tool.DoCommand(CKmPoint3d(), true);
}

void CKxDrawCommand::DoCommand_DM2()
{
    CKxToolDrawSection tool;
    tool.DoCommand(CKmPoint3d(), false);
}

void CKxDrawCommand::DoCommand_YBGZ()
{
    CKxContourSheet sheet;
    sheet.DoCommand(CKmPoint3d(0.0, 500.0, 0.0), 0);
}

void CKxDrawCommand::DoCommand_LDGJ()
{
    CKxSteelSheet sheet;
    sheet.Do_LDGJ(CKmPoint3d());
}

void CKxDrawCommand::DoCommand_HGBGJ()
{
    CKxSteelSheet sheet;
    sheet.Do_HGBGJ(CKmPoint3d());
}

void CKxDrawCommand::DoCommand_HLDGJ()
{
    CKxSteelSheet sheet;
    sheet.Do_HLDGJ(CKmPoint3d());
}

void CKxDrawCommand::DoCommand_XJGJ()
{
    CKxSteelSheet sheet;
    sheet.Do_XJGJ(CKmPoint3d());
}

void CKxDrawCommand::DoCommand_PLM()
{
    CKxPretensionSheet sheet;
    sheet.Do_PLM(CKmPoint3d(0.0, 0.0, 0.0));
}

void CKxDrawCommand::DoCommand_DYT()
{
    CKxPretensionSheet sheet;
    sheet.Do_DYT(CKmPoint3d(0.0, -500.0, 0.0));
}

void CKxDrawCommand::DoCommand_DMT()
{
    CKxPretensionSheet sheet;
    sheet.Do_DMT(CKmPoint3d(0.0, -1000.0, 0.0));
}

void CKxDrawCommand::DoCommand_YYL()
{
    CKxPretensionSheet sheet;
    sheet.Do_YYL(CKmPoint3d(0.0, -500.0, 0.0));
}

void CKxDrawCommand::DoCommand_HLGJ()
{
    CKxSteelSheet sheet;
    sheet.Do_HLGJ(CKmPoint3d());
}

void CKxDrawCommand::DoCommand_LHGJ()
{
    CKxSteelSheet sheet;
    sheet.Do_LHGJ(CKmPoint3d());
}

void CKxDrawCommand::DoCommand_QBGJ()
{
    CKxSteelSheet sheet;
    sheet.Do_QBGJ(CKmPoint3d());
}

GIRDERPLOT_END_NAMESPACE
