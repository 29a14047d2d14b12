#pragma once
// The values of the appurtenances sheet (附属构造) while it runs: copies of
// the air vent, weep hole, check hole, drip groove and the three manhole
// records (girder end, pier top, mid span).
#include "CKxAirVent.h"
#include "CKxCheckHole.h"
#include "CKxDripChannel.h"
#include "CKxGirderChannels.h"
#include "CKxWeepHole.h"

class CKxProject;

class CKxPertainData
{
public:
    enum Manhole
    {
        GirderEnd = 0,
        PierTop = 1,
        MidSpan = 2,
        ManholeCount = 3
    };

    int SetSheetData(const CKxProject& project);
    int GetSheetData(CKxProject& project) const;

    // A manhole's size edits are enabled while it is present ("是").
    bool ManholeEditsEnabled(int manhole) const;

    CKxAirVent m_AirVent;
    CKxWeepHole m_WeepHole;
    CKxCheckHole m_CheckHole;
    CKxDripChannel m_DripChannel;
    CKxGirderChannels m_Manholes[ManholeCount];
};
