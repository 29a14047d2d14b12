#pragma once
// How a project is drawn: the drawing style (the name of a drawing
// configuration in the configuration folder), the title-block drawing and
// whether entities are grouped. Nothing to scale, no messages.
#include "CKxDataOperator.h"

class CKxDrawControl : public CKxDataOperator
{
public:
    CKxDrawControl() = default;

    void ParamInit();
    // Keeps the drawing style at "缺省".
    void ParamClear();
    void ParamCopy(const CKxDrawControl& src) { *this = src; }

    CString m_strDrawStyle = L"缺省"; // 绘图样式: configuration file name without extension
    int m_iFramePathMode = 1;          // 保存方式: 0 absolute path, 1 relative to the project file's folder
    CString m_strFrameFile;            // 图框文件; empty: the system's default title block
    int m_iGroup = 1;                  // 1 group related entities (开启编组功能), 0 not

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
