#pragma once
// The installation's preset drawing configuration: the built-in values of
// this build, written as the configuration file "缺省.xml" that a fresh
// installation ships and that a new configuration starts from.
#include "CKoEnum.h"
#include "KdParamBuild.h"

class CString;

KDPARAM_BEGIN_NAMESPACE

// The configuration name the preset is shipped under (the file name without
// ".xml"), and the name its file header carries.
inline constexpr const wchar_t* kParamPresetStyle = L"缺省";
inline constexpr const wchar_t* kParamPresetTitle = L"箱梁标准配置";

// Writes the preset to path; the result of CKdParamDocument::SaveFile.
CKoEnum::XmlError WriteParamPreset(const CString& path);

KDPARAM_END_NAMESPACE
