#pragma once
// The side texts of a hoop's detail, drawn by CKdDocument::DrawSteel, seated
// clear of the hoop, its hooks, its leader and each other: a text that meets
// one of them steps along its side, then to the side's other side
// (KxLabelRoom). Drawing units.
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"
#include "CKmPoint3d.h"
#include "CString.h"

#include "KdDocumentBuild.h"
KDDOCUMENT_BEGIN_NAMESPACE
class CKdDocument;
class CKdHoopSteelMark;
KDDOCUMENT_END_NAMESPACE

GIRDERPLOT_BEGIN_NAMESPACE

// `ids` what DrawSteel drew of `mark` at `at` with `scale`. A text without a
// free place stays where it was drawn, reported as `name`.
void KxSeatHoopDetail(CKdDocument& doc, const CKdHoopSteelMark& mark, const CKmPoint3d& at, double scale,
                      const CKdObjectIdArray& ids, const CString& name);

GIRDERPLOT_END_NAMESPACE
