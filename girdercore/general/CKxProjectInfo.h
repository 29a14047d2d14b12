#pragma once
// Names of a project: project, bridge and remarks. Not scaled, no
// messages, no text form of its own.
#include "CKxDataOperator.h"

class CKxProjectInfo : public CKxDataOperator
{
public:
    CKxProjectInfo() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxProjectInfo& src) { *this = src; }

    CString m_strProjectName = L"Halvern高速公路";                  // 项目名称
    CString m_strBridgeName = L"Halvern特大桥";                     // 桥梁名称
    CString m_strRemark = L"Brenmor大跨度变截面箱梁绘图系统测试数据"; // 备注信息

protected:
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
