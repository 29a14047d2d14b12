#include "CKgSketchWnd.h"
#include "CKgAlignDimension.h"
#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKgSketchItem.h"
#include "CKmExtents3d.h"
#include "GoldenFile.h"
#include "RowName.h"
#include "TestFiles.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cwchar>

namespace
{
const wchar_t* const kFont = L"../../installation/Font/fsdb_e.shx";

// A text control of the host.
class TextControl : public CWnd
{
public:
    explicit TextControl(const wchar_t* text) { SetWindowText(text); }
};

// A sketch window of 400 × 320 pixels over a database with the stroke font.
class Sketch : public testing::Test
{
protected:
    explicit Sketch(int memoryMode = 0) : parent(400, 320, memoryMode) {}
    void SetUp() override
    {
        sketch.LinkDatabase(&db, false);
        ASSERT_EQ(sketch.Create(0, HarnessRect(), &parent, 9, nullptr), 1);
        sketch.SetMutual(&mutual);
        peer = parent.m_peer;
    }
    // A horizontal dimension from (x, y) to (x + length, y), its line 30 above.
    CKgAlignDimension* Dim(const wchar_t* text, double x = 0, double y = 0, double length = 100)
    {
        return new CKgAlignDimension(CKmPoint3d(x, y, 0), CKmPoint3d(x + length, y, 0),
                                     CKmPoint3d(x + length / 2, y + 30, 0), text);
    }
    std::wstring Text(const CKgDimension* d) const { return d->DimText() ? d->DimText() : L""; }
    void DoubleClick(double x, double y)
    {
        const CPoint p = sketch.GetScreenPoint(CKmPoint3d(x, y, 0));
        sketch.OnMouseMove(0, p);
        sketch.OnLButtonDown(kMkLButton, p);
        sketch.OnLButtonDblClk(kMkLButton, p);
    }
    // The dialog types text and presses OK, recording what it was shown.
    void Answer(const wchar_t* text, int button = kIdOk)
    {
        const CString typed(text);
        peer->SetDialog(
            [this, typed, button](CKgEditValueRequest& r)
            {
                shown = r;
                r.value = typed;
                return button;
            });
    }

    HarnessParent parent;
    RecordingMutual mutual;
    CKgDatabase db{kFont};
    CKgSketchWnd sketch;
    CKgMemoryPeer* peer = nullptr;
    CKgEditValueRequest shown;
};

struct AppendRow
{
    const char* name;
    CKgEnum::Sketch type;
    bool visible;
    const wchar_t* text;
    int colour;
    bool measured;
};
// Restore colour 6 and active colour 3; the dimension starts in colour 7.
const AppendRow kAppendRows[] = {
    {"KeyType", CKgEnum::SketchKey, true, L"W", 7, false},
    {"FocusOnlyHidesAndEmpties", CKgEnum::SketchFocusOnly, false, L"", 3, false},
    {"LinkTextWithoutControlIsEmpty", CKgEnum::SketchLinkText, true, L"", 6, false},
    {"NotifyHides", CKgEnum::SketchNotify, false, L"W", 7, false},
    {"MeasureShowsTheLength", CKgEnum::SketchMeasure, true, L"W", 7, true},
    {"ValueTakesTheRestoreColour", CKgEnum::SketchValue, true, L"W", 6, false},
};
class AppendTable : public Sketch, public testing::WithParamInterface<AppendRow>
{
};
} // namespace

TEST_P(AppendTable, DimensionIsAdjustedToTheSketchType)
{
    const AppendRow& row = GetParam();
    sketch.SetRestoreSketchItemColor(6);
    sketch.SetAcitveSketchItemColor(3);
    db.SetCurColorIndex(7);
    sketch.SetSketchType(row.type);
    CKgAlignDimension* d = Dim(L"W");
    CKgObjectId id;
    ASSERT_EQ(sketch.AppendDimension(d, nullptr, &id), CKgEnum::eOk);
    EXPECT_EQ(db.GetEntityById(id), d);
    ASSERT_EQ(sketch.GetSketchItemCount(), 1);
    EXPECT_EQ(sketch.GetSketchItem(0)->m_key, L"W");
    EXPECT_EQ(d->Visible(), row.visible);
    EXPECT_EQ(Text(d), row.text);
    EXPECT_EQ(d->ColorIndex(), row.colour);
    EXPECT_EQ(d->Measurement(), row.measured);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppendTable, testing::ValuesIn(kAppendRows), RowName());

TEST_F(Sketch, AppendOfNothingMakesNoItem)
{
    EXPECT_EQ(sketch.AppendDimension(nullptr, nullptr, nullptr), CKgEnum::eNullArgument);
    EXPECT_EQ(sketch.GetSketchItemCount(), 0);
}

TEST_F(Sketch, SetSketchTypeShowsKeysValuesOrNothing)
{
    TextControl control(L"控件");
    sketch.AppendDimension(Dim(L"W"), nullptr, nullptr);
    sketch.AppendDimension(Dim(L"H", 0, 100), &control, nullptr);
    double w = 1.5;
    ASSERT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueDouble, &w, 100.0, L"W", L"宽度"), CKgEnum::eOk);
    CKgDimension* dw = sketch.GetSketchItem(0)->m_dimension;
    CKgDimension* dh = sketch.GetSketchItem(1)->m_dimension;
    EXPECT_EQ(Text(dw), L"150") << "binding shows the value whatever the type";

    sketch.SetSketchType(CKgEnum::SketchFocusOnly);
    EXPECT_FALSE(dw->Visible());
    EXPECT_EQ(Text(dw), L"");
    EXPECT_EQ(dw->ColorIndex(), 1);

    sketch.SetSketchType(CKgEnum::SketchLinkText);
    EXPECT_TRUE(dw->Visible());
    EXPECT_EQ(Text(dw), L"") << "no linked control";
    EXPECT_EQ(Text(dh), L"控件");
    EXPECT_EQ(dh->ColorIndex(), 2);

    sketch.SetSketchType(CKgEnum::SketchValue);
    EXPECT_EQ(Text(dw), L"150");
    EXPECT_EQ(Text(dh), L"") << "no bound value";
    dw->SetColorIndex(5);
    const int refreshes = peer->RefreshCount();
    sketch.SetSketchType(CKgEnum::SketchValue);
    EXPECT_EQ(dw->ColorIndex(), 5) << "the same type again changes nothing";
    EXPECT_EQ(peer->RefreshCount(), refreshes);

    sketch.SetSketchType(CKgEnum::SketchKey);
    EXPECT_EQ(Text(dw), L"W");
    EXPECT_EQ(Text(dh), L"H");
    EXPECT_EQ(dw->ColorIndex(), 2);
}

TEST_F(Sketch, KeyLookUpsFindTheFirstActiveDimensionTheLast)
{
    CKgObjectId first;
    CKgObjectId second;
    sketch.AppendDimension(Dim(L"a"), nullptr, &first);
    sketch.AppendDimension(Dim(L"a", 0, 100), nullptr, &second);
    sketch.SetAcitveSketchItemColor(3);
    sketch.SetRestoreSketchItemColor(6);
    EXPECT_TRUE(sketch.ActiveSketchItem(L"a"));
    EXPECT_EQ(db.GetEntityById(first)->ColorIndex(), 3);
    EXPECT_NE(db.GetEntityById(second)->ColorIndex(), 3);
    EXPECT_TRUE(sketch.RestoreSketchItem(L"a"));
    EXPECT_EQ(db.GetEntityById(first)->ColorIndex(), 6);

    EXPECT_TRUE(sketch.ActiveDimension(L"a"));
    EXPECT_EQ(db.GetEntityById(second)->ColorIndex(), 3);
    EXPECT_EQ(db.GetEntityById(first)->ColorIndex(), 6);
    EXPECT_TRUE(sketch.RestoreDimension(L"a"));
    EXPECT_EQ(db.GetEntityById(second)->ColorIndex(), 6);

    EXPECT_FALSE(sketch.ActiveSketchItem(L"b"));
    EXPECT_FALSE(sketch.ActiveDimension(L"b"));
    int v = 0;
    EXPECT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueInt, &v, 1.0, L"b", L"b"), CKgEnum::eInvalid);
    EXPECT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueInt, &v, 1.0, second, L"二"), CKgEnum::eOk);
    EXPECT_EQ(sketch.GetSketchItem(1)->m_label, CString(L"二"));
    TextControl control(L"x");
    EXPECT_EQ(sketch.AttachWndToDimension(&control, L"zz"), CKgEnum::eInvalid);
    EXPECT_EQ(sketch.AttachWndToDimension(&control, L"a"), CKgEnum::eOk);
    EXPECT_EQ(sketch.GetSketchItem(0)->m_linkedWindow, &control);
}

namespace
{
struct ValueRow
{
    const char* name;
    CKgEnum::ValueType type;
    double scale;
    const wchar_t* expected;
};
std::int32_t gInt = -42;
wchar_t gChar = L'Ж';
std::int32_t gLong = 2147483647;
std::int16_t gShort = -7;
double gDouble = 1.5;
double gSum = 0.1 + 0.2;
float gFloat = 2.25f;
CString gCString(L"文字");
wchar_t gBuffer[] = L"buffer";
void* ValueOf(const char* name)
{
    const std::string n(name);
    if (n == "Int")
        return &gInt;
    if (n == "Char")
        return &gChar;
    if (n == "Long")
        return &gLong;
    if (n == "Short")
        return &gShort;
    if (n == "DoubleScaled")
        return &gDouble;
    if (n == "DoubleSum")
        return &gSum;
    if (n == "Float")
        return &gFloat;
    if (n == "CString")
        return &gCString;
    if (n == "Buffer")
        return gBuffer;
    return nullptr;
}
const ValueRow kValueRows[] = {
    {"Int", CKgEnum::ValueInt, 1.0, L"-42"},
    {"Char", CKgEnum::ValueChar, 1.0, L"Ж"},
    {"Long", CKgEnum::ValueLong, 1.0, L"2147483647"},
    {"Short", CKgEnum::ValueShort, 1.0, L"-7"},
    {"DoubleScaled", CKgEnum::ValueDouble, 100.0, L"150"},
    {"DoubleSum", CKgEnum::ValueDouble, 1.0, L"0.3"},
    {"Float", CKgEnum::ValueFloat, 2.0, L"4.5"},
    {"CString", CKgEnum::ValueCString, 1.0, L"文字"},
    {"Buffer", CKgEnum::ValueString, 1.0, L"buffer"},
    {"NoValue", CKgEnum::ValueDouble, 1.0, L""},
};
class ValueTable : public testing::TestWithParam<ValueRow>
{
};
} // namespace

TEST_P(ValueTable, ValueTextByType)
{
    const ValueRow& row = GetParam();
    CKgSketchItem item(nullptr, nullptr);
    item.m_valueType = row.type;
    item.m_value = ValueOf(row.name);
    item.m_scale = row.scale;
    EXPECT_EQ(std::wstring(item.ValueText().GetString()), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTable, testing::ValuesIn(kValueRows), RowName());

namespace
{
struct ParseRow
{
    const char* name;
    CKgEnum::ValueType type;
    const wchar_t* text;
    bool accepted;
    double stored; // the value afterwards (it starts as 5)
};
const ParseRow kParseRows[] = {
    {"DoubleScaled", CKgEnum::ValueDouble, L"175", true, 1.75},
    {"DoubleWithBlanks", CKgEnum::ValueDouble, L" 50 ", true, 0.5},
    {"DoubleTrailingLetters", CKgEnum::ValueDouble, L"12abc", false, 5},
    {"DoubleEmpty", CKgEnum::ValueDouble, L"", false, 5},
    {"DoubleOverflow", CKgEnum::ValueDouble, L"1e999", false, 5},
    {"DoubleCommaDecimal", CKgEnum::ValueDouble, L"1,5", false, 5},
    {"FloatOutOfRange", CKgEnum::ValueFloat, L"1e300", false, 5},
    {"FloatScaled", CKgEnum::ValueFloat, L"250", true, 2.5},
    {"IntFraction", CKgEnum::ValueInt, L"3.5", false, 5},
    {"IntLetters", CKgEnum::ValueInt, L"abc", false, 5},
    {"IntNegative", CKgEnum::ValueInt, L"-12", true, -12},
    {"IntTooLarge", CKgEnum::ValueInt, L"2147483648", false, 5},
    {"ShortTooLarge", CKgEnum::ValueShort, L"70000", false, 5},
    {"ShortLowest", CKgEnum::ValueShort, L"-32768", true, -32768},
    {"LongPlain", CKgEnum::ValueLong, L"123456", true, 123456},
};
class ParseTable : public testing::TestWithParam<ParseRow>
{
};
} // namespace

TEST_P(ParseTable, TypedTextIsStoredOrRefused)
{
    const ParseRow& row = GetParam();
    double d = 5;
    float f = 5;
    std::int32_t i = 5;
    std::int16_t s = 5;
    CKgSketchItem item(nullptr, nullptr);
    item.m_valueType = row.type;
    item.m_scale = 100.0;
    item.m_value = row.type == CKgEnum::ValueDouble  ? static_cast<void*>(&d)
                   : row.type == CKgEnum::ValueFloat ? static_cast<void*>(&f)
                   : row.type == CKgEnum::ValueShort ? static_cast<void*>(&s)
                                                     : static_cast<void*>(&i);
    EXPECT_EQ(item.ParseValue(row.text), row.accepted);
    const double stored = row.type == CKgEnum::ValueDouble  ? d
                          : row.type == CKgEnum::ValueFloat ? f
                          : row.type == CKgEnum::ValueShort ? s
                                                            : i;
    EXPECT_DOUBLE_EQ(stored, row.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseTable, testing::ValuesIn(kParseRows), RowName());

TEST_F(Sketch, ScaleZeroIsRefused)
{
    sketch.AppendDimension(Dim(L"W"), nullptr, nullptr);
    double w = 1;
    EXPECT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueDouble, &w, 0.0, L"W", L"宽"), CKgEnum::eInvalid);
    EXPECT_EQ(sketch.GetSketchItem(0)->m_value, nullptr);
    EXPECT_EQ(Text(sketch.GetSketchItem(0)->m_dimension), L"W");
}

TEST_F(Sketch, DoubleClickEditsTheBoundValue)
{
    sketch.SetSketchType(CKgEnum::SketchValue);
    sketch.AppendDimension(Dim(L"W"), nullptr, nullptr);
    double w = 1.5;
    sketch.AttachValueToDimension(CKgEnum::ValueDouble, &w, 100.0, L"W", L"宽度");
    sketch.m_hIcon = &w;
    sketch.ZoomAll();
    Answer(L"175");
    DoubleClick(50, 30);
    ASSERT_EQ(peer->DialogCount(), 1);
    EXPECT_EQ(shown.value, CString(L"150"));
    EXPECT_EQ(shown.caption, CString(L"宽度"));
    EXPECT_EQ(shown.icon, &w);
    EXPECT_EQ(shown.parent, &parent);
    EXPECT_DOUBLE_EQ(w, 1.75);
    CKgDimension* d = sketch.GetSketchItem(0)->m_dimension;
    EXPECT_EQ(Text(d), L"175");
    EXPECT_TRUE(mutual.Printed(L"[视图]宽度由150修改为175"));
    EXPECT_EQ(parent.Codes(), (std::vector<int>{1028, 1026, 1025}));
    EXPECT_EQ(parent.m_notes[2].data, d);
    EXPECT_FALSE(d->HighLight()) << "the selection is cleared";
    ASSERT_EQ(parent.m_doubleClicks.size(), 1u);
    EXPECT_NEAR(parent.m_doubleClicks[0].x, 50, 1.25);

    // OK with the same text still reports the change.
    Answer(L"175");
    DoubleClick(50, 30);
    EXPECT_EQ(parent.Count(1025), 2);
    EXPECT_EQ(std::count(mutual.m_texts.begin(), mutual.m_texts.end(), CString(L"[视图]宽度由175修改为175")), 1);
}

TEST_F(Sketch, TextTheValueCannotTakeChangesNothing)
{
    sketch.SetSketchType(CKgEnum::SketchValue);
    sketch.AppendDimension(Dim(L"n"), nullptr, nullptr);
    std::int16_t n = 12;
    sketch.AttachValueToDimension(CKgEnum::ValueShort, &n, 1.0, L"n", L"根数");
    sketch.ZoomAll();
    Answer(L"70000");
    DoubleClick(50, 30);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(Text(sketch.GetSketchItem(0)->m_dimension), L"12");
    EXPECT_EQ(parent.Count(1025), 0);
    EXPECT_TRUE(mutual.Printed(L"[视图]根数：70000不是有效的数值"));

    Answer(L"99", kIdCancel);
    DoubleClick(50, 30);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(parent.Count(1025), 0);
    EXPECT_FALSE(sketch.GetSketchItem(0)->m_dimension->HighLight());
}

TEST_F(Sketch, EditingAStringBufferLeavesTheHostsBuffer)
{
    sketch.SetSketchType(CKgEnum::SketchValue);
    sketch.AppendDimension(Dim(L"s"), nullptr, nullptr);
    wchar_t* host = new wchar_t[4]{L'a', L'b', L'c', 0};
    sketch.AttachValueToDimension(CKgEnum::ValueString, host, 1.0, L"s", L"名称");
    sketch.ZoomAll();
    Answer(L"一个更长的名称");
    DoubleClick(50, 30);
    EXPECT_STREQ(host, L"abc");
    EXPECT_EQ(sketch.GetSketchItem(0)->ValueText(), CString(L"一个更长的名称"));
    EXPECT_EQ(parent.Count(1025), 1);
    delete[] host;
}

TEST_F(Sketch, DoubleClickOnOtherThingsOpensNoDialog)
{
    sketch.SetSketchType(CKgEnum::SketchValue);
    db.AppendLine(CKmPoint3d(0, -100, 0), CKmPoint3d(100, -100, 0));
    CKgObjectId loose;
    db.AppendAlignDimension(CKmPoint3d(0, 100, 0), CKmPoint3d(100, 100, 0), CKmPoint3d(50, 130, 0), L"x", &loose);
    sketch.ZoomAll();
    DoubleClick(50, -100);
    EXPECT_EQ(db.ModelSpace()->EntityAt(0)->HighLight(), false) << "a line: selection cleared";
    DoubleClick(50, 130);
    EXPECT_TRUE(db.GetEntityById(loose)->HighLight()) << "a dimension without item stays highlighted";
    EXPECT_EQ(peer->DialogCount(), 0);
    EXPECT_EQ(parent.Count(1028), 2);
}

TEST_F(Sketch, LinkTypeEditsTheControlAfterFocus)
{
    sketch.SetSketchType(CKgEnum::SketchLinkText);
    TextControl control(L"10");
    sketch.AppendDimension(Dim(L"L"), &control, nullptr);
    sketch.GetSketchItem(0)->m_label = L"长度";
    sketch.ZoomAll();
    peer->SetFocusFlag(false);
    Answer(L"20");
    const CPoint p = sketch.GetScreenPoint(CKmPoint3d(50, 30, 0));
    sketch.OnLButtonDblClk(kMkLButton, p);
    EXPECT_EQ(peer->DialogCount(), 0) << "a double click without the focus only takes it";
    EXPECT_TRUE(peer->HasFocus());
    sketch.OnLButtonDblClk(kMkLButton, p);
    ASSERT_EQ(peer->DialogCount(), 1);
    EXPECT_EQ(shown.value, CString(L"10"));
    EXPECT_EQ(shown.parent, nullptr);
    EXPECT_EQ(control.GetWindowText(), CString(L"20"));
    EXPECT_EQ(Text(sketch.GetSketchItem(0)->m_dimension), L"20");
    EXPECT_EQ(parent.Count(1025), 1);
}

TEST_F(Sketch, RelayEventFollowsTheFocusOfControls)
{
    TextControl control(L"5");
    TextControl stranger(L"?");
    sketch.AppendDimension(Dim(L"L"), &control, nullptr);
    CKgDimension* d = sketch.GetSketchItem(0)->m_dimension;
    sketch.RelayEvent(CKgSketchWnd::kFocusGained, &control);
    EXPECT_NE(d->ColorIndex(), 1) << "type 0 does nothing";

    sketch.SetSketchType(CKgEnum::SketchKeyActive);
    sketch.RelayEvent(CKgSketchWnd::kFocusGained, &control);
    EXPECT_EQ(d->ColorIndex(), 1);
    sketch.RelayEvent(0x200, &control);
    EXPECT_EQ(d->ColorIndex(), 2);

    sketch.SetSketchType(CKgEnum::SketchFocusOnly);
    sketch.RelayEvent(CKgSketchWnd::kFocusGained, &control);
    EXPECT_TRUE(d->Visible());
    sketch.RelayEvent(0x200, &control);
    EXPECT_FALSE(d->Visible());

    sketch.SetSketchType(CKgEnum::SketchLinkText);
    control.SetWindowText(L"8");
    sketch.RelayEvent(0x200, &control);
    EXPECT_EQ(Text(d), L"8");

    HarnessParent listener;
    sketch.SetSketchType(CKgEnum::SketchNotify);
    sketch.m_hNotifyWnd = &listener;
    sketch.m_nNotifyMessage = 0x500;
    sketch.RelayEvent(CKgSketchWnd::kFocusGained, &control);
    sketch.RelayEvent(0x200, &stranger);
    EXPECT_TRUE(listener.m_messages.empty());
    sketch.RelayEvent(0x200, &control);
    EXPECT_EQ(listener.m_messages, std::vector<UINT>{0x500});
}

TEST_F(Sketch, ItemsAreRemovedWithinTheList)
{
    sketch.AppendDimension(Dim(L"a"), nullptr, nullptr);
    sketch.AppendDimension(Dim(L"b"), nullptr, nullptr);
    EXPECT_FALSE(sketch.RemoveItemAt(2));
    EXPECT_FALSE(sketch.RemoveItemAt(-1));
    EXPECT_TRUE(sketch.RemoveItemAt(0));
    ASSERT_EQ(sketch.GetSketchItemCount(), 1);
    EXPECT_EQ(sketch.GetSketchItem(0)->m_key, L"b");
    sketch.RemoveAllEntAndItem();
    EXPECT_EQ(sketch.GetSketchItemCount(), 0);
    EXPECT_EQ(db.GetEntityCount(), 0);
}

TEST_F(Sketch, MeasurementFactorAndPrecisionReachEveryStyle)
{
    EXPECT_EQ(sketch.SetMeasurementFactor(100.0), CKgEnum::eOk);
    EXPECT_EQ(sketch.SetDimPrec(2, 1), CKgEnum::eOk);
    for (int i = 0; i < db.DimStyleTable()->GetRecordCount(); ++i)
    {
        EXPECT_DOUBLE_EQ(db.DimStyleTable()->DimensionStyleRecordAt(i)->Factor(), 100.0);
        EXPECT_EQ(db.DimStyleTable()->DimensionStyleRecordAt(i)->LenPrec(), 2);
        EXPECT_EQ(db.DimStyleTable()->DimensionStyleRecordAt(i)->AngPrec(), 1);
    }
    db.DimStyleTable()->RemoveRecordAll();
    EXPECT_EQ(sketch.SetMeasurementFactor(1.0), CKgEnum::eNullArgument);
    EXPECT_EQ(sketch.SetDimPrec(1, 1), CKgEnum::eNullArgument);
}

namespace
{
class SketchInMemory : public Sketch
{
protected:
    SketchInMemory() : Sketch(1) {}
};
} // namespace

// A box section's outline with value-bound dimensions, painted in memory mode:
// the values show at scale 100, the active one in red.
TEST_F(SketchInMemory, ValueBoundSketchRendersToPng)
{
    sketch.SetSketchType(CKgEnum::SketchValue);
    sketch.SetRestoreSketchItemColor(2);
    sketch.SetAcitveSketchItemColor(1);
    for (int i = 0; i < db.DimStyleTable()->GetRecordCount(); ++i)
        db.DimStyleTable()->DimensionStyleRecordAt(i)->SetTextHeight(8.0);
    db.SetCurColorIndex(3);
    const CKmPoint3d outline[8] = {CKmPoint3d(-120, 0, 0),  CKmPoint3d(120, 0, 0),   CKmPoint3d(120, -12, 0),
                                   CKmPoint3d(60, -20, 0),  CKmPoint3d(50, -90, 0),  CKmPoint3d(-50, -90, 0),
                                   CKmPoint3d(-60, -20, 0), CKmPoint3d(-120, -12, 0)};
    db.AppendPolyline(outline, 8, true, false);
    double width = 2.4;
    double depth = 0.9;
    double bottom = 1.0;
    sketch.AppendDimension(
        new CKgAlignDimension(CKmPoint3d(-120, 0, 0), CKmPoint3d(120, 0, 0), CKmPoint3d(0, 25, 0), L"W"), nullptr,
        nullptr);
    sketch.AppendDimension(
        new CKgAlignDimension(CKmPoint3d(130, 0, 0), CKmPoint3d(130, -90, 0), CKmPoint3d(150, -45, 0), L"H"), nullptr,
        nullptr);
    sketch.AppendDimension(
        new CKgAlignDimension(CKmPoint3d(-50, -90, 0), CKmPoint3d(50, -90, 0), CKmPoint3d(0, -115, 0), L"B"), nullptr,
        nullptr);
    ASSERT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueDouble, &width, 100.0, L"W", L"顶板宽"), 0);
    ASSERT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueDouble, &depth, 100.0, L"H", L"梁高"), 0);
    ASSERT_EQ(sketch.AttachValueToDimension(CKgEnum::ValueDouble, &bottom, 100.0, L"B", L"底板宽"), 0);
    EXPECT_TRUE(sketch.ActiveDimension(L"90"));
    sketch.ZoomAll();
    const CKgBitmap& image = sketch.Context()->MemoryBitmap();
    ASSERT_EQ(image.m_width, 400);
    ASSERT_EQ(image.m_height, 320);
    int red = 0;
    int yellow = 0;
    for (size_t i = 0; i < image.m_pixels.size(); i += 4)
    {
        const unsigned char* p = image.m_pixels.data() + i;
        red += p[0] == 255 && p[1] == 0 && p[2] == 0;
        yellow += p[0] == 255 && p[1] == 255 && p[2] == 0;
    }
    EXPECT_GT(red, 50) << "the active dimension";
    EXPECT_GT(yellow, 100) << "the restored dimensions";
    const std::string png = EncodePng(image);
    if (const char* out = std::getenv("BOXGIRDER_VIEW_PNG"))
        WriteFileBytes(out, png);
    EXPECT_TRUE(MatchesGolden("golden/sketch_values.png", png));
}
