#pragma once
// Handlers of the plug-in's drawing commands: each creates its sheet driver on
// the stack, hands it the command's fixed model-space origin and lets it draw.
// A driver reports its own failures; the handlers ignore its result.
#include "KxPlotBuild.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawCommand
{
public:
    CKxDrawCommand() = default;
    ~CKxDrawCommand() = default;
    CKxDrawCommand& operator=(const CKxDrawCommand&) { return *this; }

    // Box cross-sections of every cantilever section: DM1 at scale 1000,
    // DM2 at the project's 100, both from the model-space origin.
    static void DoCommand_DM1();
    static void DoCommand_DM2();
    // The general-construction sheet set from (0, 500).
    static void DoCommand_YBGZ();
    // Cantilever segment reinforcement from the model-space origin.
    static void DoCommand_LDGJ();
    // Mid-span diaphragm reinforcement from the model-space origin.
    static void DoCommand_HGBGJ();
    static void DoCommand_HLDGJ();
    static void DoCommand_XJGJ();
    // The tendon layout from the model-space origin.
    static void DoCommand_PLM();
    // The six tendon detail sheets from (0, -500).
    static void DoCommand_DYT();
    // The prestress cross-section sheet from (0, -1000).
    static void DoCommand_DMT();
    // Tendon layout, detail sheets and sections stacked from (0, -500).
    static void DoCommand_YYL();
    static void DoCommand_HLGJ();
    // Zero-block reinforcement from the model-space origin.
    static void DoCommand_LHGJ();
    // Every rebar sheet set stacked downwards from the model-space origin.
    static void DoCommand_QBGJ();
};

GIRDERPLOT_END_NAMESPACE
