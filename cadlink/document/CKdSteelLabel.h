#pragma once
// Texts of the rebar labels and bar details: height and width factor of the
// rebar-detail group, the dimension text style (drawing units).
#include "KdDocumentBuild.h"

#include "KdDrawBackEnd.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"
#include "CString.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdDocument;
class CKdSteelMark;

// The creation's result; the new id to `out`.
int SteelLabelText(const CKdDocument& doc, const CString& text, const CKmPoint3d& pt, double rotation,
                   CKdEnum::AlignMode align, CKdObjectId* out);
// The new id appended to `ids` when created.
void SteelLabelText(const CKdDocument& doc, const CString& text, const CKmPoint3d& pt, double rotation,
                    CKdEnum::AlignMode align, CArray<CKdObjectId, CKdObjectId>* ids);
// `at` moved the configured text offset square to at -> towards, to its left
// or right.
CKmPoint3d SteelLabelOffset(const CKdDocument& doc, const CKmPoint3d& at, const CKmPoint3d& towards, bool left);

// Where a rebar leader from q goes: the end of its slanted leg (knee), the end
// of its shoulder, the code circle's centre and radius, and `band`, the vector
// square to the shoulder that reaches past the texts on either side of it.
struct SteelLeaderShape
{
    CKmPoint3d knee, shoulderEnd, centre;
    double radius = 0.0;
    CKmVector3d band;
};
SteelLeaderShape SteelLeaderLayout(const CKdDocument& doc, const CKmPoint3d& q, int right, int up, const CString& upper,
                                   const CString& lower, CKdEnum::Direct direct);

// The mark's total length in the document's unit with the configured
// total-length decimals ("平均" in front of a varying length).
CString SteelTotalText(const CKdDocument& doc, const CKdSteelMark& mark);

KDDOCUMENT_END_NAMESPACE
