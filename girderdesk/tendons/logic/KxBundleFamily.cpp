#include "KxBundleFamily.h"

#include "CKxMidBBundle.h"
#include "CKxMidTBundle.h"
#include "CKxSideBBundle.h"
#include "CKxSideTBundle.h"
#include "CKxTopBundle.h"
#include "CKxWebBundle.h"

#include <cwchar>

namespace
{
const wchar_t* const kTypeLabels[] = {L"类型一", L"类型二", L"类型三", L"类型四", L"类型五", L"类型六", L"类型七"};

template <class Bundle>
std::unique_ptr<CKxStrandBundle> Create()
{
    return std::make_unique<Bundle>();
}

template <class Bundle>
std::unique_ptr<CKxStrandBundle> Copy(const CKxStrandBundle& bundle)
{
    return std::make_unique<Bundle>(static_cast<const Bundle&>(bundle));
}

// Accessor pairs, values in argument order.
void GetVLine(const CKxStrandBundle& b, double* v)
{
    b.GetVParamLine(v[0]);
}
void SetVLine(CKxStrandBundle& b, const double* v)
{
    b.SetVParamLine(v[0]);
}
void GetVAntiZ(const CKxStrandBundle& b, double* v)
{
    b.GetVParamAntiZ(v[0], v[1], v[2], v[3], v[4]);
}
void SetVAntiZ(CKxStrandBundle& b, const double* v)
{
    b.SetVParamAntiZ(v[0], v[1], v[2], v[3], v[4]);
}
void GetVDown1(const CKxStrandBundle& b, double* v)
{
    b.GetVParamDown1Bend(v[0], v[1], v[2], v[3]);
}
void SetVDown1(CKxStrandBundle& b, const double* v)
{
    b.SetVParamDown1Bend(v[0], v[1], v[2], v[3]);
}
// The mid-span top tendon shows no h0: written as 0.0.
void GetVDown1NoH0(const CKxStrandBundle& b, double* v)
{
    double h0 = 0;
    b.GetVParamDown1Bend(h0, v[0], v[1], v[2]);
}
void SetVDown1NoH0(CKxStrandBundle& b, const double* v)
{
    b.SetVParamDown1Bend(0.0, v[0], v[1], v[2]);
}
void GetVUp1(const CKxStrandBundle& b, double* v)
{
    b.GetVParamUpward1Bend(v[0], v[1], v[2]);
}
void SetVUp1(CKxStrandBundle& b, const double* v)
{
    b.SetVParamUpward1Bend(v[0], v[1], v[2]);
}
void GetVSideDown1(const CKxStrandBundle& b, double* v)
{
    b.GetVParamSideDown1Bend(v[0], v[1], v[2]);
}
void SetVSideDown1(CKxStrandBundle& b, const double* v)
{
    b.SetVParamSideDown1Bend(v[0], v[1], v[2]);
}
void GetVDown2(const CKxStrandBundle& b, double* v)
{
    b.GetVParamDown2Bend(v[0], v[1], v[2], v[3], v[4], v[5]);
}
void SetVDown2(CKxStrandBundle& b, const double* v)
{
    b.SetVParamDown2Bend(v[0], v[1], v[2], v[3], v[4], v[5]);
}
void GetVUp2(const CKxStrandBundle& b, double* v)
{
    b.GetVParamUpward2Bend(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}
void SetVUp2(CKxStrandBundle& b, const double* v)
{
    b.SetVParamUpward2Bend(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}
void GetPLine(const CKxStrandBundle& b, double* v)
{
    b.GetPParamLine(v[0]);
}
void SetPLine(CKxStrandBundle& b, const double* v)
{
    b.SetPParamLine(v[0]);
}
void GetPAntiZR(const CKxStrandBundle& b, double* v)
{
    b.GetPParamAntiZR(v[0], v[1], v[2], v[3], v[4]);
}
void SetPAntiZR(CKxStrandBundle& b, const double* v)
{
    b.SetPParamAntiZR(v[0], v[1], v[2], v[3], v[4]);
}
void GetPAntiZL(const CKxStrandBundle& b, double* v)
{
    b.GetPParamAntiZL(v[0], v[1], v[2], v[3], v[4]);
}
void SetPAntiZL(CKxStrandBundle& b, const double* v)
{
    b.SetPParamAntiZL(v[0], v[1], v[2], v[3], v[4]);
}
void GetPTwoBend(const CKxStrandBundle& b, double* v)
{
    b.GetPParamTwoBend(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}
void SetPTwoBend(CKxStrandBundle& b, const double* v)
{
    b.SetPParamTwoBend(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}
void GetPStep(const CKxStrandBundle& b, double* v)
{
    b.GetPParamStepBend(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}
void SetPStep(CKxStrandBundle& b, const double* v)
{
    b.SetPParamStepBend(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

std::vector<CString> Texts(std::initializer_list<const wchar_t*> texts)
{
    std::vector<CString> out;
    for (const wchar_t* t : texts)
        out.emplace_back(t);
    return out;
}

std::vector<KxBundleFamily> BuildFamilies()
{
    const auto fiveParams = Texts({L"h0", L"h1", L"R1", L"a°", L"L1"});
    const auto nineParams = Texts({L"h0", L"h1", L"R1", L"a°", L"L1", L"h2", L"R2", L"b°", L"L2"});
    std::vector<KxBundleFamily> families(6);

    KxBundleFamily& top = families[0];
    top.kind = KxBundleKind::Top;
    top.title = top.worksheet = L"悬浇顶板束";
    top.vertParams = fiveParams;
    top.planParams = fiveParams;
    top.vertShapes = {{0, {0}, {1, 2, 3, 4}, false, GetVLine, SetVLine},
                      {1, {0, 1, 2, 3, 4}, {}, false, GetVAntiZ, SetVAntiZ},
                      {2, {0, 1, 2, 3}, {4}, false, GetVDown1, SetVDown1}};
    top.planShapes = {{0, {0}, {1, 2, 3, 4}, false, GetPLine, SetPLine},
                      {1, {0, 1, 2, 3, 4}, {}, false, GetPAntiZR, SetPAntiZR}};
    top.create = Create<CKxTopBundle>;
    top.copy = Copy<CKxTopBundle>;

    KxBundleFamily& web = families[1];
    web.kind = KxBundleKind::Web;
    web.title = web.worksheet = L"悬浇腹板束";
    web.columnWidth = 80;
    web.vertParams = Texts({L"h0", L"h1", L"R1", L"a°"});
    web.planParams = Texts({L"h0"});
    web.vertShapes = {{2, {0, 1, 2, 3}, {}, false, GetVDown1, SetVDown1},
                      {4, {0, 2, 3}, {1}, false, GetVSideDown1, SetVSideDown1}};
    web.planShapes = {{0, {0}, {}, false, GetPLine, SetPLine}};
    web.create = Create<CKxWebBundle>;
    web.copy = Copy<CKxWebBundle>;

    KxBundleFamily& sideT = families[2];
    sideT.kind = KxBundleKind::SideT;
    sideT.title = L"现浇顶板束";
    sideT.worksheet = L"边跨顶板束";
    sideT.vertParams = Texts({L"h1", L"R1", L"a°", L"h2", L"R2", L"b°"});
    sideT.planParams = nineParams;
    sideT.vertShapes = {{5, {0, 1, 2, 3, 4, 5}, {}, false, GetVDown2, SetVDown2}};
    sideT.planShapes = {{0, {0}, {1, 2, 3, 4, 5, 6, 7, 8}, false, GetPLine, SetPLine},
                        {1, {0, 1, 2, 3, 4}, {5, 6, 7, 8}, false, GetPAntiZR, SetPAntiZR},
                        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, false, GetPTwoBend, SetPTwoBend}};
    sideT.create = Create<CKxSideTBundle>;
    sideT.copy = Copy<CKxSideTBundle>;

    KxBundleFamily& sideB = families[3];
    sideB.kind = KxBundleKind::SideB;
    sideB.title = L"现浇底板束";
    sideB.worksheet = L"边跨底板束";
    sideB.vertParams = Texts({L"L0", L"h1", L"R1", L"a°", L"h2", L"R2", L"b°"});
    sideB.planParams = nineParams;
    sideB.vertShapes = {{6, {0, 1, 2, 3, 4, 5, 6}, {}, false, GetVUp2, SetVUp2}};
    sideB.planShapes = {{1, {0, 1, 2, 3, 4}, {5, 6, 7, 8}, false, GetPAntiZR, SetPAntiZR},
                        {3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, false, GetPStep, SetPStep},
                        {4, {0, 5, 6, 7, 8}, {1, 2, 3, 4}, false, GetPAntiZL, SetPAntiZL}};
    sideB.create = Create<CKxSideBBundle>;
    sideB.copy = Copy<CKxSideBBundle>;

    KxBundleFamily& midT = families[4];
    midT.kind = KxBundleKind::MidT;
    midT.title = L"合拢顶板束";
    midT.worksheet = L"中跨顶板束";
    midT.vertParams = Texts({L"h1", L"R1", L"a°"});
    midT.planParams = Texts({L"h0"});
    midT.vertShapes = {{2, {0, 1, 2}, {}, false, GetVDown1NoH0, SetVDown1NoH0}};
    midT.planShapes = {{0, {0}, {}, false, GetPLine, SetPLine}};
    midT.create = Create<CKxMidTBundle>;
    midT.copy = Copy<CKxMidTBundle>;

    KxBundleFamily& midB = families[5];
    midB.kind = KxBundleKind::MidB;
    midB.title = L"合拢底板束";
    midB.worksheet = L"中跨底板束";
    midB.vertParams = Texts({L"h1", L"R1", L"a°"});
    midB.planParams = fiveParams;
    midB.vertShapes = {{3, {0, 1, 2}, {}, true, GetVUp1, SetVUp1}};
    midB.planShapes = {{0, {0}, {1, 2, 3, 4}, false, GetPLine, SetPLine},
                       {1, {0, 1, 2, 3, 4}, {}, false, GetPAntiZR, SetPAntiZR}};
    midB.create = Create<CKxMidBBundle>;
    midB.copy = Copy<CKxMidBBundle>;
    return families;
}
} // namespace

const KxBundleFamily& GetBundleFamily(KxBundleKind kind)
{
    static const std::vector<KxBundleFamily> families = BuildFamilies();
    return families[static_cast<int>(kind)];
}

std::vector<CString> KxBundleFamily::ColumnTitles() const
{
    std::vector<CString> titles = Texts({L"序号", L"编号", L"梁段", L"竖弯类型"});
    titles.insert(titles.end(), vertParams.begin(), vertParams.end());
    titles.emplace_back(L"平弯类型");
    titles.insert(titles.end(), planParams.begin(), planParams.end());
    return titles;
}

std::vector<int> KxBundleFamily::ColumnWidths() const
{
    std::vector<int> widths(ColumnCount(), columnWidth);
    widths[0] = 50;
    return widths;
}

const KxBundleShape* KxBundleFamily::FindShape(bool vertical, int type) const
{
    for (const KxBundleShape& shape : vertical ? vertShapes : planShapes)
        if (shape.type == type)
            return &shape;
    return nullptr;
}

std::vector<CString> KxBundleFamily::TypeLabels(bool vertical) const
{
    std::vector<CString> labels;
    for (const KxBundleShape& shape : vertical ? vertShapes : planShapes)
        labels.push_back(TypeIndexToText(shape.type));
    return labels;
}

int KxBundleFamily::FirstKey() const
{
    return create()->GetDefaultMinKey();
}

int TypeTextToIndex(const CString& text)
{
    for (int i = 0; i < 7; ++i)
        if (text == CString(kTypeLabels[i]))
            return i;
    return -1;
}

CString TypeIndexToText(int index)
{
    return index >= 0 && index < 7 ? CString(kTypeLabels[index]) : CString();
}

CString TypeNumberToText(const CString& number)
{
    const std::wstring& s = number.str();
    if (s.size() == 1 && s[0] >= L'1' && s[0] <= L'7')
        return CString(kTypeLabels[s[0] - L'1']);
    return CString();
}

int CompareBundleCodes(const CString& a, const CString& b)
{
    auto split = [](const std::wstring& code, std::wstring& rest)
    {
        std::size_t digits = 0;
        long long number = 0;
        while (digits < code.size() && code[digits] >= L'0' && code[digits] <= L'9')
        {
            if (number < 1000000000LL)
                number = number * 10 + (code[digits] - L'0');
            ++digits;
        }
        rest = code.substr(digits);
        return number;
    };
    std::wstring restA, restB;
    const long long na = split(a.str(), restA);
    const long long nb = split(b.str(), restB);
    if (na != nb)
        return na < nb ? -1 : 1;
    return restA.compare(restB) < 0 ? -1 : (restA == restB ? 0 : 1);
}
