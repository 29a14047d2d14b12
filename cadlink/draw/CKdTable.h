#pragma once
// Database-level half of the CAD entity access layer: symbol-table records
// (line types, layers, text and dimension styles, blocks), block files,
// external references, groups, layouts, and where a new entity is appended.
// Every operation is static; a null database makes it do nothing (null id,
// result 0). Results: 1 done, 0 failed.
//
// Module state (process-wide, command thread only): the chart id list (open
// between BeginChartIdArray and EndChartArrange), the layout insert point,
// the row height of the chart rows and the current layout.
#include "CKdBase.h"

#include "Geometry.h"
#include "ObjectId.h"

#include <CString.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "KdParamBuild.h"

KDPARAM_BEGIN_NAMESPACE
class CKdParamDimen;
KDPARAM_END_NAMESPACE
class CKmPoint3d;

namespace cadhost {
class BlockRecord;
class Database;
enum class DbStatus;
class DimStyleRecord;
class Entity;
class Group;
}

class CKdTable : public CKdBase
{
public:
    using Database = cadhost::Database;
    using ObjectId = cadhost::ObjectId;

    // --- working database and system settings ---
    static Database* GetWorkingDatabase();
    // Replaces a null database by the working database.
    static void UseWorkingDatabase(Database*& db);
    // A system variable as text, "" when the host has none of that name.
    static CString GetSysVarString(const CString& name);
    // 0 when LOCALE reads "CHS" (any case), else 1.
    static int IsNonChineseLocale();
    // Sets LTSCALE; the result is always 0.
    static int SetDocumentLtScale(Database* db, double scale);
    // Prints on the host command line.
    static void Print(const CString& text);

    // --- line types and layers ---
    static ObjectId GetLineTypeId(Database* db, const CString& name);
    static int LoadLineType(Database* db, const CString& name, const CString& file, ObjectId* out);
    static ObjectId GetLayerId(Database* db, const CString& name);
    // CreateNewLayer, CreateNewTextStyle, CreateNewDimStyle and CreateNewBlock make
    // the record unless one of that name exists; 1 with its id, 0 (null id) without
    // a database or when the table refuses the name.
    static int CreateNewLayer(Database* db, const CString& name, int colorIndex, ObjectId lineType, ObjectId* out);
    static int SetLayerColorIndex(ObjectId layer, int colorIndex);
    static int SetLayerLineType(ObjectId layer, ObjectId lineType);
    // Plottable exactly when the flag is 1.
    static int SetLayerPlotable(ObjectId layer, int plot);
    static int SetCurrentLayer(Database* db, ObjectId layer);

    // --- text styles ---
    static ObjectId GetTextStyleId(Database* db, const CString& name);
    static int CreateNewTextStyle(Database* db, const CString& name, int trueType, double height, double widthFactor,
                                  ObjectId* out);
    static int SetTextStyleFont(ObjectId style, const CString& face);
    static int SetTextStyleFont(ObjectId style, const CString& shapeFile, const CString& bigFontFile);
    static int GetTextStyleParam(ObjectId style, double* height, double* widthFactor, double* oblique);
    static int SetCurrentTextStyle(Database* db, ObjectId style);

    // --- dimension styles ---
    static ObjectId GetDimStyleId(Database* db, const CString& name);
    static ObjectId GetCurrentDimStyleId(Database* db);
    // DIMLFAC, DIMDEC and DIMZIN & 8 (8: trailing zeros suppressed).
    static int GetDimStyleParam(ObjectId dimStyle, double& linearFactor, int& decimals, int& zeroFlag);
    static double GetArrowSizeByDimstyle(ObjectId dimStyle);
    static double GetDimStyleExtOffset(ObjectId dimStyle);
    static double GetDimStyleExtExtend(ObjectId dimStyle);
    static int SetCurrentDimstyle(Database* db, ObjectId dimStyle);
    static int SetCurrentDimstyle(Database* db, const CString& name);
    static int CreateNewDimStyle(Database* db, const CString& name, double linearFactor, ObjectId textStyle,
                                 const CString& arrowName, int precision, ObjectId* out, double textHeight,
                                 int arrowType, const CKdParamDimen* config);
    // The base dimension variables of a new style (a template style, when one is
    // given and opens, gives its values instead of the defaults).
    static void InitDimStyleRecord(cadhost::DimStyleRecord& record, int precision, ObjectId templateStyle);
    // Arrow block name of an arrow type (1 default, 2 oblique, 3 small dot, 4 dot,
    // 5 architectural tick; Chinese names when LOCALE is CHS); other types give
    // `name`, or "" when none is given.
    static CString GetArrowName(int arrowType, const CString* name);

    // --- blocks, block files and external references ---
    static ObjectId GetBlockId(Database* db, const CString& name);
    static cadhost::BlockRecord* OpenBlockRecord(Database* db, const CString& name, int forWrite);
    static cadhost::BlockRecord* OpenBlockRecordById(ObjectId block, int forWrite);
    static CString GetBlockName(ObjectId block);
    static int CreateNewBlock(Database* db, const CString& name, const CKmPoint3d& origin, const CString& comments,
                              ObjectId* out);
    static int RenameBlock(Database* db, const CString& oldName, const CString& newName);
    static int GetAnonymousBlockCount(Database* db);
    // Drawing files are DXF; a path may use "\" and a ".dwg" name is read as ".dxf".
    static std::filesystem::path DrawingFilePath(const CString& file);
    // Reads a drawing file into a side database; prints the open message on failure.
    static cadhost::DbStatus ReadDrawingFile(const CString& file, Database& side);
    static int InsertBlock(Database* db, const CString& blockName, const CString& file, const CString& sourceName,
                           ObjectId* out);
    static int InsertFile(Database* db, const cadhost::Matrix3& transform, const CString& file);
    static ObjectId FindBlockIdByFile(Database* db, const CString& file, const CString& blockName);
    static bool IsSameBlockContent(const Database& dbA, ObjectId blockA, const Database& dbB, ObjectId blockB);
    static int SetBlockAttribute(ObjectId reference, const CString& tag, const CString& value);
    static int EraseAllRef(ObjectId block);
    // 1 when the drawing was attached and its reference inserted; 0 otherwise.
    static int CreateNewXRef(Database* db, const CString& blockName, const CString& path, cadhost::Point3 position,
                             cadhost::Point3 scale, double rotation, ObjectId& reference);

    // --- groups ---
    static ObjectId GetGroupId(Database* db, const CString& name);
    static cadhost::Group* OpenGroupByName(Database* db, const CString& name, int forWrite);
    static cadhost::Group* OpenGroupById(ObjectId group, int forWrite);
    static CString GetGroupName(ObjectId group);
    static int CreateNewGroup(Database* db, const CString& name, ObjectId* out);
    static int AppentEntToGroup(ObjectId group, ObjectId entity);
    static int AppentEntToGroup(ObjectId group, const std::vector<ObjectId>& entities);

    // --- layouts and spaces ---
    static ObjectId GetActiveLayoutBlockRecordId();
    static ObjectId GetActiveLayoutId(int allowModel);
    static int IsModelSpace();
    static int ActivateModelSpace();
    static int GetFirstPaperLayoutName(CString& name);
    // Copies the first paper layout to a new last tab and makes it current. The
    // result carries no meaning (0).
    static int CloneLayout(ObjectId& layout, ObjectId& block, const CString& name);
    static int SetCurrentLayoutById(ObjectId layout);
    // Makes the remembered current layout current again.
    static int ActivateLayout();
    // The remembered current layout and its block definition (module state).
    static ObjectId& CurrentLayoutId();
    static ObjectId& CurrentLayoutBlockId();
    static cadhost::Point3 GetLayoutLBPt(ObjectId layout);
    static cadhost::Point3 GetCurrentLayoutLBPt();

    // --- appending entities and charts ---
    static int AppendToBlockRecord(Database* db, std::unique_ptr<cadhost::Entity> entity, ObjectId block,
                                   ObjectId* out, bool record);
    // To the named block definition, or to the current space (recorded in an open
    // chart) when the name is empty.
    static int AppendEntity(Database* db, std::unique_ptr<cadhost::Entity> entity, const CString& blockName,
                            ObjectId* out);
    static void BeginChartIdArray();
    // The ids of the open chart; null while none is open.
    static const std::vector<ObjectId>* GetChartIds();
    static int GetChartExtents(cadhost::Extents3& extents);
    static void EndChartArrange(double scale, const CKmPoint3d& pageOrigin, const CKmPoint3d& frameOrigin);
    static void EndChartArrange(double scale, cadhost::Point3 pageOrigin, cadhost::Point3 frameOrigin);
    static int ArrangeChart(double scale, cadhost::Point3& insertPoint, cadhost::Point3 pageOrigin,
                            cadhost::Point3 frameOrigin);
    static void SetLayoutInsertPoint(double x, double y);
    static cadhost::Point3 GetLayoutInsertPoint();
    static void NextLayoutPage(double x);

private:
    CKdTable() = default;
};
