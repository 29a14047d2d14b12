#pragma once
// The whole drawing configuration: 20 layers, 5 text styles and one record
// of every other group, a file header, the built-in preset, and the XML
// configuration file (root "配置数据" holding "文件头" and "配置块").
// Layers and text styles are addressed by index: index k has the role of
// row k of the presets, whatever name a file gives it.
#include "CKdParamArrow.h"
#include "CKdParamBreak.h"
#include "CKdParamDimen.h"
#include "CKdParamFileHeader.h"
#include "CKdParamHeight.h"
#include "CKdParamLayer.h"
#include "CKdParamLeader.h"
#include "CKdParamNote.h"
#include "CKdParamOperator.h"
#include "CKdParamRebar.h"
#include "CKdParamSection.h"
#include "CKdParamSlope.h"
#include "CKdParamSteel.h"
#include "CKdParamTableBase.h"
#include "CKdParamTableSteel.h"
#include "CKdParamTableTotal.h"
#include "CKdParamText.h"
#include "CKdParamTextstyle.h"
#include "CKdParamTitle.h"
#include "CKdSteelCode.h"
#include "CString.h"
#include "KdParamBuild.h"
#if KDPARAM_BUILD == KDPARAM_BUILD_DRAWCONFIG
#include "CKbPuParamTables.h"
#endif

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamDocument : public CKdParamOperator
{
public:
    static constexpr int kLayerCount = 20;
    static constexpr int kTextstyleCount = 5;

    CKdParamDocument() = default;
    CKdParamDocument(const CKdParamDocument&) = default;
    CKdParamDocument& operator=(const CKdParamDocument&) = default;
    ~CKdParamDocument() override = default;
    bool operator==(const CKdParamDocument&) const = default;

    // Built-in presets: names and colours of the 20 layers (three line
    // types), names and heights of the 5 text styles; InitParamOnKDRF also
    // resets every group but the file header (the editor's build) or every
    // group but the dimension style and the file header (the others).
    void InitParamLayerOnKDRF();
    void InitParamTextstyleOnKDRF();
    void InitParamOnKDRF();

    // Replaces the configuration by the file's content. Returns
    //   XmlNoError      read completely;
    //   XmlFileError    the file cannot be opened or is not well-formed XML;
    //   XmlRootMissing  no root "配置数据" or no "文件头" under it;
    //   XmlIdDiffers    the header's "标识" differs from this document's;
    //   XmlVersionError the header's or "配置块"'s "版本" is absent, unusable
    //                   or newer than this program reads ("配置块" missing too);
    //   XmlGroupMissing a group element is missing.
    // The file is read into a copy. On XmlFileError, XmlRootMissing,
    // XmlIdDiffers and a header's XmlVersionError this document is
    // unchanged; when the header was accepted it is kept, and on
    // XmlGroupMissing the layer preset and the groups before the missing
    // element are kept too (the groups after it keep their values).
    // The process keeps what a file gave: a file unchanged since (the same
    // modification time and size) read onto an equal document is not parsed
    // again.
    CKoEnum::XmlError ReadFile(const CString& path);
    // Writes the configuration (layout 3; the editor's build adds the steel
    // box girder's plate tables as the last groups of that layout and also
    // reads layout 4, which has the same groups). XmlFileError when the file cannot
    // be written; an existing file is then left as it was.
    CKoEnum::XmlError SaveFile(const CString& path) const;
    // A short Chinese explanation of a ReadFile or SaveFile result.
    static CString GetErrorText(CKoEnum::XmlError error);

    // Appends the editor tree: one top-level group per configuration group.
    void GetParamItem(CKdParamItem* root) const;

    // No effect on the document: they do not reach the groups.
    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;

    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;
    CKoEnum::XmlError Store_V02(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V02(CKoXmlArchive& ar) override;
    CKoEnum::XmlError Store_V03(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V03(CKoXmlArchive& ar) override;
    CKoEnum::XmlError Store_V04(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V04(CKoXmlArchive& ar) override;

    CKdSteelCode m_SteelCode;
    CKdParamLayer m_Layer[kLayerCount];
    CKdParamTextstyle m_Textstyle[kTextstyleCount];
    CKdParamText m_Text;
    CKdParamTitle m_Title;
    CKdParamDimen m_Dimen;
    CKdParamNote m_Note;
    CKdParamLeader m_Leader;
    CKdParamBreak m_Break;
    CKdParamSlope m_Slope;
    CKdParamRebar m_Rebar;
    CKdParamSection m_Section;
    CKdParamArrow m_Arrow;
    CKdParamHeight m_Height;
    CKdParamSteel m_Steel;
    CKdParamTableBase m_TableBase;
    CKdParamTableSteel m_TableSteel;
    CKdParamTableTotal m_TableTotal;
#if KDPARAM_BUILD == KDPARAM_BUILD_DRAWCONFIG
    CKbPuParamSegTable m_PuSegTable;
    CKbPuParamTotalTable m_PuTotalTable;
    CKbPuParamForTable m_PuForTable;
    CKbPuParamThickTable m_PuThickTable;
    CKbPuParamBotManTable m_PuBotManTable;
    CKbPuParamBotManTotalTable m_PuBotManTotalTable;
    CKbPuParamDiapThickTable m_PuDiapThickTable;
#endif
    CKdParamFileHeader m_FileHeader;

private:
    int GetLastVersion() const override { return 3; }
    int GetLastLoadVersion() const override { return KdParamBuild::kDrawConfig ? 4 : 3; }
    CKoEnum::XmlError StoreLayout(CKoXmlArchive& ar, int version) const;
    CKoEnum::XmlError LoadLayout(CKoXmlArchive& ar, int version);
    // ReadFile without the process's record of files read.
    CKoEnum::XmlError ParseFile(const CString& path);
};

KDPARAM_END_NAMESPACE
