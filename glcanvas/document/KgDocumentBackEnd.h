#pragma once
// The OpenGL back-end of the drawing-document sources: the back-end names
// those sources are written with (CKdDraw, CKdObjectId, CKdEnum, CKdEntAppend
// and their arrays) are the OpenGL library's classes here, and the
// document's own classes are exported under their CKg... names. Included by
// KdDrawBackEnd.h in the preview build only, never in the CAD build.
#include "KdDocumentBuild.h"

#include "CKgDraw.h"
#include "CKgEntity.h"
#include "CKgEnum.h"
#include "CKgObject.h"

using CKdDraw = CKgDraw;
using CKdObjectId = CKgObjectId;
using CKdObjectIdArray = CKgObjectIdArray;
using CKdEnum = CKgEnum;
using CKdEntAppend = CKgEntAppend;

KDDOCUMENT_BEGIN_NAMESPACE
class CKdDocument;
class CKdSteelMark;
class CKdSteelTable;
class CKdSteelTableData;
class CKdSteelSchedule;
class CKdDrawTable;
class CKdDrawDetailTable;
class CKdDrawDetailTableSteel;
class CKdDrawDetailExTable;
class CKdDrawDetailExTableData;
class CKdDrawDetailExSingleTable;
class CKdDrawTotalTable;
class CKdDrawTotalTableSteel;
class CKdDrawTotalTableConcrete;
class CKdDrawRegularTable;
class CKdRegularTableHeader;
class CKdRegularTableRow;
class CKdNoteDraw;
KDDOCUMENT_END_NAMESPACE

using CKgDocument = CKdDocument;
using CKgSteelMark = CKdSteelMark;
using CKgSteelTable = CKdSteelTable;
using CKgSteelTableData = CKdSteelTableData;
using CKgSteelSchedule = CKdSteelSchedule;
using CKgDrawTable = CKdDrawTable;
using CKgDrawDetailTable = CKdDrawDetailTable;
using CKgDrawDetailTableSteel = CKdDrawDetailTableSteel;
using CKgDrawDetailExTable = CKdDrawDetailExTable;
using CKgDrawDetailExTableData = CKdDrawDetailExTableData;
using CKgDrawDetailExSingleTable = CKdDrawDetailExSingleTable;
using CKgDrawTotalTable = CKdDrawTotalTable;
using CKgDrawTotalTableSteel = CKdDrawTotalTableSteel;
using CKgDrawTotalTableConcrete = CKdDrawTotalTableConcrete;
using CKgDrawRegularTable = CKdDrawRegularTable;
using CKgRegularTableHeader = CKdRegularTableHeader;
using CKgRegularTableRow = CKdRegularTableRow;
using CKgNoteDraw = CKdNoteDraw;
