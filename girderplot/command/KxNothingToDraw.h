#pragma once
// Commands that have no sheet for a project: the mid-span diaphragm's rebar
// sheet (HGBGJ) of a project without mid spans or with the mid-span
// diaphragm switched off. The command says why on the command line and the
// main job reports it as nothing to draw, not as a failure.
#include "KxPlotBuild.h"

#include "CString.h"

class CKxProject;

GIRDERPLOT_BEGIN_NAMESPACE

// Why the command (its local name, e.g. "HGBGJ") draws nothing for the
// project; empty when it has a sheet to draw.
CString KxNothingToDraw(const CString& command, const CKxProject& project);

GIRDERPLOT_END_NAMESPACE
