#include "CKxDrawCommand.h"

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

GIRDERPLOT_END_NAMESPACE
