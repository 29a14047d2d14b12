#include "CKdTable.h"

#include "CKdParamDimen.h"
#include "CKmPoint3d.h"

#include "BlockReference.h"
#include "DimStyle.h"
#include "Group.h"
#include "HostApplication.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

using cadhost::ObjectId;

namespace {

constexpr double kDefaultTrueTypeCharset = 134;

cadhost::Database* workingDb()
{
    return &cadhost::host().workingDatabase();
}

template <class T>
T* openInWorking(ObjectId id)
{
    return id.isNull() ? nullptr : workingDb()->open<T>(id);
}

void store(ObjectId* out, ObjectId id)
{
    if (out)
        *out = id;
}

// Stores the id a create-unless-present operation looked up; 0 when the table
// refused the name (empty, or with characters a name cannot hold).
int storeFound(ObjectId* out, ObjectId id)
{
    store(out, id);
    return id.isNull() ? 0 : 1;
}

} // namespace

// --- working database and system settings ---

cadhost::Database* CKdTable::GetWorkingDatabase()
{
    return workingDb();
}

void CKdTable::UseWorkingDatabase(Database*& db)
{
    if (!db)
        db = GetWorkingDatabase();
}

CString CKdTable::GetSysVarString(const CString& name)
{
    return workingDb()->getVar(name);
}

int CKdTable::IsNonChineseLocale()
{
    CString locale = GetSysVarString(L"LOCALE");
    locale.MakeUpper();
    return locale == CString(L"CHS") ? 0 : 1;
}

int CKdTable::SetDocumentLtScale(Database* db, double scale)
{
    if (db)
        db->setLtscale(scale);
    return 0;
}

void CKdTable::Print(const CString& text)
{
    cadhost::host().editor().print(text);
}

// --- line types and layers ---

ObjectId CKdTable::GetLineTypeId(Database* db, const CString& name)
{
    return db ? db->linetypes().getAt(name) : ObjectId();
}

int CKdTable::LoadLineType(Database* db, const CString& name, const CString& file, ObjectId* out)
{
    if (!db)
        return 0;
    ObjectId id = db->linetypes().getAt(name);
    if (id.isNull()) {
        if (db->loadLinetypeFile(name, DrawingFilePath(file)) != cadhost::DbStatus::Ok)
            return 0;
        id = db->linetypes().getAt(name);
    }
    store(out, id);
    return 1;
}

ObjectId CKdTable::GetLayerId(Database* db, const CString& name)
{
    return db ? db->layers().getAt(name) : ObjectId();
}

int CKdTable::CreateNewLayer(Database* db, const CString& name, int colorIndex, ObjectId lineType, ObjectId* out)
{
    if (!db)
        return 0;
    ObjectId id = db->layers().getAt(name);
    if (id.isNull()) {
        auto layer = std::make_unique<cadhost::LayerRecord>();
        layer->setName(name);
        layer->setColorIndex(colorIndex);
        if (db->open<cadhost::LinetypeRecord>(lineType))
            layer->setLinetypeId(lineType);
        else
            layer->setLinetypeId(db->continuousLinetype());
        id = db->addRecord(std::move(layer));
    }
    return storeFound(out, id);
}

int CKdTable::SetLayerColorIndex(ObjectId layer, int colorIndex)
{
    auto* record = openInWorking<cadhost::LayerRecord>(layer);
    if (!record)
        return 0;
    record->setColorIndex(colorIndex);
    return 1;
}

int CKdTable::SetLayerLineType(ObjectId layer, ObjectId lineType)
{
    auto* record = openInWorking<cadhost::LayerRecord>(layer);
    if (!record)
        return 0;
    record->setLinetypeId(lineType);
    return 1;
}

int CKdTable::SetLayerPlotable(ObjectId layer, int plot)
{
    auto* record = openInWorking<cadhost::LayerRecord>(layer);
    if (!record)
        return 0;
    record->setPlottable(plot == 1);
    return 1;
}

int CKdTable::SetCurrentLayer(Database* db, ObjectId layer)
{
    return db && !layer.isNull() && db->setClayer(layer) ? 1 : 0;
}

// --- text styles ---

ObjectId CKdTable::GetTextStyleId(Database* db, const CString& name)
{
    return db ? db->textStyles().getAt(name) : ObjectId();
}

int CKdTable::CreateNewTextStyle(Database* db, const CString& name, int trueType, double height, double widthFactor,
                                 ObjectId* out)
{
    if (!db)
        return 0;
    ObjectId id = db->textStyles().getAt(name);
    if (id.isNull()) {
        auto style = std::make_unique<cadhost::TextStyleRecord>();
        style->setName(name);
        style->setXScale(widthFactor);
        style->setTextSize(height);
        style->setObliquingAngle(0.0);
        if (trueType != 0) {
            style->setFont(L"宋体", false, false, static_cast<int>(kDefaultTrueTypeCharset), 2);
        } else {
            style->setFileName(L"fsdb_e.shx");
            style->setBigFontFileName(L"fsdb.shx");
        }
        id = db->addRecord(std::move(style));
    }
    return storeFound(out, id);
}

int CKdTable::SetTextStyleFont(ObjectId style, const CString& face)
{
    auto* record = openInWorking<cadhost::TextStyleRecord>(style);
    if (!record)
        return 0;
    if (!face.IsEmpty())
        record->setFont(face, false, false, static_cast<int>(kDefaultTrueTypeCharset), 2);
    return 1;
}

int CKdTable::SetTextStyleFont(ObjectId style, const CString& shapeFile, const CString& bigFontFile)
{
    auto* record = openInWorking<cadhost::TextStyleRecord>(style);
    if (!record)
        return 0;
    if (!shapeFile.IsEmpty())
        record->setFileName(shapeFile);
    if (!bigFontFile.IsEmpty())
        record->setBigFontFileName(bigFontFile);
    return 1;
}

int CKdTable::GetTextStyleParam(ObjectId style, double* height, double* widthFactor, double* oblique)
{
    const auto* record = openInWorking<cadhost::TextStyleRecord>(style);
    if (!record)
        return 0;
    if (height)
        *height = record->textSize();
    if (widthFactor)
        *widthFactor = record->xScale();
    if (oblique)
        *oblique = record->obliquingAngle();
    return 1;
}

int CKdTable::SetCurrentTextStyle(Database* db, ObjectId style)
{
    return db && !style.isNull() && db->setTextstyle(style) ? 1 : 0;
}

// --- dimension styles ---

ObjectId CKdTable::GetDimStyleId(Database* db, const CString& name)
{
    return db ? db->dimStyles().getAt(name) : ObjectId();
}

ObjectId CKdTable::GetCurrentDimStyleId(Database* db)
{
    return db ? db->dimstyle() : ObjectId();
}

int CKdTable::GetDimStyleParam(ObjectId dimStyle, double& linearFactor, int& decimals, int& zeroFlag)
{
    const auto* record = openInWorking<cadhost::DimStyleRecord>(dimStyle);
    if (!record)
        return 0;
    linearFactor = record->vars().get(cadhost::DimVar::DIMLFAC);
    decimals = record->vars().getInt(cadhost::DimVar::DIMDEC);
    zeroFlag = record->vars().getInt(cadhost::DimVar::DIMZIN) & 8;
    return 1;
}

double CKdTable::GetArrowSizeByDimstyle(ObjectId dimStyle)
{
    const auto* record = openInWorking<cadhost::DimStyleRecord>(dimStyle);
    return record ? record->vars().get(cadhost::DimVar::DIMASZ) : 0.0;
}

double CKdTable::GetDimStyleExtOffset(ObjectId dimStyle)
{
    const auto* record = openInWorking<cadhost::DimStyleRecord>(dimStyle);
    return record ? record->vars().get(cadhost::DimVar::DIMEXO) : 0.0;
}

double CKdTable::GetDimStyleExtExtend(ObjectId dimStyle)
{
    const auto* record = openInWorking<cadhost::DimStyleRecord>(dimStyle);
    return record ? record->vars().get(cadhost::DimVar::DIMEXE) : 0.0;
}

int CKdTable::SetCurrentDimstyle(Database* db, ObjectId dimStyle)
{
    return db && !dimStyle.isNull() && db->setDimstyle(dimStyle) ? 1 : 0;
}

int CKdTable::SetCurrentDimstyle(Database* db, const CString& name)
{
    const ObjectId id = GetDimStyleId(db, name);
    return id.isNull() ? 0 : SetCurrentDimstyle(db, id);
}

CString CKdTable::GetArrowName(int arrowType, const CString* name)
{
    // The locale is asked only for the heads named in its language.
    const auto chinese = [] { return IsNonChineseLocale() == 0; };
    switch (arrowType) {
    case 1:
        return CString();
    case 2:
        return chinese() ? L"倾斜" : L"Oblique";
    case 3:
        return chinese() ? L"小点" : L"DotSmall";
    case 4:
        return chinese() ? L"点" : L"Dot";
    case 5:
        return chinese() ? L"建筑标记" : L"Architectural tick";
    default:
        return name ? *name : CString();
    }
}

void CKdTable::InitDimStyleRecord(cadhost::DimStyleRecord& record, int precision, ObjectId templateStyle)
{
    using cadhost::DimVar;
    const auto* source = openInWorking<cadhost::DimStyleRecord>(templateStyle);
    struct Default
    {
        DimVar var;
        double value;
    };
    const Default defaults[] = {
        {DimVar::DIMDLI, 2.5},  {DimVar::DIMDEC, static_cast<double>(precision)},
        {DimVar::DIMADEC, 2},   {DimVar::DIMASZ, 2.5},
        {DimVar::DIMTXT, 2.5},  {DimVar::DIMEXE, 1.25},
        {DimVar::DIMEXO, 0.625}, {DimVar::DIMGAP, 0.8},
        {DimVar::DIMALTD, 3},   {DimVar::DIMTMOVE, 2},
        {DimVar::DIMTAD, 1},    {DimVar::DIMDSEP, static_cast<double>(L'.')},
        {DimVar::DIMTIH, 0},    {DimVar::DIMTOH, 0},
        {DimVar::DIMTIX, 1},    {DimVar::DIMTOFL, 0},
        {DimVar::DIMSOXD, 0},   {DimVar::DIMTOLJ, 1},
        {DimVar::DIMZIN, 8},    {DimVar::DIMAZIN, 2},
    };
    for (const auto& d : defaults)
        record.vars().set(d.var, source ? source->vars().get(d.var) : d.value);
}

int CKdTable::CreateNewDimStyle(Database* db, const CString& name, double linearFactor, ObjectId textStyle,
                                const CString& arrowName, int precision, ObjectId* out, double textHeight,
                                int arrowType, const CKdParamDimen* config)
{
    if (!db)
        return 0;
    ObjectId id = db->dimStyles().getAt(name);
    if (id.isNull()) {
        const CString templateName = config ? config->m_strTemplate : CString();
        const auto* templ =
            templateName.IsEmpty() ? nullptr : db->open<cadhost::DimStyleRecord>(db->dimStyles().getAt(templateName));
        auto record = templ ? std::make_unique<cadhost::DimStyleRecord>(*templ)
                            : std::make_unique<cadhost::DimStyleRecord>();
        record->setName(name);
        InitDimStyleRecord(*record, precision, ObjectId());
        auto& vars = record->vars();
        if (linearFactor > 0.0)
            vars.set(cadhost::DimVar::DIMLFAC, linearFactor);
        if (!textStyle.isNull())
            vars.textStyle = textStyle;
        if (textHeight > 0.0)
            vars.set(cadhost::DimVar::DIMTXT, textHeight);
        if (config && config->m_dArrowSize > 0.0)
            vars.set(cadhost::DimVar::DIMASZ, config->m_dArrowSize);
        const CString arrow = GetArrowName(arrowType, &arrowName);
        vars.arrowBlock = arrow;
        vars.leaderArrowBlock = arrow;
        id = db->addRecord(std::move(record));
    }
    return storeFound(out, id);
}

// --- blocks ---

ObjectId CKdTable::GetBlockId(Database* db, const CString& name)
{
    return db ? db->blocks().getAt(name) : ObjectId();
}

cadhost::BlockRecord* CKdTable::OpenBlockRecord(Database* db, const CString& name, int)
{
    return db ? db->open<cadhost::BlockRecord>(db->blocks().getAt(name)) : nullptr;
}

cadhost::BlockRecord* CKdTable::OpenBlockRecordById(ObjectId block, int)
{
    return openInWorking<cadhost::BlockRecord>(block);
}

CString CKdTable::GetBlockName(ObjectId block)
{
    const auto* record = openInWorking<cadhost::BlockRecord>(block);
    return record ? record->name() : CString();
}

int CKdTable::CreateNewBlock(Database* db, const CString& name, const CKmPoint3d& origin, const CString& comments,
                             ObjectId* out)
{
    if (!db)
        return 0;
    if (!db->blocks().has(name))
        db->addBlock(name, {origin.x, origin.y, origin.z}, comments);
    return storeFound(out, db->blocks().getAt(name));
}

int CKdTable::RenameBlock(Database* db, const CString& oldName, const CString& newName)
{
    const ObjectId id = GetBlockId(db, oldName);
    if (id.isNull())
        return 0;
    return db->renameRecord(id, newName) == cadhost::DbStatus::Ok ? 1 : 0;
}

int CKdTable::GetAnonymousBlockCount(Database* db)
{
    return db ? db->anonymousBlockCount() : 0;
}

std::filesystem::path CKdTable::DrawingFilePath(const CString& file)
{
    CString text = file;
    text.Replace(L'\\', L'/');
    std::filesystem::path path(text.ToUtf8());
    CString ext(path.extension().string());
    if (ext.CompareNoCase(L".dwg") == 0)
        path.replace_extension(".dxf");
    return path;
}

cadhost::DbStatus CKdTable::ReadDrawingFile(const CString& file, Database& side)
{
    const cadhost::DbStatus status = side.readDxfFile(DrawingFilePath(file));
    if (status != cadhost::DbStatus::Ok) {
        CString message;
        message.Format(L"打开文件失败（%d）\n文件路径：%s", static_cast<int>(status), file);
        Print(message);
    }
    return status;
}

int CKdTable::InsertBlock(Database* db, const CString& blockName, const CString& file, const CString& sourceName,
                          ObjectId* out)
{
    if (!db)
        return 0;
    Database side;
    if (ReadDrawingFile(file, side) != cadhost::DbStatus::Ok)
        return 0;
    cadhost::DbStatus status = cadhost::DbStatus::Ok;
    const ObjectId id = db->insertBlock(blockName, side, sourceName, &status);
    if (id.isNull()) {
        CString message;
        message.Format(L"插入图块“%s” 失败，错误码：%d\n", sourceName,
                       static_cast<int>(status == cadhost::DbStatus::Ok ? cadhost::DbStatus::NotFound : status));
        Print(message);
        return 0;
    }
    store(out, id);
    return 1;
}

int CKdTable::InsertFile(Database* db, const cadhost::Matrix3& transform, const CString& file)
{
    if (!db)
        return 0;
    Database side;
    if (ReadDrawingFile(file, side) != cadhost::DbStatus::Ok)
        return 0;
    const cadhost::DbStatus status = db->insertDatabase(side, transform);
    if (status != cadhost::DbStatus::Ok) {
        CString message;
        message.Format(L"插入图块失败（%d）", static_cast<int>(status));
        Print(message);
        return 0;
    }
    return 1;
}

ObjectId CKdTable::FindBlockIdByFile(Database* db, const CString& file, const CString& blockName)
{
    if (!db)
        return {};
    Database side;
    if (ReadDrawingFile(file, side) != cadhost::DbStatus::Ok)
        return {};
    const ObjectId sourceId = side.blocks().getAt(blockName);
    const auto* source = side.open<cadhost::BlockRecord>(sourceId);
    if (!source) {
        CString message;
        message.Format(L"文件（%s）中没有找到块（%s）\n", file, blockName);
        Print(message);
        return {};
    }
    ObjectId found;
    for (ObjectId id : db->recordIds(db->blocks())) {
        const auto* candidate = db->open<cadhost::BlockRecord>(id);
        if (!candidate || candidate->isAnonymous() != source->isAnonymous())
            continue;
        if (candidate->isAnonymous() && candidate->name().Left(2).CompareNoCase(L"*D") == 0)
            continue;
        if (IsSameBlockContent(*db, id, side, sourceId))
            found = id;
    }
    return found;
}

bool CKdTable::IsSameBlockContent(const Database& dbA, ObjectId blockA, const Database& dbB, ObjectId blockB)
{
    const std::vector<ObjectId> a = dbA.entityIds(blockA);
    const std::vector<ObjectId> b = dbB.entityIds(blockB);
    for (size_t i = 0;; ++i) {
        const bool doneA = i >= a.size();
        const bool doneB = i >= b.size();
        if (doneA || doneB)
            return doneA && doneB;
        const auto* ea = dbA.open<cadhost::Entity>(a[i]);
        const auto* eb = dbB.open<cadhost::Entity>(b[i]);
        if (!ea || !eb || ea->type() != eb->type())
            return false;
        const cadhost::Extents3 xa = ea->geomExtents(dbA);
        const cadhost::Extents3 xb = eb->geomExtents(dbB);
        if (xa.isValid() != xb.isValid())
            return false;
        if (xa.isValid() &&
            (!xa.minPoint().isEqualTo(xb.minPoint()) || !xa.maxPoint().isEqualTo(xb.maxPoint())))
            return false;
    }
}

int CKdTable::SetBlockAttribute(ObjectId reference, const CString& tag, const CString& value)
{
    Database* db = workingDb();
    auto* ref = openInWorking<cadhost::BlockReference>(reference);
    if (!ref)
        return 0;
    const ObjectId blockId = ref->blockId();
    if (!db->open<cadhost::BlockRecord>(blockId) || !db->hasAttributeDefinitions(blockId))
        return 0;
    const cadhost::Matrix3 transform = ref->blockTransform(*db);
    for (ObjectId id : db->entityIds(blockId)) {
        const auto* def = db->open<cadhost::AttributeDefinition>(id);
        if (!def)
            continue;
        // An attribute of this tag already on the reference is updated rather than
        // added again, so repeated calls keep one attribute per definition.
        cadhost::AttributeEntity* existing = nullptr;
        ref = db->open<cadhost::BlockReference>(reference);
        for (ObjectId attId : ref->attributeIds()) {
            auto* att = db->open<cadhost::AttributeEntity>(attId);
            if (att && att->tag() == def->tag()) {
                existing = att;
                break;
            }
        }
        if (existing) {
            if (def->tag() == tag)
                existing->setTextString(value);
            continue;
        }
        auto att = std::make_unique<cadhost::AttributeEntity>();
        att->setAttributeFromBlock(*def, transform);
        att->setTag(def->tag());
        att->setTextString(def->tag() == tag ? value : def->textString());
        att->setFieldLength(def->fieldLength());
        db->appendAttribute(reference, std::move(att));
    }
    return 1;
}

int CKdTable::EraseAllRef(ObjectId block)
{
    Database* db = workingDb();
    if (!openInWorking<cadhost::BlockRecord>(block))
        return 0;
    for (ObjectId id : db->blockReferenceIds(block, true))
        db->erase(id);
    return 1;
}

int CKdTable::CreateNewXRef(Database* db, const CString& blockName, const CString& path, cadhost::Point3 position,
                            cadhost::Point3 scale, double rotation, ObjectId& reference)
{
    if (!db)
        return 0;
    cadhost::DbStatus status = cadhost::DbStatus::Ok;
    const ObjectId block = db->attachXref(blockName, DrawingFilePath(path), &status);
    if (block.isNull() || status != cadhost::DbStatus::Ok) {
        CString message;
        if (status == cadhost::DbStatus::DuplicateName)
            message.Format(L"附着外部参照“%s”失败：该名称已用于另一个图形\n文件路径：%s\n", blockName, path);
        else
            message.Format(L"附着外部参照“%s”失败（%s）\n文件路径：%s\n", blockName, cadhost::statusText(status), path);
        Print(message);
        return 0;
    }
    auto ref = std::make_unique<cadhost::BlockReference>(block, position);
    ref->setScaleFactors(scale);
    ref->setRotation(rotation);
    const ObjectId id = db->appendEntity(db->currentSpaceId(), std::move(ref));
    if (id.isNull())
        return 0;
    reference = id;
    return 1;
}

// --- groups ---

ObjectId CKdTable::GetGroupId(Database* db, const CString& name)
{
    return db ? db->groupId(name) : ObjectId();
}

cadhost::Group* CKdTable::OpenGroupByName(Database* db, const CString& name, int)
{
    return db ? db->open<cadhost::Group>(db->groupId(name)) : nullptr;
}

cadhost::Group* CKdTable::OpenGroupById(ObjectId group, int)
{
    return openInWorking<cadhost::Group>(group);
}

CString CKdTable::GetGroupName(ObjectId group)
{
    const auto* g = OpenGroupById(group, 0);
    return g ? g->name() : CString();
}

int CKdTable::CreateNewGroup(Database* db, const CString& name, ObjectId* out)
{
    if (!db)
        return 0;
    ObjectId id = db->groupId(name);
    if (id.isNull())
        id = db->addGroup(name);
    if (id.isNull())
        return 0;
    store(out, id);
    return 1;
}

int CKdTable::AppentEntToGroup(ObjectId group, ObjectId entity)
{
    auto* g = OpenGroupById(group, 1);
    if (!g)
        return 0;
    g->append(entity);
    return 1;
}

int CKdTable::AppentEntToGroup(ObjectId group, const std::vector<ObjectId>& entities)
{
    auto* g = OpenGroupById(group, 1);
    if (!g)
        return 0;
    g->append(entities);
    return 1;
}
