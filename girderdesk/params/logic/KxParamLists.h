#pragma once
// The parameter lists of the sketch items: each builder appends groups and
// rows to root that point straight at the fields of the objects it is given
// (metres unless a row says otherwise), and returns 0. Rules return nonzero
// when the row of that code is enabled.
#include "KxFieldRanges.h"

class CKxAuxiliarySteel;
class CKxBoxGriderSection;
class CKxCantaThickenSteel;
class CKxCheckHoleSteel;
class CKxChopSteel;
class CKxConcrete;
class CKxDiaphragmSteel;
class CKxGirderChannels;
class CKxGridParamItem;
class CKxLongitudinalSteel;
class CKxMidSpanDiaphragm;
class CKxProject;
class CKxSideSpanCast;
class CKxSteelCross;
class CKxSteelFabric;
class CKxSteelProtection;
class CKxStirrup;
class CKxSupportSteelNet;
class CKxTransverseSteel;
class CKxZeroBlock;

// Option lists shared by several lists.
namespace KxParamOptions
{
inline constexpr const wchar_t* kGrade = L"HPB300|HRB400|HRBF400|RRB400";
inline constexpr const wchar_t* kDiameter = L"6|8|10|12|14|16|18|20|22|25|28|32|36|40|50";
inline constexpr const wchar_t* kYesNo = L"否|是";
inline constexpr const wchar_t* kPresence = L"不存在|存在";
inline constexpr const wchar_t* kLap = L"搭接腹板钢筋|预留锚固长度";
inline constexpr const wchar_t* kRange = KxFieldRanges::kLength;
inline constexpr const wchar_t* kCoverRange = KxFieldRanges::kCover;
} // namespace KxParamOptions

// Item 2: depths, segmentation, bearings and the side-span cast segment.
int BuildElevationItems(CKxGridParamItem* root, CKxProject* project);
// Item 3; first sets a cantilever or cell top haunch pair with one zero
// value to 0 x 0.
int BuildSectionItems(CKxGridParamItem* root, CKxBoxGriderSection* section);
int SectionItemEnabled(int code, const CKxBoxGriderSection* section);

// Item 5; a null project counts as a section of more than one cell.
int BuildSideCastItems(CKxGridParamItem* root, CKxSideSpanCast* cast, CKxProject* project);
// Item 6.
int BuildZeroBlockItems(CKxGridParamItem* root, CKxZeroBlock* block, CKxProject* project);
int ZeroBlockItemEnabled(int code, const CKxZeroBlock* block);
// Item 7; the project is not read.
int BuildMidDiaphragmItems(CKxGridParamItem* root, CKxMidSpanDiaphragm* diaphragm, CKxProject* project);
int MidDiaphragmItemEnabled(int code, const CKxMidSpanDiaphragm* diaphragm);
// Items 8, 9 and 10.
int BuildManholeItems(CKxGridParamItem* root, CKxGirderChannels* manhole);

// Item 19; a null project counts as a section of more than one cell.
int BuildCoverItems(CKxGridParamItem* root, CKxSteelProtection* protection, CKxProject* project);
// Item 20.
int BuildLongitudinalSteelItems(CKxGridParamItem* root, CKxLongitudinalSteel* steel);
// Item 21.
int BuildTransverseSteelItems(CKxGridParamItem* root, CKxTransverseSteel* steel);
int TransverseItemEnabled(int code, const CKxTransverseSteel* steel);

// Item 22.
int BuildAuxiliarySteelItems(CKxGridParamItem* root, CKxSteelFabric* fabric, CKxStirrup* stirrup,
                             CKxAuxiliarySteel* auxiliary, CKxConcrete* concrete, CKxCheckHoleSteel* checkHole,
                             CKxChopSteel* chop, CKxCantaThickenSteel* cantaThicken);

// Items 23, 24 and 25.
int BuildSteelCrossItems(CKxGridParamItem* root, CKxSteelCross* cross);
int SteelCrossItemEnabled(int code, const CKxSteelCross* cross);
int BuildDiaphragmSteelItems(CKxGridParamItem* root, CKxDiaphragmSteel* steel);
int BuildSupportNetItems(CKxGridParamItem* root, CKxSupportSteelNet* net);

// The tendon spacing list of the basic-parameter sheet's page "间距": the
// nine reserve distances of the specifications' CKxStrandReserve in four
// groups, no rules. Built only by that page, never by BuildParamItems.
class CKxStrandSpecifications;
int BuildStrandReserveItems(CKxGridParamItem* root, CKxStrandSpecifications* specifications);
