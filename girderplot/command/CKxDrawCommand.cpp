#include "CKxDrawCommand.h"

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

GIRDERPLOT_END_NAMESPACE
