#include "CKdParamDocument.h"

#include "CKdParamItem.h"
#include "CKoXmlArchive.h"
#include "FileStamp.h"
#include "KdParamBuild.h"
#include "KdParamPrint.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace
{
struct GroupSlot
{
    const wchar_t* element;
    CKdParamOperator* group;
};

// The group elements inside "配置块" after the layers and text styles, in
// the writing order of each layout version. Only the loader, which holds a
// non-const document, writes through the slots.
std::vector<GroupSlot> GroupsOfVersion(const CKdParamDocument& doc, int version)
{
    auto& d = const_cast<CKdParamDocument&>(doc);
    std::vector<GroupSlot> slots;
    if (version >= 2)
        slots.push_back({L"钢筋符号", &d.m_SteelCode});
    slots.push_back({L"正文文本", &d.m_Text});
    slots.push_back({L"标题信息", &d.m_Title});
    slots.push_back({L"附注信息", &d.m_Note});
    if (version >= 3)
        slots.push_back({L"标注样式", &d.m_Dimen});
    slots.push_back({L"引线标注", &d.m_Leader});
    slots.push_back({L"折断线注", &d.m_Break});
    slots.push_back({L"横坡符号", &d.m_Slope});
    slots.push_back({L"钢筋表现", &d.m_Rebar});
    slots.push_back({L"剖面符号", &d.m_Section});
    slots.push_back({L"空心箭头", &d.m_Arrow});
    slots.push_back({L"高程符号", &d.m_Height});
    slots.push_back({L"大样信息", &d.m_Steel});
    slots.push_back({L"表格信息", &d.m_TableBase});
    slots.push_back({L"钢筋明细", &d.m_TableSteel});
    slots.push_back({L"钢筋数量", &d.m_TableTotal});
#if KDPARAM_BUILD == KDPARAM_BUILD_DRAWCONFIG
    if (version >= 3)
    {
        slots.push_back({L"钢箱-钢板明细", &d.m_PuSegTable});
        slots.push_back({L"钢箱-钢板汇总", &d.m_PuTotalTable});
        slots.push_back({L"钢箱-加劲肋间距", &d.m_PuForTable});
        slots.push_back({L"钢箱-梁段板厚", &d.m_PuThickTable});
        slots.push_back({L"钢箱-人洞明细", &d.m_PuBotManTable});
        slots.push_back({L"钢箱-人洞汇总", &d.m_PuBotManTotalTable});
        slots.push_back({L"钢箱-隔板板厚", &d.m_PuDiapThickTable});
    }
#endif
    return slots;
}

CString NumberedName(const wchar_t* stem, int number)
{
    CString name;
    name.Format(L"%s%d", stem, number);
    return name;
}

// Paths written on Windows may hold backslashes.
CString LocalPath(const CString& path)
{
    CString local = path;
    local.Replace(L'\\', L'/');
    return local;
}

// Stores `count` numbered objects ("图层1" ...) under the current node.
template <class Group>
void StoreNumbered(CKoXmlArchive& ar, const wchar_t* stem, const Group* groups, int count)
{
    for (int k = 0; k < count; ++k)
    {
        ar.MoveCurToChildNode(NumberedName(stem, k + 1));
        groups[k].Store(ar);
        ar.MoveCurToParentNode();
    }
}

// Loads the numbered objects that the count element announces, at most
// `capacity`, each looked up by its name: a missing one keeps its values.
// A missing count reads none.
template <class Group>
void LoadNumbered(CKoXmlArchive& ar, const wchar_t* countElement, const wchar_t* stem, Group* groups,
                  int capacity)
{
    int count = 0;
    ar.Load(countElement, count);
    count = std::clamp(count, 0, capacity);
    for (int k = 0; k < count; ++k)
    {
        if (ar.MoveCurToChildLoadNode(NumberedName(stem, k + 1)))
        {
            groups[k].Load(ar);
            ar.MoveCurToParentNode();
        }
    }
}
}

// The document's own maintenance hooks leave the groups alone: the presets
// and the groups' own hooks do that work.
void CKdParamDocument::ParamInit() {}
void CKdParamDocument::ParamScale(double) {}
void CKdParamDocument::ParamFree() {}

void CKdParamDocument::InitParamLayerOnKDRF()
{
    struct Preset
    {
        const wchar_t* name;
        int color;
        const wchar_t* lineType; // null: unchanged
    };
    static const Preset presets[kLayerCount] = {
        {L"KW-图框", 5, nullptr},
        {L"KW-中心", 6, KdParamBuild::kGlCanvas ? L"DOT" : L"CENTER"},
        {L"KW-标注", 2, nullptr},
        {L"KW-文本", 7, nullptr},
        {L"KW-结构", 3, nullptr},
        {L"KW-虚线", 6, L"DASHED"},
        {L"KW-轮廓", 7, nullptr},
        {L"KW-内廓", 6, L"DASHED"},
        {L"KW-钢筋", 1, nullptr},
        {L"KW-预筋", 1, nullptr},
        {L"KW-锚具", 1, nullptr},
        {L"KW-辅助", 7, nullptr},
        {L"KW-表格", 1, nullptr},
        {L"KW-遮掩", 7, nullptr},
        {L"KW-附注", 7, nullptr},
        {L"KW-信息", 7, nullptr},
        {L"KW-地质", 252, nullptr},
        {L"KW-倒角", 7, nullptr},
        {L"KW-隐藏", 7, nullptr},
        {L"KW-粗线", 5, nullptr},
    };
    for (int k = 0; k < kLayerCount; ++k)
    {
        m_Layer[k].m_strName = presets[k].name;
        m_Layer[k].m_nColor = presets[k].color;
        if (presets[k].lineType)
            m_Layer[k].m_strLineType = presets[k].lineType;
    }
}

void CKdParamDocument::InitParamTextstyleOnKDRF()
{
    static const wchar_t* const names[kTextstyleCount] = {L"KW-图名", L"KW-标题", L"KW-标注", L"KW-附注", L"KW-正文"};
    static const double heights[kTextstyleCount] = {5.0, 5.0, 2.5, 4.0, 3.0};
    for (int k = 0; k < kTextstyleCount; ++k)
    {
        m_Textstyle[k].m_strName = names[k];
        m_Textstyle[k].m_dHeight = heights[k];
    }
    m_Textstyle[3].m_dWidthFactor = 0.75;
}

void CKdParamDocument::InitParamOnKDRF()
{
    m_SteelCode.ParamInit();
    InitParamLayerOnKDRF();
    InitParamTextstyleOnKDRF();
    m_Text.ParamInit();
    m_Title.ParamInit();
    m_Note.ParamInit();
    if (KdParamBuild::kDrawConfig)
        m_Dimen.ParamInit();
    m_Leader.ParamInit();
    m_Break.ParamInit();
    m_Slope.ParamInit();
    m_Rebar.ParamInit();
    m_Section.ParamInit();
    m_Arrow.ParamInit();
    m_Height.ParamInit();
    m_Steel.ParamInit();
    m_TableBase.ParamInit();
    m_TableSteel.ParamInit();
    m_TableTotal.ParamInit();
#if KDPARAM_BUILD == KDPARAM_BUILD_DRAWCONFIG
    m_PuSegTable.ParamInit();
    m_PuTotalTable.ParamInit();
    m_PuForTable.ParamInit();
    m_PuThickTable.ParamInit();
    m_PuBotManTable.ParamInit();
    m_PuBotManTotalTable.ParamInit();
    m_PuDiapThickTable.ParamInit();
#endif
}

namespace
{
// A configuration file as it was when read, with what reading it gave.
// Records are kept by pointer: a document is costly to copy.
struct ReadRecord
{
    ReadRecord(std::filesystem::path file, const FileStamp& stamp, const CKdParamDocument& before)
        : file(std::move(file)), stamp(stamp), before(before), after(before)
    {
    }
    std::filesystem::path file;
    FileStamp stamp;
    CKdParamDocument before, after;
    CKoEnum::XmlError result = CKoEnum::XmlNoError;
};

// The files read last, the latest first; a few configurations at most.
constexpr size_t kReadRecords = 4;

std::mutex& ReadRecordsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::deque<std::unique_ptr<ReadRecord>>& ReadRecords()
{
    static std::deque<std::unique_ptr<ReadRecord>> records;
    return records;
}

} // namespace

CKoEnum::XmlError CKdParamDocument::ReadFile(const CString& path)
{
    if (KdParamBuild::kGlCanvas)
        return CKoEnum::XmlNoError; // the preview build uses its built-in configuration

    // Stamped before it is read: a file changed while being read is read again next time.
    const std::filesystem::path file(LocalPath(path).ToUtf8());
    const std::optional<FileStamp> stamp = StampOf(file);
    const bool stamped = stamp.has_value();
    if (stamped)
    {
        const std::lock_guard<std::mutex> lock(ReadRecordsMutex());
        for (const std::unique_ptr<ReadRecord>& r : ReadRecords())
            if (r->file == file && r->stamp == *stamp && r->before == *this)
            {
                *this = r->after;
                return r->result;
            }
    }
    std::unique_ptr<ReadRecord> record;
    if (stamped)
        record = std::make_unique<ReadRecord>(file, *stamp, *this);
    const CKoEnum::XmlError result = ParseFile(path);
    if (record)
    {
        record->after = *this;
        record->result = result;
        const std::lock_guard<std::mutex> lock(ReadRecordsMutex());
        std::deque<std::unique_ptr<ReadRecord>>& records = ReadRecords();
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const std::unique_ptr<ReadRecord>& r) {
                                         return r->file == file && r->before == record->before;
                                     }),
                      records.end());
        records.push_front(std::move(record));
        if (records.size() > kReadRecords)
            records.pop_back();
    }
    return result;
}

CKoEnum::XmlError CKdParamDocument::ParseFile(const CString& path)
{
    CKoXmlArchive ar;
    if (ar.Prepare(LocalPath(path), CKoXmlArchive::load) != CKoEnum::XmlNoError)
        return CKoEnum::XmlFileError;
    if (!ar.SetCurrentNode(L"配置数据") || !ar.MoveCurToChildLoadNode(L"文件头"))
        return CKoEnum::XmlRootMissing;

    CKdParamFileHeader header;
    const CKoEnum::XmlError headerResult = header.Load(ar);
    if (headerResult != CKoEnum::XmlNoError)
        return headerResult;
    if (header.m_nId != m_FileHeader.m_nId)
        return CKoEnum::XmlIdDiffers;
    if (header.m_nVersion > m_FileHeader.m_nVersion)
        return CKoEnum::XmlVersionError;

    // From here on the file is the user's configuration: its header is kept
    // whatever follows, and a file of an older layout that lacks a later
    // group keeps the groups read before it (the rest keep their values
    // here) rather than losing all of the user's settings. Elements absent
    // from the file keep the values they have here.
    CKdParamDocument read(*this);
    read.m_FileHeader = header;
    if (!ar.MoveCurToSiblingNode(L"配置块"))
    {
        m_FileHeader = header;
        return CKoEnum::XmlVersionError;
    }
    const CKoEnum::XmlError result = read.Load(ar);
    if (result == CKoEnum::XmlNoError || result == CKoEnum::XmlGroupMissing)
        *this = read;
    else
        m_FileHeader = header;
    return result;
}

CKoEnum::XmlError CKdParamDocument::SaveFile(const CString& path) const
{
    if (KdParamBuild::kGlCanvas)
        return CKoEnum::XmlNoError;

    CKoXmlArchive ar;
    if (ar.Prepare(LocalPath(path), CKoXmlArchive::store) != CKoEnum::XmlNoError)
        return CKoEnum::XmlFileError;
    ar.SetCurrentNode(L"配置数据");
    ar.MoveCurToChildNode(L"文件头");
    m_FileHeader.Store(ar);
    ar.MoveCurToSiblingNode(L"配置块");
    const CKoEnum::XmlError result = Store(ar);
    if (!ar.Finish())
        return CKoEnum::XmlFileError;
    return result;
}

CString CKdParamDocument::GetErrorText(CKoEnum::XmlError error)
{
    switch (error)
    {
    case CKoEnum::XmlNoError: return L"配置文件读写成功";
    case CKoEnum::XmlFileError: return L"配置文件无法打开、无法写入或不是有效的XML文件";
    case CKoEnum::XmlRootMissing: return L"配置文件格式错误：没有找到配置数据或文件头";
    case CKoEnum::XmlIdDiffers: return L"配置文件的标识与本程序不符";
    case CKoEnum::XmlVersionError: return L"配置文件的版本无效或由更新的程序写入";
    case CKoEnum::XmlGroupMissing: return L"配置文件不完整：缺少配置项";
    }
    return L"配置文件读写错误";
}

CKoEnum::XmlError CKdParamDocument::StoreLayout(CKoXmlArchive& ar, int version) const
{
    ar.MoveCurToChildNode(L"图层信息");
    ar.Store(L"图层个数", kLayerCount);
    StoreNumbered(ar, L"图层", m_Layer, kLayerCount);
    ar.MoveCurToParentNode();

    ar.MoveCurToChildNode(L"文本信息");
    ar.Store(L"文本个数", kTextstyleCount);
    StoreNumbered(ar, L"文本", m_Textstyle, kTextstyleCount);
    ar.MoveCurToParentNode();

    for (const GroupSlot& slot : GroupsOfVersion(*this, version))
    {
        ar.MoveCurToChildNode(slot.element);
        slot.group->Store(ar);
        ar.MoveCurToParentNode();
    }
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamDocument::LoadLayout(CKoXmlArchive& ar, int version)
{
    InitParamLayerOnKDRF();

    // Only the layout-2 reader names the missing element on the command line.
    auto missing = [version](const wchar_t* element) {
        if (version == 2)
            KdParamPrint(CString(L"配置错误：没有找到") + element);
        return CKoEnum::XmlGroupMissing;
    };

    if (!ar.MoveCurToChildLoadNode(L"图层信息"))
        return missing(L"图层信息");
    LoadNumbered(ar, L"图层个数", L"图层", m_Layer, kLayerCount);
    ar.MoveCurToParentNode();

    if (!ar.MoveCurToChildLoadNode(L"文本信息"))
        return missing(L"文本信息");
    LoadNumbered(ar, L"文本个数", L"文本", m_Textstyle, kTextstyleCount);
    ar.MoveCurToParentNode();

    for (const GroupSlot& slot : GroupsOfVersion(*this, version))
    {
        if (!ar.MoveCurToChildLoadNode(slot.element))
            return missing(slot.element);
        slot.group->Load(ar);
        ar.MoveCurToParentNode();
    }
    return CKoEnum::XmlNoError;
}

CKoEnum::XmlError CKdParamDocument::Store_V01(CKoXmlArchive& ar) const { return StoreLayout(ar, 1); }
CKoEnum::XmlError CKdParamDocument::Load_V01(CKoXmlArchive& ar) { return LoadLayout(ar, 1); }
CKoEnum::XmlError CKdParamDocument::Store_V02(CKoXmlArchive& ar) const { return StoreLayout(ar, 2); }
CKoEnum::XmlError CKdParamDocument::Load_V02(CKoXmlArchive& ar) { return LoadLayout(ar, 2); }
CKoEnum::XmlError CKdParamDocument::Store_V03(CKoXmlArchive& ar) const { return StoreLayout(ar, 3); }
CKoEnum::XmlError CKdParamDocument::Load_V03(CKoXmlArchive& ar) { return LoadLayout(ar, 3); }
// Layout 4 holds the groups of layout 3 (only the editor's build reads it).
CKoEnum::XmlError CKdParamDocument::Store_V04(CKoXmlArchive& ar) const { return StoreLayout(ar, 3); }
CKoEnum::XmlError CKdParamDocument::Load_V04(CKoXmlArchive& ar) { return LoadLayout(ar, 4); }

void CKdParamDocument::GetParamItem(CKdParamItem* root) const
{
    m_SteelCode.GetParamItem(root->AddGroup(L"钢筋符号", L"", 0));

    static const wchar_t* const layerRoles[kLayerCount] = {
        L"图框层", L"中心层", L"标注层", L"文本层", L"结构层", L"虚线层", L"轮廓层",
        L"内廓层", L"钢筋层", L"预筋层", L"锚具层", L"辅助层", L"表格层", L"遮掩层",
        L"附注层", L"信息层", L"地质层", L"倒角层", L"隐藏层", L"粗线层"};
    CKdParamItem* layers = root->AddGroup(L"图层信息", L"文档初始化环境时图层设置", 0);
    for (int k = 0; k < kLayerCount; ++k)
        m_Layer[k].GetParamItem(layers->AddGroup(layerRoles[k], L"", 0));

    static const wchar_t* const styleRoles[kTextstyleCount] = {L"图名", L"标题", L"标注", L"附注", L"正文"};
    CKdParamItem* styles = root->AddGroup(L"文本样式", L"文档初始化环境时文本样式设置", 0);
    for (int k = 0; k < kTextstyleCount; ++k)
        m_Textstyle[k].GetParamItem(styles->AddGroup(styleRoles[k], L"", 0));

    m_Text.GetParamItem(root->AddGroup(L"正文文本", L"", 0));
    m_Title.GetParamItem(root->AddGroup(L"标题信息", L"", 0));
    m_Note.GetParamItem(root->AddGroup(L"附注信息", L"", 0));
    if (KdParamBuild::kDrawConfig)
        m_Dimen.GetParamItem(root->AddGroup(L"标注样式", L"", 0));
    m_Leader.GetParamItem(root->AddGroup(L"引线标注", L"", 0));
    m_Break.GetParamItem(root->AddGroup(L"折断线", L"", 0));
    m_Slope.GetParamItem(root->AddGroup(L"横坡符号", L"", 0));
    m_Rebar.GetParamItem(root->AddGroup(L"钢筋表现", L"", 0));
    m_Section.GetParamItem(root->AddGroup(L"剖面符号", L"", 0));
    m_Arrow.GetParamItem(root->AddGroup(L"空心箭头", L"", 0));
    m_Height.GetParamItem(root->AddGroup(L"高程符号", L"", 0));
    m_Steel.GetParamItem(root->AddGroup(L"大样标注", L"大样信息标注信息", 0));
    m_TableBase.GetParamItem(root->AddGroup(L"表格设置", L"表格基本信息", 0));
    m_TableSteel.GetParamItem(root->AddGroup(L"钢筋明细", L"钢筋明细表信息", 0));
    m_TableTotal.GetParamItem(root->AddGroup(L"钢筋数量", L"钢筋数量表信息", 0));
#if KDPARAM_BUILD == KDPARAM_BUILD_DRAWCONFIG
    // Listed for completeness but kept out of the editor's group tree: the
    // plate tables change through the file only.
    m_PuSegTable.GetParamItem(root->AddGroup(L"钢板明细", L"钢板明细表信息", 1));
    m_PuTotalTable.GetParamItem(root->AddGroup(L"钢板汇总", L"钢板汇总表信息", 1));
    m_PuForTable.GetParamItem(root->AddGroup(L"加劲肋间距", L"加劲肋间距表信息", 1));
    m_PuThickTable.GetParamItem(root->AddGroup(L"主梁板厚", L"梁段钢板厚度表信息", 1));
    m_PuBotManTable.GetParamItem(root->AddGroup(L"人洞明细", L"底板人洞钢板明细表信息", 1));
    m_PuBotManTotalTable.GetParamItem(root->AddGroup(L"人洞汇总", L"底板人洞钢板汇总表信息", 1));
    m_PuDiapThickTable.GetParamItem(root->AddGroup(L"隔板板厚", L"横隔板处钢板厚度表信息", 1));
#endif
}
