#include "CKdDocument.h"

#include "KdDrawBackEnd.h"
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgSketchWnd.h"
#else
#include "CKdGetInput.h"
#endif

#include "CKmPoint3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

KDDOCUMENT_BEGIN_NAMESPACE

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
int CKdDocument::m_iGroupIndex = 3000;
#endif

namespace {

const wchar_t* const kArrowBlock = L"KW-Arrow";
const wchar_t* const kDoubleArrowBlock = L"KW-DArrow";
const wchar_t* const kArrowComment = L"Vantrel定义箭头";

// Layer that is never plotted (hidden helpers of the drawings).
constexpr int kHiddenLayer = 18;

// Line-type scale of a set-up drawing: the configured line types are drawn at
// sheet size in millimetres.
constexpr double kDocumentLtScale = 0.1;

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
// A block holding one filled triangle drawn in the block's colour.
int MakeArrowBlock(const CKdDraw& draw, const wchar_t* name, const CKmPoint3d& a, const CKmPoint3d& b,
                   const CKmPoint3d& c)
{
    if (draw.GetBlockId(name).IsExit())
        return 1;
    CKdObjectId block;
    if (!draw.CreateNewBlock(name, CKmPoint3d(0, 0, 0), kArrowComment, &block) || block.IsNull())
        return 0;
    CKdEntAppend append;
    append.m_iColorIndex = 0;
    append.m_idBlock = block;
    return draw.CreateEntSolid(a, b, c, static_cast<CKdObjectId*>(nullptr), &append);
}
#endif

// The built-in configuration, set up once: a copy costs a fraction of
// setting up its presets anew for every document.
const CKdParamDocument& BuiltInParams()
{
    static const CKdParamDocument params = [] {
        CKdParamDocument built;
        built.InitParamOnKDRF();
        return built;
    }();
    return params;
}

const wchar_t* UnitText(int unit)
{
    switch (unit)
    {
    case CKdEnum::UnitMM:
        return L"MM";
    case CKdEnum::UnitCM:
        return L"CM";
    case CKdEnum::UnitDM:
        return L"DM";
    default:
        return L"";
    }
}

} // namespace

CKdDocument::CKdDocument() : m_objParamDocument(BuiltInParams()) {}

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
CKdDocument::CKdDocument(CKgDatabase* database) : CKdDraw(database), m_objParamDocument(BuiltInParams()) {}

bool CKdDocument::DocumentConditionHasInit() const
{
    const CKgDatabase* db = Database();
    const CKdParamLayer& first = m_objParamDocument.m_Layer[0];
    return db && first.LayerExit() && db->LayerTable()->HasRecord(first.m_strName);
}

CKgEnum::ErrorStatus CKdDocument::AttachSketchWnd(CKgSketchWnd* window, bool useDatabase)
{
    m_pSketchWnd = window;
    if (!window)
        return CKgEnum::eInvalid;
    if (useDatabase)
        AttachDatabase(window->Database());
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKdDocument::AppendSketchDimension(CKgDimension* dimension) const
{
    std::unique_ptr<CKgDimension> owned(dimension);
    if (!owned)
        return CKgEnum::eNullArgument;
    if (m_pSketchWnd)
        return m_pSketchWnd->AppendDimension(owned.release(), nullptr, nullptr);
    CKgDatabase* db = Database();
    if (!db)
        return CKgEnum::eNullArgument;
    const auto status = static_cast<CKgEnum::ErrorStatus>(db->AppendEntity(owned.get(), nullptr));
    if (status == CKgEnum::eOk)
        owned.release(); // the database's now
    return status;
}

int CKdDocument::UninitDocumentCondition()
{
    CKgDatabase* db = Database();
    if (!db)
        return 0;
    db->RestoreTableCondition();
    return 1;
}
#endif

CKdDocument::~CKdDocument() = default;

std::unique_ptr<CKdDocument> CKdDocument::CreateObject()
{
    return std::make_unique<CKdDocument>();
}

// ---------- settings ----------

void CKdDocument::InitByDocument(const CKdDocument* other)
{
    if (!other)
        return;
    m_eUnit = other->m_eUnit;
    m_objParamDocument = other->m_objParamDocument;
    for (int i = 0; i < kViewCount; ++i)
        m_dViewScale[i] = other->m_dViewScale[i];
    for (int i = 0; i < kLayerCount; ++i)
        m_objLayerId[i] = other->m_objLayerId[i];
    for (int i = 0; i < kTextstyleCount; ++i)
        m_objTextstyleId[i] = other->m_objTextstyleId[i];
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    AttachDatabase(other->Database());
    m_pSketchWnd = other->m_pSketchWnd;
#else
    m_iArrowBlock = other->m_iArrowBlock;
    m_iMakeGroup = other->m_iMakeGroup;
    m_strConfigName = other->m_strConfigName;
#endif
}

CString CKdDocument::GetSteelGradeString(int grade) const
{
    const CKdSteelCode& code = m_objParamDocument.m_SteelCode;
    switch (grade)
    {
    case CKdEnum::SteelR235:
        return code.m_strR235;
    case CKdEnum::SteelHRB335:
        return code.m_strHRB335;
    case CKdEnum::SteelHRB400:
        return code.m_strHRB400;
    case CKdEnum::SteelKL400:
        return code.m_strKL400;
    default:
        return CString();
    }
}

// ---------- set-up ----------

int CKdDocument::InitDocumentCondition(int precision, CKdEnum::Unit unit)
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    if (!Database())
        return 0;
    if (DocumentConditionHasInit())
        UninitDocumentCondition();
    // A layer not appended leaves the drawing without it: a failure, not a
    // partial success.
    if (!InitDocumentLayer())
        return 0;
    InitDocumentTextstyle();
    return InitDocumentDimstyle(precision, unit);
#else
    ForgetReportedFrames();
    InitDocumentLayer();
    if (!InitDocumentTextstyle())
        return 0;
    if (!InitDocumentArrow())
        return 0;
    if (!InitDocumentDimstyle(precision, unit))
        return 0;
    SetDocumentLtScale(kDocumentLtScale);
    return 1;
#endif
}

CKoEnum::XmlError CKdDocument::LoadParamConfigByFile(const CString& path)
{
    const CKoEnum::XmlError result = m_objParamDocument.ReadFile(path);
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_CADLINK
    if (result != CKoEnum::XmlNoError)
    {
        CString message;
        message.Format(L"读取绘图配置文件“%s”出错：%s", path, CKdParamDocument::GetErrorText(result));
        CKdGetInput::Print2CmdLine(message, true);
    }
#endif
    return result;
}

int CKdDocument::InitDocumentLayer()
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    CKgDatabase* db = Database();
    if (!db)
        return 0;
    for (int i = 0; i < kLayerCount; ++i)
    {
        const CKdParamLayer& layer = m_objParamDocument.m_Layer[i];
        if (!layer.LayerExit())
            continue;
        const CKgObjectId lineType = db->LinetypeTable()->LoadLinetype(layer.m_strLineType);
        auto record = std::make_unique<CKgLayerRecord>(layer.m_strName, layer.m_nColor, 0, lineType);
        CKgObjectId id;
        if (db->AppendLayer(record.get(), &id) != CKgEnum::eOk)
            return 0;
        record.release(); // the table owns it now
        m_objLayerId[i] = id;
    }
    return 1;
#else
    // Most layers share a few line types: each line type and file is
    // loaded once, later layers take the id it gave.
    struct Loaded
    {
        const CString* type;
        const CString* file;
        CKdObjectId id;
    };
    std::vector<Loaded> loaded;
    for (int i = 0; i < kLayerCount; ++i)
    {
        const CKdParamLayer& layer = m_objParamDocument.m_Layer[i];
        if (!layer.LayerExit())
            continue;
        CKdObjectId lineType;
        const auto same = std::find_if(loaded.begin(), loaded.end(), [&](const Loaded& l) {
            return *l.type == layer.m_strLineType && *l.file == layer.m_strLineFile;
        });
        if (same != loaded.end())
            lineType = same->id;
        else if (LoadLineType(layer.m_strLineType, layer.m_strLineFile, &lineType) && !lineType.IsNull())
            loaded.push_back(Loaded{&layer.m_strLineType, &layer.m_strLineFile, lineType});
        CreateNewLayer(layer.m_strName, layer.m_nColor, lineType, &m_objLayerId[i]);
        if (i == kHiddenLayer)
            SetLayerPlotable(m_objLayerId[i], 0);
    }
    return 1;
#endif
}

int CKdDocument::InitDocumentTextstyle()
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    // The preview draws every text in the database's last font.
    CKgDatabase* db = Database();
    const int fonts = db ? db->FontTable()->GetRecordCount() : 0;
    if (fonts == 0)
        return 0;
    const CKgObjectId font = db->FontTable()->GetRecordIdAt(fonts - 1);
    for (int k = 0; k < kTextstyleCount; ++k)
    {
        if (m_objParamDocument.m_Textstyle[k].TextstyleExit())
            m_objTextstyleId[k] = font;
    }
    return 1;
#else
    for (int k = 0; k < kTextstyleCount; ++k)
    {
        const CKdParamTextstyle& style = m_objParamDocument.m_Textstyle[k];
        if (!style.TextstyleExit())
            continue;
        // Height 0: a variable-height style; the text operations give the height.
        const int trueType = style.TrueTypeFont();
        CreateNewTextStyle(style.m_strName, trueType, 0.0, style.m_dWidthFactor, &m_objTextstyleId[k]);
        if (trueType)
            SetTextStyleFont(m_objTextstyleId[k], style.m_strFont);
        else
            SetTextStyleFont(m_objTextstyleId[k], style.m_strFont, style.m_strBigFont);
    }
    return 1;
#endif
}

int CKdDocument::InitDocumentArrow()
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    // Preview dimensions draw their own terminators.
    return 1;
#else
    // Blocks made by an earlier command in the same drawing count as made:
    // the dimension styles and the line-type scale still follow.
    if (!MakeArrowBlock(*this, kArrowBlock, CKmPoint3d(0, 0, 0), CKmPoint3d(-0.8258, -0.1823, 0),
                        CKmPoint3d(-1, 0, 0)))
        return 0;
    return MakeArrowBlock(*this, kDoubleArrowBlock, CKmPoint3d(0, 0, 0), CKmPoint3d(-1, 0.1667, 0),
                          CKmPoint3d(-1, -0.1667, 0));
#endif
}

int CKdDocument::InitDocumentDimstyle(int precision, CKdEnum::Unit unit)
{
    int made = 1;
    for (double scale : m_dViewScale)
    {
        if (scale > 0.0 && !CreateDimstyleByScale(scale, precision, unit))
            made = 0;
    }
    if constexpr (KdDocumentBuild::kGlCanvas)
        return made;
    CreateDimstyleByScale(-1.0, precision, unit);
    return 1;
}

int CKdDocument::CreateDimstyleByScale(double scale, int precision, CKdEnum::Unit unit) const
{
    if (scale == 0.0)
        return 0;
    return CreateDimstyleNamed(GetDimstyleNameByScale(scale, unit), scale, precision);
}

int CKdDocument::CreateDimstyleNamed(const CString& name, double scale, int precision) const
{
    // An existing style of that name is kept, as the CAD host does.
    if (GetDimStyleId(name).IsExit())
        return 1;
    const CString arrow = m_iArrowBlock != 0 ? CString(kArrowBlock) : CString();
    // m_eUnit is the power of ten over millimetres of the written lengths.
    const double factor = std::fabs(scale) * std::pow(10.0, -m_eUnit);
    CKdParamDimen dimen = m_objParamDocument.m_Dimen;
    return CreateNewDimStyle(name, factor, m_objTextstyleId[CKdEnum::TextstyleDim], arrow, precision, nullptr,
                             dimen.m_dTextHeight, dimen.m_nArrowType, &dimen);
}

CString CKdDocument::GetDimstyleNameByScale(double scale, CKdEnum::Unit unit) const
{
    const double size = std::fabs(scale);
    if (size == 0.0)
        return CString();
    if (scale < 0.0 && !KdDocumentBuild::kGlCanvas)
        return L"KW-BK-000.0";
    // Views ask for the same scale again and again: the last name is kept.
    thread_local double lastScale = 0.0;
    thread_local CKdEnum::Unit lastUnit{};
    thread_local CString lastName;
    if (!lastName.IsEmpty() && scale == lastScale && unit == lastUnit)
        return lastName;
    // Zero-padded so every scale below 1000 gives a name of the same width.
    CString name;
    if (size < 10.0)
        name.Format(L"KW-%s-00%.1f", UnitText(unit), size);
    else if (size < 100.0)
        name.Format(L"KW-%s-0%.1f", UnitText(unit), size);
    else
        name.Format(L"KW-%s-%.1f", UnitText(unit), size);
    lastScale = scale;
    lastUnit = unit;
    lastName = name;
    return name;
}

// ---------- selection ----------

int CKdDocument::SetCurLayer(CKdEnum::Layer layer) const
{
    if (layer < 0 || layer >= kLayerCount)
        return 0;
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    if (!Database())
        return 0;
    Database()->SetCurLayerId(m_objLayerId[layer]);
    return 1;
#else
    return SetCurrentLayer(m_objLayerId[layer]);
#endif
}

int CKdDocument::SetCurTextStyle(CKdEnum::Textstyle style) const
{
    if (style < 0 || style >= kTextstyleCount)
        return 0;
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    if (!Database())
        return 0;
    Database()->SetCurTextStyleId(m_objTextstyleId[style]);
    return 1;
#else
    return SetCurrentTextStyle(m_objTextstyleId[style]);
#endif
}

int CKdDocument::SetCurDimstyle(double scale, bool create, int precision, CKdEnum::Unit unit) const
{
    const CString name = GetDimstyleNameByScale(scale, unit);
    // Looked up once where the style is there already, as CreateDimstyleNamed
    // would find it; looked up again only after making it.
    CKdObjectId id = GetDimStyleId(name);
    if (create && scale != 0.0 && !id.IsExit()) {
        CreateDimstyleNamed(name, scale, precision);
        id = GetDimStyleId(name);
    }
    // The signed scale: a negative one selects the spare style just made.
    return SetCurrentDimstyle(id);
}

// ---------- groups ----------

CString CKdDocument::GetDocumentRandGroupName()
{
    const int n = m_iGroupIndex++;
    CString prefix;
    prefix.Format(KdDocumentBuild::kGroupPrefix, n);
    return GetRandGroupName(prefix);
}

void CKdDocument::AutoCreateNewGroup(const CKdObjectIdArray& ids)
{
    const CString name = GetDocumentRandGroupName();
    // The preview drawing holds no groups.
    if constexpr (!KdDocumentBuild::kGlCanvas)
    {
        CKdObjectId group;
        CreateNewGroup(name, &group);
        AppentEntToGroup(group, ids);
    }
}

bool CKdDocument::GetMakeGroupSteel() const
{
    return GetMakeGroup();
}

bool CKdDocument::GetMakeGroupTable() const
{
    return GetMakeGroup();
}

bool CKdDocument::GetMakeGroup() const
{
    return m_iMakeGroup == 1;
}

KDDOCUMENT_END_NAMESPACE
