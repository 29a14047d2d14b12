// The editor's behaviour on files: what OK, Cancel, a style change, the
// defaults and save-as write, what is handed back, and how a file that
// cannot be read is protected.
#include "CDrawConfigEditor.h"
#include "CKoRegedit.h"
#include "CodePage.h"
#include "MessageSink.h"
#include "RowName.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
CString Text(const std::filesystem::path& path)
{
    return CString::FromUtf8(path.string());
}

std::string Utf8(const std::string& gbk)
{
    return CodePage::WideToUtf8(CodePage::GbkToWide(gbk));
}

// A private user hive, a folder of configurations a.xml and b.xml, and a
// recording message sink.
class Editor : public testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* old = std::getenv("BOXGIRDER_REGISTRY_USER"))
            m_oldHive = old;
        ::setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").string().c_str(), 1);
        std::filesystem::create_directory(m_dir);
        CKdParamDocument a;
        a.m_FileHeader.m_strName = L"甲";
        ASSERT_EQ(a.SaveFile(Text(m_dir / "a.xml")), CKoEnum::XmlNoError);
        CKdParamDocument b;
        b.m_Dimen.m_dTextHeight = 4.0;
        ASSERT_EQ(b.SaveFile(Text(m_dir / "b.xml")), CKoEnum::XmlNoError);
        m_a = ReadFileBytes(m_dir / "a.xml");
        m_b = ReadFileBytes(m_dir / "b.xml");
    }
    void TearDown() override
    {
        if (m_oldHive.empty())
            ::unsetenv("BOXGIRDER_REGISTRY_USER");
        else
            ::setenv("BOXGIRDER_REGISTRY_USER", m_oldHive.c_str(), 1);
    }

    CString Path(const char* name) const { return Text(m_dir / name); }
    static int Node(const CDrawConfigEditor& editor, const wchar_t* text)
    {
        for (size_t k = 0; k < editor.TreeNodes().size(); ++k)
        {
            if (editor.TreeNodes()[k].text == text)
                return static_cast<int>(k);
        }
        return -1;
    }
    static CKdParamGridRow* RowNamed(CDrawConfigEditor& editor, const wchar_t* name)
    {
        for (int k = 0; k < editor.Grid().Rows().Count(); ++k)
        {
            CKdParamGridRow* row = &editor.Grid().Rows().At(k);
            if (row->item->m_strName == name)
                return row;
        }
        return nullptr;
    }
    // Opens the editor as the dialog does.
    static void Start(CDrawConfigEditor& editor)
    {
        editor.Open();
        editor.FillGroupTree();
    }
    static void EditTextHeight(CDrawConfigEditor& editor, const wchar_t* text)
    {
        editor.SelectNode(Node(editor, L"标注样式"));
        CKdParamGridRow* row = RowNamed(editor, L"文本高度");
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(CKdParamGridModel::SetText(*row, text), CKdParamGridModel::Check::Accepted);
    }

    TestFolder m_folder;
    const std::filesystem::path m_dir = m_folder / "Config";
    std::string m_a, m_b, m_oldHive;
    CRecordingMessageSink m_sink;
    CScopedMessageSink m_scoped{m_sink};
};

TEST_F(Editor, CancelAtOnceHandsBackTheFileNameAndWritesNothing)
{
    CDrawConfigEditor editor(Path("a.xml"));
    Start(editor);
    wchar_t buffer[128] = L"a.xml";
    EXPECT_TRUE(editor.HandBack(buffer, 128));
    EXPECT_EQ(CString(buffer), L"a.xml");
    EXPECT_EQ(ReadFileBytes(m_dir / "a.xml"), m_a);
    EXPECT_EQ(editor.Caption(), L"绘图参数配置 [a.xml]");
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(Editor, StyleChangeSavesTheFileLeftAndHandsBackTheNewOne)
{
    CDrawConfigEditor editor(Path("a.xml"));
    Start(editor);
    const std::vector<CString> styles = editor.StyleNames();
    EXPECT_EQ(styles, (std::vector<CString>{L"a.xml", L"b.xml"}));
    EXPECT_EQ(CDrawConfigEditor::IndexOfName(styles, editor.GetConfigFileName()), 0);
    EditTextHeight(editor, L"3.5");

    EXPECT_TRUE(editor.ChangeStyle(L"b.xml"));
    EXPECT_EQ(editor.Caption(), L"绘图参数配置 [b.xml]");
    EXPECT_EQ(editor.Document().m_Dimen.m_dTextHeight, 4.0) << "b.xml is shown";
    CKdParamDocument a;
    ASSERT_EQ(a.ReadFile(Path("a.xml")), CKoEnum::XmlNoError);
    EXPECT_EQ(a.m_Dimen.m_dTextHeight, 3.5);
    EXPECT_EQ(a.m_FileHeader.m_strName, L"甲");

    // Cancel now: b.xml was not written, its name goes back.
    wchar_t buffer[128] = L"a.xml";
    EXPECT_TRUE(editor.HandBack(buffer, 128));
    EXPECT_EQ(CString(buffer), L"b.xml");
    EXPECT_EQ(ReadFileBytes(m_dir / "b.xml"), m_b);
}

TEST_F(Editor, EmptyStyleStopsAfterSaving)
{
    CDrawConfigEditor editor(Path("a.xml"));
    Start(editor);
    EditTextHeight(editor, L"6");
    EXPECT_FALSE(editor.ChangeStyle(L""));
    EXPECT_EQ(editor.GetConfigFileName(), L"a.xml");
    CKdParamDocument a;
    a.ReadFile(Path("a.xml"));
    EXPECT_EQ(a.m_Dimen.m_dTextHeight, 6.0);
}

// OK after changing one value: the file differs from an unchanged OK's file
// in that value only.
TEST_F(Editor, OkWritesOnlyWhatWasChanged)
{
    {
        CDrawConfigEditor editor(Path("a.xml"));
        Start(editor);
        for (int node = 0; node < static_cast<int>(editor.TreeNodes().size()); ++node)
            editor.SelectNode(node); // every group looked at
        editor.Ok();
    }
    const std::string unchanged = Utf8(ReadFileBytes(m_dir / "a.xml"));
    CKdParamDocument viewed;
    ASSERT_EQ(viewed.ReadFile(Path("a.xml")), CKoEnum::XmlNoError);
    EXPECT_EQ(viewed.m_Leader.m_dArrowAngle, 3.1415926 / 8.0) << "π/8 keeps its digits after 引线标注 was shown";
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_sink.Messages()[0].text, L"请注意：图层、文本样式、标注样式及箭头参数设置只在新建dwg中生效！");
    EXPECT_EQ(m_sink.Messages()[0].title, L"提示");

    {
        CDrawConfigEditor editor(Path("a.xml"));
        Start(editor);
        EditTextHeight(editor, L"3.5");
        editor.Ok();
    }
    std::string changed = Utf8(ReadFileBytes(m_dir / "a.xml"));
    ASSERT_NE(changed, unchanged);
    const std::string edited = "<文本高度>3.5</文本高度>";
    const size_t at = changed.find(edited, changed.find("<标注样式 "));
    ASSERT_NE(at, std::string::npos) << changed;
    EXPECT_LT(at, changed.find("</标注样式>"));
    changed.replace(at, edited.size(), "<文本高度>2.5</文本高度>");
    EXPECT_EQ(changed, unchanged);
}

TEST_F(Editor, LastGroupIsKeptOnOkAndSelectedNextTime)
{
    {
        CDrawConfigEditor editor(Path("a.xml"));
        Start(editor);
        EXPECT_EQ(editor.GetTreeSelection(), 0);
        EXPECT_EQ(editor.Grid().Rows().Count(), 0) << "the root shows an empty grid";
        editor.SelectNode(Node(editor, L"引线标注"));
        editor.Ok();
    }
    CString stored;
    ASSERT_TRUE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, CDrawConfigEditor::kProfileKey, L"ParaLast", stored));
    EXPECT_EQ(stored, L"引线标注");

    CDrawConfigEditor editor(Path("a.xml"));
    Start(editor);
    EXPECT_EQ(editor.TreeNodes()[static_cast<size_t>(editor.GetTreeSelection())].text, L"引线标注");
    EXPECT_GT(editor.Grid().Rows().Count(), 0);
}

struct LastGroupCase
{
    const char* name;
    const wchar_t* stored;
};

class EditorLastGroup : public Editor, public testing::WithParamInterface<LastGroupCase>
{
};

TEST_P(EditorLastGroup, ShortOrUnknownNamesSelectTheRoot)
{
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, CDrawConfigEditor::kProfileKey, L"ParaLast",
                                     GetParam().stored, true));
    CDrawConfigEditor editor(Path("a.xml"));
    Start(editor);
    EXPECT_EQ(editor.GetTreeSelection(), 0);
    EXPECT_EQ(editor.GetLastGroup(), L"通用");
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorLastGroup,
                         testing::Values(LastGroupCase{"OneCharacter", L"钢"}, LastGroupCase{"TwoCharacters", L"折断"},
                                         LastGroupCase{"Root", L"通用"}, LastGroupCase{"HiddenGroup", L"钢板明细"},
                                         LastGroupCase{"Unknown", L"不存在的组"}),
                         RowName());

TEST_F(Editor, TreeListsShownGroupsOnly)
{
    CDrawConfigEditor editor(Path("a.xml"));
    Start(editor);
    ASSERT_EQ(editor.TreeNodes().size(), 19u);
    EXPECT_EQ(editor.TreeNodes()[0].text, L"通用");
    EXPECT_EQ(editor.TreeNodes()[0].group, nullptr);
    EXPECT_EQ(editor.TreeNodes()[7].text, L"标注样式");
    EXPECT_EQ(editor.TreeNodes()[18].text, L"钢筋数量");
    for (const wchar_t* hidden : {L"钢板明细", L"钢板汇总", L"加劲肋间距", L"主梁板厚", L"人洞明细", L"人洞汇总", L"隔板板厚"})
        EXPECT_EQ(Node(editor, hidden), -1);
}

struct SaveAsCase
{
    const char* name;
    const wchar_t* typed;
    const wchar_t* result; // null: refused
};

class EditorSaveAsName : public Editor, public testing::WithParamInterface<SaveAsCase>
{
};

TEST_P(EditorSaveAsName, PlainNamesGetTheirExtension)
{
    CString name = GetParam().typed;
    const bool accepted = CDrawConfigEditor::CheckSaveAsName(Text(m_dir) + L"/", name, 128);
    if (GetParam().result == nullptr)
    {
        EXPECT_FALSE(accepted);
        ASSERT_EQ(m_sink.Messages().size(), 1u);
        EXPECT_EQ(m_sink.Messages()[0].title, L"提示信息");
        return;
    }
    EXPECT_TRUE(accepted);
    EXPECT_EQ(name, GetParam().result);
    EXPECT_TRUE(m_sink.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorSaveAsName,
                         testing::Values(SaveAsCase{"NoExtension", L"abc", L"abc.xml"},
                                         SaveAsCase{"XmlInside", L"a.xml.bak", L"a.xml.bak"},
                                         SaveAsCase{"Capitals", L"A.XML", L"A.XML.xml"},
                                         SaveAsCase{"Chinese", L"桥梁样式", L"桥梁样式.xml"},
                                         SaveAsCase{"Empty", L"", nullptr},
                                         SaveAsCase{"ParentFolder", L"../x", nullptr},
                                         SaveAsCase{"SubFolder", L"a/b", nullptr},
                                         SaveAsCase{"Backslash", L"a\\b", nullptr},
                                         SaveAsCase{"DotDot", L"..", nullptr}),
                         RowName());

TEST_F(Editor, SaveAsNameFitsTheBufferExactly)
{
    CString name(std::wstring(123, L'y').c_str());
    EXPECT_TRUE(CDrawConfigEditor::CheckSaveAsName(Text(m_dir) + L"/", name, 128));
    EXPECT_EQ(name.GetLength(), 127);
    CString longer(std::wstring(124, L'y').c_str());
    EXPECT_FALSE(CDrawConfigEditor::CheckSaveAsName(Text(m_dir) + L"/", longer, 128));
    EXPECT_EQ(m_sink.Messages().at(0).text, L"文件名称过长：连同扩展名最多127个字符。");
}

TEST_F(Editor, SaveAsOverAnExistingFileAsks)
{
    CString name = L"b";
    m_sink.QueueAnswer(IDNO);
    EXPECT_FALSE(CDrawConfigEditor::CheckSaveAsName(Text(m_dir) + L"/", name, 128));
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_sink.Messages()[0].text, L"文件“b.xml”已存在，是否覆盖该文件？");
    EXPECT_EQ(m_sink.Messages()[0].type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    m_sink.QueueAnswer(IDYES);
    EXPECT_TRUE(CDrawConfigEditor::CheckSaveAsName(Text(m_dir) + L"/", name, 128));
    EXPECT_EQ(name, L"b.xml");
}

TEST_F(Editor, SaveAsCreatesTheFileAndHandsItBack)
{
    CDrawConfigEditor editor(Path("a.xml"));
    Start(editor);
    EditTextHeight(editor, L"5");
    CString name = L"abc";
    ASSERT_TRUE(CDrawConfigEditor::CheckSaveAsName(editor.GetFolder(), name, editor.GetNameCapacity()));
    editor.SaveAs(name);
    EXPECT_EQ(editor.StyleNames(), (std::vector<CString>{L"a.xml", L"abc.xml", L"b.xml"}));
    CKdParamDocument saved;
    ASSERT_EQ(saved.ReadFile(Path("abc.xml")), CKoEnum::XmlNoError);
    EXPECT_EQ(saved.m_Dimen.m_dTextHeight, 5.0);
    EXPECT_EQ(ReadFileBytes(m_dir / "a.xml"), m_a) << "the file left is not saved by save-as";
    wchar_t buffer[128] = L"a.xml";
    EXPECT_TRUE(editor.HandBack(buffer, 128));
    EXPECT_EQ(CString(buffer), L"abc.xml");
}

TEST_F(Editor, HandBackLeavesTheBufferWhenTheNameDoesNotFit)
{
    CDrawConfigEditor editor(Path("a.xml"));
    wchar_t buffer[5] = L"keep";
    EXPECT_FALSE(editor.HandBack(buffer, 5));
    EXPECT_EQ(CString(buffer), L"keep");
    wchar_t exact[6] = L"xxxxx";
    EXPECT_TRUE(editor.HandBack(exact, 6));
    EXPECT_EQ(CString(exact), L"a.xml");
}

TEST_F(Editor, FolderWithoutFileNameShowsTheBuiltInConfigurationAndWritesNothing)
{
    CDrawConfigEditor editor(Text(m_dir) + L"/");
    Start(editor);
    EXPECT_EQ(editor.Caption(), L"绘图参数配置 []");
    EXPECT_EQ(editor.StyleNames().size(), 2u);
    EditTextHeight(editor, L"7");
    editor.Ok();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), std::filesystem::directory_iterator()), 2);
    wchar_t buffer[128] = L"keep";
    EXPECT_FALSE(editor.HandBack(buffer, 128));
    EXPECT_EQ(CString(buffer), L"keep");
    // The user may still pick a style from the list.
    EXPECT_TRUE(editor.ChangeStyle(L"b.xml"));
    EXPECT_EQ(editor.Document().m_Dimen.m_dTextHeight, 4.0);
}

TEST_F(Editor, UnreadableFileIsNeverWrittenWithoutConsent)
{
    const std::string damaged =
        CodePage::WideToGbk(L"<?xml version=\"1.0\"?><配置数据><文件头 版本=\"9\"/></配置数据>");
    ASSERT_TRUE(WriteFileBytes(m_dir / "bad.xml", damaged));
    CDrawConfigEditor editor(Path("bad.xml"));
    Start(editor);
    EXPECT_TRUE(editor.IsUnreadable());
    EXPECT_EQ(editor.GetReadResult(), CKoEnum::XmlVersionError);
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_NE(m_sink.Messages()[0].text.Find(L"无法读取配置文件“bad.xml”"), -1);

    m_sink.QueueAnswer(IDNO);
    editor.Ok();
    EXPECT_EQ(ReadFileBytes(m_dir / "bad.xml"), damaged);
    m_sink.QueueAnswer(IDNO);
    EXPECT_TRUE(editor.ChangeStyle(L"a.xml"));
    EXPECT_EQ(ReadFileBytes(m_dir / "bad.xml"), damaged);
    ASSERT_EQ(m_sink.Messages().size(), 4u);
    EXPECT_EQ(m_sink.Messages()[1].title, L"确认覆盖");
    EXPECT_EQ(m_sink.Messages()[1].type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(m_sink.Messages()[2].title, L"提示") << "OK still closes";
    EXPECT_EQ(m_sink.Messages()[3].title, L"确认覆盖");

    // Back to it, and this time the user agrees.
    EXPECT_TRUE(editor.ChangeStyle(L"bad.xml"));
    m_sink.QueueAnswer(IDYES);
    EXPECT_TRUE(editor.StoreAndSave());
    CKdParamDocument written;
    EXPECT_EQ(written.ReadFile(Path("bad.xml")), CKoEnum::XmlNoError);
    EXPECT_FALSE(editor.IsUnreadable());
}

TEST_F(Editor, MissingFileIsCreatedWithoutQuestion)
{
    CDrawConfigEditor editor(Path("new.xml"));
    Start(editor);
    EXPECT_FALSE(editor.IsUnreadable());
    EXPECT_TRUE(m_sink.Messages().empty());
    EXPECT_TRUE(editor.StoreAndSave());
    EXPECT_TRUE(std::filesystem::exists(m_dir / "new.xml"));
}

TEST_F(Editor, DefaultsAskAndAreSavedOnlyLater)
{
    CDrawConfigEditor editor(Path("b.xml"));
    Start(editor);
    m_sink.QueueAnswer(IDNO);
    EXPECT_FALSE(editor.Defaults());
    EXPECT_EQ(editor.Document().m_Dimen.m_dTextHeight, 4.0);
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_sink.Messages()[0].text, L"本操作将使用系统默认替换用户当前设置，是否需要继续？");
    EXPECT_EQ(m_sink.Messages()[0].title, L"确认替换");

    EditTextHeight(editor, L"9"); // typed, not yet written back: dropped by the defaults
    m_sink.QueueAnswer(IDYES);
    EXPECT_TRUE(editor.Defaults());
    EXPECT_EQ(editor.Document().m_Dimen.m_dTextHeight, 2.5);
    EXPECT_EQ(editor.GetTreeSelection(), Node(editor, L"标注样式")) << "the tree is refilled on the same group";
    EXPECT_EQ(ReadFileBytes(m_dir / "b.xml"), m_b);
    editor.Ok();
    CKdParamDocument b;
    b.ReadFile(Path("b.xml"));
    EXPECT_EQ(b.m_Dimen.m_dTextHeight, 2.5);
}
}
