// The configuration manager's list on a folder of files: listing, copying
// under a new name, deleting, and what the user is told when one fails.
#include "CKxCfgList.h"
#include "MessageSink.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class CfgList : public testing::Test
{
protected:
    void Add(const std::string& name, const std::string& content = "<配置数据/>")
    {
        ASSERT_TRUE(WriteFileBytes(m_folder / (name + ".xml"), content));
    }
    CString Folder() const { return CString::FromUtf8(m_folder.path().string()); }
    std::vector<CString> Names(std::initializer_list<const wchar_t*> names)
    {
        std::vector<CString> out;
        for (const wchar_t* name : names)
            out.emplace_back(name);
        return out;
    }

    TestFolder m_folder;
    CRecordingMessageSink m_sink;
    CScopedMessageSink m_scoped{m_sink};
};

TEST_F(CfgList, ListsXmlFilesSortedWithoutExtensionAndSelectsTheFirst)
{
    Add("缺省");
    Add("b");
    Add("a");
    WriteFileBytes(m_folder / "note.txt", "x");
    std::filesystem::create_directory(m_folder / "dir.xml");
    WriteFileBytes(m_folder / "UPPER.XML", "x");
    CKxCfgList list(Folder());
    list.Fill();
    EXPECT_EQ(list.Names(), Names({L"UPPER", L"a", L"b", L"缺省"}));
    EXPECT_EQ(list.GetSelection(), 0);
    EXPECT_EQ(list.NamesInUse(), Names({L"缺省", L"b", L"a", L"UPPER"}));
    EXPECT_EQ(list.PathOf(L"a"), Folder() + L"/a.xml");
}

TEST_F(CfgList, FiftyOneFilesListFifty)
{
    for (int k = 0; k < 51; ++k)
        Add("c" + std::to_string(100 + k));
    CKxCfgList list(Folder());
    list.Fill();
    ASSERT_EQ(list.Names().size(), 50u);
    EXPECT_EQ(list.Names().front(), L"c100");
    EXPECT_EQ(list.Names().back(), L"c149");
}

// An empty folder: "新建" makes the first configuration from the preset.
TEST_F(CfgList, NewInAnEmptyFolderStartsFromThePreset)
{
    CKxCfgList list(Folder());
    list.Fill();
    EXPECT_TRUE(list.Names().empty());
    EXPECT_EQ(list.GetSelection(), -1);
    EXPECT_FALSE(list.DeleteConfig());
    ASSERT_TRUE(list.NewConfig(L"桥梁"));
    EXPECT_TRUE(m_sink.Messages().empty());
    ASSERT_EQ(list.Names(), std::vector<CString>{L"桥梁"});
    const std::string preset = ReadFileBytes(m_folder / "桥梁.xml");
    EXPECT_EQ(preset.rfind("<?xml version=\"1.0\" encoding=\"ANSI\" ?>\r\n", 0), 0u);
    // The header's name, "箱梁标准配置" in GBK.
    EXPECT_NE(preset.find("\xCF\xE4\xC1\xBA\xB1\xEA\xD7\xBC\xC5\xE4\xD6\xC3"), std::string::npos);
}

// A missing folder lists nothing; "新建" cannot write there and says so.
TEST_F(CfgList, MissingFolderListsNothingAndNewSaysWhy)
{
    CKxCfgList list(Folder() + L"/missing");
    list.Fill();
    EXPECT_TRUE(list.Names().empty());
    EXPECT_EQ(list.GetSelection(), -1);
    EXPECT_FALSE(list.DeleteConfig());
    EXPECT_TRUE(m_sink.Messages().empty());
    EXPECT_FALSE(list.NewConfig(L"x"));
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_NE(m_sink.Messages().back().text.Find(L"无法新建配置“x”"), -1);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing"));
}

TEST_F(CfgList, NewCopiesTheSelectedConfiguration)
{
    Add("a", "<甲/>");
    Add("b", "<乙/>");
    CKxCfgList list(Folder());
    list.Fill();
    list.Select(1);
    EXPECT_TRUE(list.NewConfig(L"c"));
    EXPECT_EQ(ReadFileBytes(m_folder / "c.xml"), "<乙/>");
    EXPECT_EQ(list.Names(), Names({L"a", L"b", L"c"}));
    EXPECT_EQ(list.SelectedName(), L"b");
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(CfgList, NewWithAnExistingNameCopiesNothingAndSaysSo)
{
    Add("a", "<甲/>");
    Add("b", "<乙/>");
    CKxCfgList list(Folder());
    list.Fill();
    EXPECT_FALSE(list.NewConfig(L"b"));
    EXPECT_EQ(ReadFileBytes(m_folder / "b.xml"), "<乙/>");
    EXPECT_EQ(list.Names(), Names({L"a", L"b"}));
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_sink.Messages()[0].text, L"配置“b”已经存在，没有复制。");
    EXPECT_EQ(m_sink.Messages()[0].title, L"新建配置");
}

// Typed names stay inside the configuration folder.
TEST_F(CfgList, NewRefusesNamesThatAreNoPlainFileNames)
{
    std::filesystem::create_directory(m_folder / "Config");
    WriteFileBytes(m_folder / "Config" / "a.xml", "<甲/>");
    CKxCfgList list(CString::FromUtf8((m_folder / "Config").string()));
    list.Fill();
    for (const wchar_t* name : {L"../x", L"a/b", L"", L"..", L"a\\b"})
        EXPECT_FALSE(list.NewConfig(name)) << CString(name).ToUtf8();
    EXPECT_FALSE(std::filesystem::exists(m_folder / "x.xml"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Config" / ".xml"));
    EXPECT_EQ(m_sink.Messages().size(), 5u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder / "Config"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CfgList, NewReportsAFailedCopyAndListsTheFolderAsItIs)
{
    Add("a");
    Add("b");
    CKxCfgList list(Folder());
    list.Fill();
    std::filesystem::remove(m_folder / "a.xml"); // gone behind the list's back
    EXPECT_FALSE(list.NewConfig(L"c"));
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_NE(m_sink.Messages()[0].text.Find(L"无法复制配置“a”为“c”"), -1);
    EXPECT_EQ(list.Names(), Names({L"b"}));
}

TEST_F(CfgList, DeleteAsksAndSelectsTheEntryBefore)
{
    for (const char* name : {"a", "b", "c", "d"})
        Add(name);
    CKxCfgList list(Folder());
    list.Fill();
    list.Select(2);
    m_sink.QueueAnswer(IDNO);
    EXPECT_FALSE(list.DeleteConfig());
    EXPECT_TRUE(std::filesystem::exists(m_folder / "c.xml"));
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_sink.Messages()[0].text, L"删除的配置无法恢复，确实需要删除选定配置吗？");
    EXPECT_EQ(m_sink.Messages()[0].title, L"确认删除");
    EXPECT_EQ(m_sink.Messages()[0].type, MB_YESNO | MB_ICONQUESTION);

    m_sink.QueueAnswer(IDYES);
    EXPECT_TRUE(list.DeleteConfig());
    EXPECT_FALSE(std::filesystem::exists(m_folder / "c.xml"));
    EXPECT_EQ(list.Names(), Names({L"a", L"b", L"d"}));
    EXPECT_EQ(list.SelectedName(), L"b");

    list.Select(0);
    m_sink.QueueAnswer(IDYES);
    EXPECT_TRUE(list.DeleteConfig());
    EXPECT_EQ(list.Names(), Names({L"b", L"d"}));
    EXPECT_EQ(list.SelectedName(), L"b") << "the new first entry";
}

TEST_F(CfgList, DeleteIsRefusedWhileOneIsLeft)
{
    Add("only");
    CKxCfgList list(Folder());
    list.Fill();
    EXPECT_FALSE(list.DeleteConfig());
    EXPECT_TRUE(m_sink.Messages().empty());
    EXPECT_TRUE(std::filesystem::exists(m_folder / "only.xml"));
}

TEST_F(CfgList, DeleteReportsAFailureAndListsTheFolderAsItIs)
{
    Add("a");
    Add("b");
    Add("c");
    CKxCfgList list(Folder());
    list.Fill();
    list.Select(1);
    std::filesystem::remove(m_folder / "b.xml");
    m_sink.QueueAnswer(IDYES);
    EXPECT_FALSE(list.DeleteConfig());
    ASSERT_EQ(m_sink.Messages().size(), 2u);
    EXPECT_NE(m_sink.Messages()[1].text.Find(L"无法删除配置“b”"), -1);
    EXPECT_EQ(list.Names(), Names({L"a", L"c"}));
}
}

namespace
{
// "a\xFF.xml" and "a\xEF\xBF\xBD.xml" (U+FFFD in UTF-8) are two files: both
// listed apart, and deleting one leaves the other.
TEST_F(CfgList, NamesThatAreNotUtf8AreShownEscapedAndDeletedByTheirOwnBytes)
{
    Add("a\xFF");
    Add("a\xEF\xBF\xBD");
    Add("b");
    CKxCfgList list(Folder());
    list.Fill();
    // Sorted by their bytes: EF BF BD before FF.
    ASSERT_EQ(list.Names(), Names({L"a\xFFFD", L"a\\xFF", L"b"}));
    CString path;
    list.Select(1);
    EXPECT_FALSE(list.SelectedPath(path)) << "the editor cannot be handed that name";
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_NE(m_sink.Messages()[0].text.Find(L"a\\xFF"), -1);
    list.Select(0);
    ASSERT_TRUE(list.SelectedPath(path));
    EXPECT_EQ(path, Folder() + L"/a\xFFFD.xml");

    list.Select(1);
    m_sink.QueueAnswer(IDYES);
    ASSERT_TRUE(list.DeleteConfig());
    EXPECT_FALSE(std::filesystem::exists(m_folder / "a\xFF.xml"));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "a\xEF\xBF\xBD.xml"));
    EXPECT_EQ(list.Names(), Names({L"a\xFFFD", L"b"}));

    // A copy of the other one is a copy of its own bytes.
    WriteFileBytes(m_folder / "a\xEF\xBF\xBD.xml", "<其一/>");
    list.Select(0);
    ASSERT_TRUE(list.NewConfig(L"c"));
    EXPECT_EQ(ReadFileBytes(m_folder / "c.xml"), "<其一/>");
}

struct DisplayCase
{
    const char* name;
    std::string bytes;
    const wchar_t* shown;
};

class CfgDisplayName : public testing::TestWithParam<DisplayCase>
{
};

TEST_P(CfgDisplayName, EscapesEveryByteThatIsNoUtf8)
{
    EXPECT_EQ(CKxCfgList::DisplayName(GetParam().bytes), CString(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Names, CfgDisplayName,
                         testing::Values(DisplayCase{"Chinese", "缺省", L"缺省"},
                                         DisplayCase{"Latin1Byte", "caf\xE9", L"caf\\xE9"},
                                         DisplayCase{"CutSequence", "\xE7\xBC", L"\\xE7\\xBC"},
                                         DisplayCase{"Overlong", "\xC0\xAF", L"\\xC0\\xAF"},
                                         DisplayCase{"Surrogate", "\xED\xA0\x80", L"\\xED\\xA0\\x80"},
                                         DisplayCase{"ReplacementCharacter", "\xEF\xBF\xBD", L"\xFFFD"}),
                         [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });
} // namespace
