#include "KdParamPreset.h"

#include "CKdParamDocument.h"

KDPARAM_BEGIN_NAMESPACE

CKoEnum::XmlError WriteParamPreset(const CString& path)
{
    CKdParamDocument preset;
    preset.InitParamOnKDRF();
    preset.m_FileHeader.m_strName = kParamPresetTitle;
    return preset.SaveFile(path);
}

KDPARAM_END_NAMESPACE
