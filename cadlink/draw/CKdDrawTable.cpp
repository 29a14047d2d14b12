// CKdDraw: lookups, symbol-table records, blocks, groups and layouts.
#include "CKdDraw.h"

#include "CKdParamConvert.h"
#include "CKdTable.h"

#include "CKmMatrix3d.h"
#include "CKmScale3d.h"
#include "CKmStringOperator.h"

#include "Database.h"
#include "Entity.h"

double CKdDraw::m_dStaticFactor = 1.0;

namespace {

cadhost::Database* db()
{
    return CKdTable::GetWorkingDatabase();
}

// Writes the id when an out pointer is given.
void put(CKdObjectId* out, cadhost::ObjectId id)
{
    if (out)
        *out = id;
}

} // namespace

// ---------- lookups ----------

CKdObjectId CKdDraw::GetLineTypeId(const CString& name)
{
    return CKdTable::GetLineTypeId(db(), name);
}

CKdObjectId CKdDraw::GetLayerId(const CString& name)
{
    return CKdTable::GetLayerId(db(), name);
}

CKdObjectId CKdDraw::GetTextStyleId(const CString& name)
{
    return CKdTable::GetTextStyleId(db(), name);
}

CKdObjectId CKdDraw::GetDimStyleId(const CString& name)
{
    return CKdTable::GetDimStyleId(db(), name);
}

CKdObjectId CKdDraw::GetCurrentDimStyleId()
{
    return CKdTable::GetCurrentDimStyleId(db());
}

CKdObjectId CKdDraw::GetBlockId(const CString& name)
{
    return CKdTable::GetBlockId(db(), name);
}

CString CKdDraw::GetBlockName(const CKdObjectId& block)
{
    return CKdTable::GetBlockName(block.ConvertTo());
}

CKdObjectId CKdDraw::GetGroupId(const CString& name)
{
    return CKdTable::GetGroupId(db(), name);
}

CString CKdDraw::GetGroupName(const CKdObjectId& group)
{
    return CKdTable::GetGroupName(group.ConvertTo());
}

CKdObjectId CKdDraw::FindBlockIdByFile(const CString& dwgPath, const CString& blockName)
{
    return CKdTable::FindBlockIdByFile(db(), dwgPath, blockName);
}

CKdObjectId CKdDraw::GetActiveLayoutBlockRecordId()
{
    return CKdTable::GetActiveLayoutBlockRecordId();
}

// ---------- line types and layers ----------

int CKdDraw::LoadLineType(const CString& name, const CString& file, CKdObjectId* out)
{
    cadhost::ObjectId id;
    const int result = CKdTable::LoadLineType(db(), name, file, &id);
    if (result)
        put(out, id);
    return result;
}

int CKdDraw::CreateNewLayer(const CString& name, int colorIndex, const CKdObjectId& lineType, CKdObjectId* out)
{
    cadhost::ObjectId id;
    const int result = CKdTable::CreateNewLayer(db(), name, colorIndex, lineType.ConvertTo(), &id);
    put(out, id);
    return result;
}

int CKdDraw::SetLayerColorIndex(const CKdObjectId& layer, int colorIndex)
{
    return CKdTable::SetLayerColorIndex(layer.ConvertTo(), colorIndex);
}

int CKdDraw::SetLayerLineType(const CKdObjectId& layer, const CKdObjectId& lineType)
{
    return CKdTable::SetLayerLineType(layer.ConvertTo(), lineType.ConvertTo());
}

int CKdDraw::SetLayerPlotable(const CKdObjectId& layer, int plot)
{
    return CKdTable::SetLayerPlotable(layer.ConvertTo(), plot);
}

int CKdDraw::SetCurrentLayer(const CKdObjectId& layer)
{
    return CKdTable::SetCurrentLayer(db(), layer.ConvertTo());
}

void CKdDraw::SetEntityByLayer(bool color, bool lineType, bool)
{
    cadhost::Database* d = db();
    if (color)
        d->setCecolor(cadhost::kColorByLayer);
    if (lineType)
        d->setCeltype(d->byLayerLinetype());
}

// ---------- text styles ----------

int CKdDraw::CreateNewTextStyle(const CString& name, int trueType, double height, double widthFactor,
                                CKdObjectId* out)
{
    cadhost::ObjectId id;
    const int result = CKdTable::CreateNewTextStyle(db(), name, trueType, height, widthFactor, &id);
    put(out, id);
    return result;
}

int CKdDraw::CreateNewTextStyle(const CString& name, int trueType, CKdObjectId* out)
{
    return CreateNewTextStyle(name, trueType, 0.0, 0.85, out);
}

int CKdDraw::SetTextStyleFont(const CKdObjectId& style, const CString& face)
{
    return CKdTable::SetTextStyleFont(style.ConvertTo(), face);
}

int CKdDraw::SetTextStyleFont(const CKdObjectId& style, const CString& shapeFile, const CString& bigFontFile)
{
    return CKdTable::SetTextStyleFont(style.ConvertTo(), shapeFile, bigFontFile);
}

int CKdDraw::GetTextStyleParam(const CKdObjectId& style, double* height, double* widthFactor, double* oblique)
{
    return CKdTable::GetTextStyleParam(style.ConvertTo(), height, widthFactor, oblique);
}

int CKdDraw::SetCurrentTextStyle(const CKdObjectId& style)
{
    return CKdTable::SetCurrentTextStyle(db(), style.ConvertTo());
}

// ---------- dimension styles ----------

int CKdDraw::CreateNewDimStyle(const CString& name, double linearFactor, const CKdObjectId& textStyle,
                               const CString& arrowName, int decimals, CKdObjectId* out, double textHeight,
                               int arrowMode, CKdParamDimen* config)
{
    cadhost::ObjectId id;
    const int result = CKdTable::CreateNewDimStyle(db(), name, linearFactor, textStyle.ConvertTo(), arrowName,
                                                   decimals, &id, textHeight, arrowMode, config);
    put(out, id);
    return result;
}

int CKdDraw::GetDimStyleParam(const CKdObjectId& dimStyle, double& linearFactor, int& decimals, int& zeroFlag)
{
    return CKdTable::GetDimStyleParam(dimStyle.ConvertTo(), linearFactor, decimals, zeroFlag);
}

double CKdDraw::GetArrowSizeByDimstyle(const CKdObjectId& dimStyle)
{
    return CKdTable::GetArrowSizeByDimstyle(dimStyle.ConvertTo());
}

int CKdDraw::GetRealTextByDimstyleFormat(const CKdObjectId& dimStyle, double distance, CString& text)
{
    double lfac = 1.0;
    int decimals = 0;
    int zero = 0;
    if (!CKdTable::GetDimStyleParam(dimStyle.ConvertTo(), lfac, decimals, zero))
        return 0;
    text = CKmStringOperator::GetRealString(distance * lfac, zero ? -decimals : decimals);
    return 1;
}

CString CKdDraw::GetDimTextByCurStyleAndDistance(double distance)
{
    CString text;
    GetRealTextByDimstyleFormat(GetCurrentDimStyleId(), distance, text);
    return text;
}

int CKdDraw::SetCurrentDimstyle(const CKdObjectId& dimStyle)
{
    return CKdTable::SetCurrentDimstyle(db(), dimStyle.ConvertTo());
}

int CKdDraw::SetCurrentDimstyle(CString name)
{
    return CKdTable::SetCurrentDimstyle(db(), name);
}

// ---------- blocks and external references ----------

int CKdDraw::CreateNewBlock(const CString& name, CKmPoint3d origin, const CString& comments, CKdObjectId* out)
{
    cadhost::ObjectId id;
    const int result = CKdTable::CreateNewBlock(db(), name, origin, comments, &id);
    put(out, id);
    return result;
}

int CKdDraw::CreateNewXRef(const CString& blockName, const CString& dwgPath, CKmPoint3d position,
                           const CKmScale3d& scale, double rotation, CKdObjectId* out)
{
    cadhost::ObjectId id;
    const int result = CKdTable::CreateNewXRef(db(), blockName, dwgPath, CKdParamConvert::ToAcGePoint3d(position),
                                               {scale.x, scale.y, scale.z}, rotation, id);
    put(out, id);
    return result;
}

int CKdDraw::InsertBlock(const CString& destName, const CString& dwgPath, const CString& sourceName,
                         CKdObjectId* out)
{
    cadhost::ObjectId id;
    const int result = CKdTable::InsertBlock(db(), destName, dwgPath, sourceName, &id);
    if (result)
        put(out, id);
    return result;
}

int CKdDraw::InsertFile(const CKmMatrix3d& transform, const CString& dwgPath)
{
    return CKdTable::InsertFile(db(), CKdParamConvert::ToAcGeMatrix3d(transform), dwgPath);
}

int CKdDraw::EraseAllRef(const CKdObjectId& block)
{
    return CKdTable::EraseAllRef(block.ConvertTo());
}

int CKdDraw::GetAnonymousBlockCount()
{
    return CKdTable::GetAnonymousBlockCount(db());
}

int CKdDraw::SetBlockAttribute(const CKdObjectId& reference, const CString& tag, const CString& value)
{
    return CKdTable::SetBlockAttribute(reference.ConvertTo(), tag, value);
}

// ---------- groups ----------

int CKdDraw::CreateNewGroup(const CString& name, CKdObjectId* out)
{
    cadhost::ObjectId id;
    const int result = CKdTable::CreateNewGroup(db(), name, &id);
    put(out, id);
    return result;
}

int CKdDraw::AppentEntToGroup(const CKdObjectId& group, const CKdObjectId& entity)
{
    return CKdTable::AppentEntToGroup(group.ConvertTo(), entity.ConvertTo());
}

int CKdDraw::AppentEntToGroup(const CKdObjectId& group, const CKdObjectIdArray& entities)
{
    std::vector<cadhost::ObjectId> ids;
    CKdParamConvert::ToAcDbObjectIdArray(entities, ids);
    return CKdTable::AppentEntToGroup(group.ConvertTo(), ids);
}

CString CKdDraw::GetRandGroupName(const CString& prefix)
{
    // A running number instead of the clock, so the same drawing work gives the
    // same names; names the drawing already holds are skipped.
    static int counter = 0;
    cadhost::Database* d = db();
    const int groups = d->groupCount();
    CString name;
    do {
        ++counter;
        name.Format(L"%s_%d_%d", prefix, counter, groups);
    } while (!d->groupId(name).isNull());
    return name;
}

// ---------- spaces, layouts and settings ----------

int CKdDraw::IsModeSpace()
{
    return CKdTable::IsModelSpace();
}

int CKdDraw::ActiveModeSpace()
{
    return CKdTable::ActivateModelSpace();
}

CKmPoint3d CKdDraw::GetCurrentLayoutLBPt()
{
    return CKdParamConvert::ToCKmPoint3d(CKdTable::GetCurrentLayoutLBPt());
}

CKmPoint3d CKdDraw::GetLayoutLBPt(const CKdObjectId& layout)
{
    return CKdParamConvert::ToCKmPoint3d(CKdTable::GetLayoutLBPt(layout.ConvertTo()));
}

int CKdDraw::SetDocumentLtScale(double scale)
{
    return CKdTable::SetDocumentLtScale(db(), scale);
}
