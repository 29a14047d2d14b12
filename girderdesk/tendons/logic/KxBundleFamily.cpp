#include "KxBundleFamily.h"

#include "CKxMidBBundle.h"
#include "CKxMidTBundle.h"
#include "CKxSideBBundle.h"
#include "CKxSideTBundle.h"
#include "CKxTopBundle.h"
#include "CKxWebBundle.h"

#include <cstddef>
#include <cwchar>
#include <type_traits>
#include <utility>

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

// The number of values a bundle's getter or setter takes.
template <class Method>
struct ValueCount;
template <class... A>
struct ValueCount<int (CKxStrandBundle::*)(A...) const> : std::integral_constant<std::size_t, sizeof...(A)>
{
};
template <class... A>
struct ValueCount<int (CKxStrandBundle::*)(A...)> : std::integral_constant<std::size_t, sizeof...(A)>
{
};

// A shape's values, in argument order, through the bundle's getter and
// setter.
template <auto Getter>
void Get(const CKxStrandBundle& b, double* v)
{
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (b.*Getter)(v[I]...);
    }
    (std::make_index_sequence<ValueCount<decltype(Getter)>::value>{});
}
template <auto Setter>
void Set(CKxStrandBundle& b, const double* v)
{
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (b.*Setter)(v[I]...);
    }
    (std::make_index_sequence<ValueCount<decltype(Setter)>::value>{});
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
std::vector<CString> Texts(std::initializer_list<const wchar_t*> texts)
{
    std::vector<CString> out;
    for (const wchar_t* t : texts)
        out.emplace_back(t);
    return out;
}

std::vector<KxBundleFamily> BuildFamilies()
{
    using B = CKxStrandBundle;
    const auto fiveParams = Texts({L"h0", L"h1", L"R1", L"a°", L"L1"});
    const auto nineParams = Texts({L"h0", L"h1", L"R1", L"a°", L"L1", L"h2", L"R2", L"b°", L"L2"});
    std::vector<KxBundleFamily> families(6);

    KxBundleFamily& top = families[0];
    top.kind = KxBundleKind::Top;
    top.title = top.worksheet = L"悬浇顶板束";
    top.vertParams = fiveParams;
    top.planParams = fiveParams;
    top.vertShapes = {{0, {0}, {1, 2, 3, 4}, false, Get<&B::GetVParamLine>, Set<&B::SetVParamLine>},
                      {1, {0, 1, 2, 3, 4}, {}, false, Get<&B::GetVParamAntiZ>, Set<&B::SetVParamAntiZ>},
                      {2, {0, 1, 2, 3}, {4}, false, Get<&B::GetVParamDown1Bend>, Set<&B::SetVParamDown1Bend>}};
    top.planShapes = {{0, {0}, {1, 2, 3, 4}, false, Get<&B::GetPParamLine>, Set<&B::SetPParamLine>},
                      {1, {0, 1, 2, 3, 4}, {}, false, Get<&B::GetPParamAntiZR>, Set<&B::SetPParamAntiZR>}};
    top.create = Create<CKxTopBundle>;
    top.copy = Copy<CKxTopBundle>;

    KxBundleFamily& web = families[1];
    web.kind = KxBundleKind::Web;
    web.title = web.worksheet = L"悬浇腹板束";
    web.columnWidth = 80;
    web.vertParams = Texts({L"h0", L"h1", L"R1", L"a°"});
    web.planParams = Texts({L"h0"});
    web.vertShapes = {{2, {0, 1, 2, 3}, {}, false, Get<&B::GetVParamDown1Bend>, Set<&B::SetVParamDown1Bend>},
                      {4, {0, 2, 3}, {1}, false, Get<&B::GetVParamSideDown1Bend>, Set<&B::SetVParamSideDown1Bend>}};
    web.planShapes = {{0, {0}, {}, false, Get<&B::GetPParamLine>, Set<&B::SetPParamLine>}};
    web.create = Create<CKxWebBundle>;
    web.copy = Copy<CKxWebBundle>;

    KxBundleFamily& sideT = families[2];
    sideT.kind = KxBundleKind::SideT;
    sideT.title = L"现浇顶板束";
    sideT.worksheet = L"边跨顶板束";
    sideT.vertParams = Texts({L"h1", L"R1", L"a°", L"h2", L"R2", L"b°"});
    sideT.planParams = nineParams;
    sideT.vertShapes = {{5, {0, 1, 2, 3, 4, 5}, {}, false, Get<&B::GetVParamDown2Bend>, Set<&B::SetVParamDown2Bend>}};
    sideT.planShapes = {
        {0, {0}, {1, 2, 3, 4, 5, 6, 7, 8}, false, Get<&B::GetPParamLine>, Set<&B::SetPParamLine>},
        {1, {0, 1, 2, 3, 4}, {5, 6, 7, 8}, false, Get<&B::GetPParamAntiZR>, Set<&B::SetPParamAntiZR>},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, false, Get<&B::GetPParamTwoBend>, Set<&B::SetPParamTwoBend>}};
    sideT.create = Create<CKxSideTBundle>;
    sideT.copy = Copy<CKxSideTBundle>;

    KxBundleFamily& sideB = families[3];
    sideB.kind = KxBundleKind::SideB;
    sideB.title = L"现浇底板束";
    sideB.worksheet = L"边跨底板束";
    sideB.vertParams = Texts({L"L0", L"h1", L"R1", L"a°", L"h2", L"R2", L"b°"});
    sideB.planParams = nineParams;
    sideB.vertShapes = {
        {6, {0, 1, 2, 3, 4, 5, 6}, {}, false, Get<&B::GetVParamUpward2Bend>, Set<&B::SetVParamUpward2Bend>}};
    sideB.planShapes = {
        {1, {0, 1, 2, 3, 4}, {5, 6, 7, 8}, false, Get<&B::GetPParamAntiZR>, Set<&B::SetPParamAntiZR>},
        {3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, false, Get<&B::GetPParamStepBend>, Set<&B::SetPParamStepBend>},
        {4, {0, 5, 6, 7, 8}, {1, 2, 3, 4}, false, Get<&B::GetPParamAntiZL>, Set<&B::SetPParamAntiZL>}};
    sideB.create = Create<CKxSideBBundle>;
    sideB.copy = Copy<CKxSideBBundle>;

    KxBundleFamily& midT = families[4];
    midT.kind = KxBundleKind::MidT;
    midT.title = L"合拢顶板束";
    midT.worksheet = L"中跨顶板束";
    midT.vertParams = Texts({L"h1", L"R1", L"a°"});
    midT.planParams = Texts({L"h0"});
    midT.vertShapes = {{2, {0, 1, 2}, {}, false, GetVDown1NoH0, SetVDown1NoH0}};
    midT.planShapes = {{0, {0}, {}, false, Get<&B::GetPParamLine>, Set<&B::SetPParamLine>}};
    midT.create = Create<CKxMidTBundle>;
    midT.copy = Copy<CKxMidTBundle>;

    KxBundleFamily& midB = families[5];
    midB.kind = KxBundleKind::MidB;
    midB.title = L"合拢底板束";
    midB.worksheet = L"中跨底板束";
    midB.vertParams = Texts({L"h1", L"R1", L"a°"});
    midB.planParams = fiveParams;
    midB.vertShapes = {{3, {0, 1, 2}, {}, true, Get<&B::GetVParamUpward1Bend>, Set<&B::SetVParamUpward1Bend>}};
    midB.planShapes = {{0, {0}, {1, 2, 3, 4}, false, Get<&B::GetPParamLine>, Set<&B::SetPParamLine>},
                       {1, {0, 1, 2, 3, 4}, {}, false, Get<&B::GetPParamAntiZR>, Set<&B::SetPParamAntiZR>}};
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
