#pragma once
// One CAD layer of the drawings: name, colour index, linetype and the file the
// linetype is loaded from.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamLayer : public CKdParamOperator
{
public:
    CKdParamLayer() = default;
    CKdParamLayer(const CKdParamLayer&) = default;
    CKdParamLayer& operator=(const CKdParamLayer&) = default;
    ~CKdParamLayer() override = default;
    bool operator==(const CKdParamLayer&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamLayer& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;
    // 1 when the layer is configured (its name has more than one character).
    int LayerExit() const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    CString m_strName; // 图层名称: layer name; configured when longer than one character
    int m_nColor = 1; // 图层颜色: colour index of the CAD host (1 red ... 7 white)
    CString m_strLineType = L"continuous"; // 图层线形: linetype name
    CString m_strLineFile = L"acadiso.lin"; // 线形文件: file the linetype is loaded from

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamLayer::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"图层名称", .description = L"图层的名称", .range = L"[1,20]"},
      group.m_strName);
    f(KdParamField{.element = L"图层颜色", .description = L"图层的颜色",
                   .range = L"随层|红|黄|绿|青|蓝|洋红|白|颜色8|颜色9|颜色10|颜色11|颜色12|颜色13|颜色14|颜色15|颜色16|颜色17|颜色18|颜色19|颜色20"},
      group.m_nColor);
    f(KdParamField{.element = L"图层线形", .description = L"图层的线形",
                   .range = L"continuous|center|dashed|${*}"},
      group.m_strLineType);
    f(KdParamField{.element = L"线形文件", .description = L"线形所在的文件",
                   .range = L"acad.lin|acadiso.lin"},
      group.m_strLineFile);
}

KDPARAM_END_NAMESPACE
