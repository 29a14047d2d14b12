#pragma once
// The texts of a straight or bent bar's detail, drawn by
// CKdDocument::DrawSteel, seated clear of the bar, its hooks and its break
// marks: the leader (its line, shoulder, texts and code circle, drawn at
// three quarters of the bar's last leg) steps back along that leg as one,
// and a length text that still meets something steps along its leg
// (KxLabelRoom). Drawing units.
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"
#include "CString.h"

#include "KdDocumentBuild.h"
KDDOCUMENT_BEGIN_NAMESPACE
class CKdDocument;
class CKdLineSteelMark;
KDDOCUMENT_END_NAMESPACE

GIRDERPLOT_BEGIN_NAMESPACE

// `ids` what DrawSteel drew of `mark` at `at` with `scale`; nothing moves out
// of `area` (the detail's room on its page; a null area sets no bounds). A
// leader or text without a free place stays where it was drawn, reported as
// `name`.
void KxSeatBarDetail(CKdDocument& doc, const CKdLineSteelMark& mark, const CKmPoint3d& at, double scale,
                     const CKdObjectIdArray& ids, const CKmExtents3d& area, const CString& name);

GIRDERPLOT_END_NAMESPACE
