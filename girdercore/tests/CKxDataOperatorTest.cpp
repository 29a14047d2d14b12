#include "CArchive.h"
#include "CFile.h"
#include "CKxDataOperator.h"
#include "CKxDrawControl.h"
#include "CKxProjectInfo.h"
#include "CKxSpanLayout.h"
#include "CKxVersionTooNew.h"
#include "CTextArchive.h"
#include "DataBytes.h"
#include "MessageSink.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A class now at version 2: version 1 stored only the count, version 2
// added the length (default 7.5 when read from version 1).
class CVersioned : public CKxDataOperator
{
public:
    CVersioned() { m_iVersion = 2; }
    void ParamCopy(const CVersioned& src) { *this = src; }

    int m_iCount = 3;
    double m_dLength = 1.25;
    int m_iLoadedWith = 0; // which loader ran

protected:
    void StoringOnVer01(CArchive& ar) const override { ar << m_iCount; }
    int LoadingOnVer01(CArchive& ar) override
    {
        ar >> m_iCount;
        m_dLength = 7.5;
        m_iLoadedWith = 1;
        return 1;
    }
    void StoringOnVer02(CArchive& ar) const override { ar << m_iCount << m_dLength; }
    int LoadingOnVer02(CArchive& ar) override
    {
        ar >> m_iCount >> m_dLength;
        m_iLoadedWith = 2;
        return 1;
    }
};

// A parent with two versioned members, stored in their frames.
class CParent : public CKxDataOperator
{
public:
    CVersioned m_First;
    CVersioned m_Second;

protected:
    void StoringOnVer01(CArchive& ar) const override
    {
        StoringMember(ar, m_First);
        StoringMember(ar, m_Second);
    }
    int LoadingOnVer01(CArchive& ar) override
    {
        LoadingMember(ar, m_First);
        LoadingMember(ar, m_Second);
        return 1;
    }
};

// Produces a given number of numbered messages, half errors, half warnings.
class CNoisy : public CKxDataOperator
{
public:
    explicit CNoisy(int messageCount) : m_iMessages(messageCount) {}
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override
    {
        const int start = count;
        for (int i = 0; i < m_iMessages; ++i)
        {
            CString text;
            text.Format(L"%c第%d条", i % 2 ? L'W' : L'E', i);
            AddDataErrorInfo(text, messages, maxCount, count);
        }
        return count - start;
    }
    int m_iMessages;
};

// A parent that adds one message of its own, then its members' messages.
class CNoisyParent : public CKxDataOperator
{
public:
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override
    {
        const int start = count;
        AddDataErrorInfo(L"E父对象", messages, maxCount, count);
        m_A.GetDataErrorInfo(messages, maxCount, count);
        m_B.GetDataErrorInfo(messages, maxCount, count);
        return count - start;
    }
    CNoisy m_A{2};
    CNoisy m_B{1};
};

const CString TooNewText = L"因系统安装的程序版本太低而无法读取，请联系开发商升级！";
} // namespace

TEST(DataOperatorStrings, EmptyStringIsFourBytes)
{
    CKxProjectInfo info;
    info.ParamClear();
    const Bytes expected = {0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00};
    EXPECT_EQ(Hex(StoredBytes(info)), Hex(expected));

    CKxProjectInfo back;
    EXPECT_EQ(LoadBytes(back, expected), expected.size());
    EXPECT_TRUE(back.m_strProjectName.IsEmpty());
    EXPECT_TRUE(back.m_strBridgeName.IsEmpty());
    EXPECT_TRUE(back.m_strRemark.IsEmpty());
}

TEST(DataOperatorStrings, ChineseTextIsUtf16WithMarker)
{
    CKxDrawControl control; // drawing style "缺省"
    const Bytes bytes = StoredBytes(control);
    ASSERT_GE(bytes.size(), 12u);
    const Bytes style(bytes.begin() + 4, bytes.begin() + 12);
    EXPECT_EQ(Hex(style), "FF FE FF 02 3A 7F 01 77");
}

TEST(DataOperatorVersions, Version2StoredAndReadWithItsLoader)
{
    CVersioned object;
    object.m_iCount = 9;
    object.m_dLength = 2.5;
    const Bytes bytes = StoredBytes(object);
    EXPECT_EQ(Hex(bytes), Hex(Concat({Int32Bytes(2), Int32Bytes(9), DoubleBytes(2.5)})));

    CVersioned back;
    EXPECT_EQ(LoadBytes(back, bytes), bytes.size());
    EXPECT_EQ(back.m_iLoadedWith, 2);
    EXPECT_EQ(back.m_iCount, 9);
    EXPECT_EQ(back.m_dLength, 2.5);
}

TEST(DataOperatorVersions, OlderVersionReadWithDefaultsAndStoredAsCurrent)
{
    const Bytes v1 = Concat({Int32Bytes(1), Int32Bytes(4)});
    CVersioned back;
    EXPECT_EQ(LoadBytes(back, v1), v1.size());
    EXPECT_EQ(back.m_iLoadedWith, 1);
    EXPECT_EQ(back.m_iCount, 4);
    EXPECT_EQ(back.m_dLength, 7.5);
    EXPECT_EQ(back.GetVersion(), 2);
    EXPECT_EQ(Hex(StoredBytes(back)), Hex(Concat({Int32Bytes(2), Int32Bytes(4), DoubleBytes(7.5)})));
}

TEST(DataOperatorVersions, TooNewObjectRefusedWithMessageAndNothingRead)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);

    // Parent frame, first member at version 3 (too new), second member valid.
    const Bytes bytes = Concat({Int32Bytes(1), Int32Bytes(3), Int32Bytes(77), DoubleBytes(8.0),
                                Int32Bytes(2), Int32Bytes(55), DoubleBytes(9.0)});
    CParent parent;
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    try
    {
        parent.Serialize(ar);
        FAIL() << "a too-new object must stop the read";
    }
    catch (const CKxVersionTooNew& e)
    {
        EXPECT_EQ(e.m_iStoredVersion, 3);
        EXPECT_EQ(e.m_iClassVersion, 2);
    }
    // Only the two version numbers were read: the refused payload is next.
    std::int32_t next = 0;
    ar >> next;
    EXPECT_EQ(next, 77);
    // Both members keep their values; the second was never reached.
    EXPECT_EQ(parent.m_First.m_iCount, 3);
    EXPECT_EQ(parent.m_First.m_dLength, 1.25);
    EXPECT_EQ(parent.m_First.m_iLoadedWith, 0);
    EXPECT_EQ(parent.m_Second.m_iCount, 3);
    EXPECT_EQ(parent.m_Second.m_iLoadedWith, 0);

    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, TooNewText);
    EXPECT_EQ(sink.Messages()[0].title, CString(L"版本过低"));
    EXPECT_EQ(sink.Messages()[0].type & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST(DataOperatorVersions, TooNewObjectRefusedOnTextArchive)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);
    CKxSpanLayout layout;
    EXPECT_THROW(LoadText(layout, "2\n0\n1\n2\n3\n"), CKxVersionTooNew);
    EXPECT_EQ(layout.m_iStructureType, 1);
    EXPECT_EQ(layout.m_dSideSpan, 66.0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, TooNewText);
}

// A stored version below 1 or far above any program's is damage, not a
// newer program: refused as a damaged stream, with no message to upgrade.
class DamagedVersion : public testing::TestWithParam<std::int32_t>
{
};

TEST_P(DamagedVersion, IsADamagedStreamWithoutMessage)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);
    CVersioned object;
    try
    {
        LoadBytes(object, Concat({Int32Bytes(GetParam()), Int32Bytes(5)}));
        FAIL() << "version " << GetParam() << " must not be read past";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    EXPECT_EQ(object.m_iCount, 3);
    EXPECT_TRUE(sink.Messages().empty()) << sink.Messages()[0].text.ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(DataOperatorVersions, DamagedVersion,
                         testing::Values(0, -1, CKxDataOperator::MaxFutureVersion + 1, 0x70a41f8e));

TEST(DataOperatorVersions, VersionUpToTheFutureLimitIsANewerProgram)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope(sink);
    CVersioned object;
    EXPECT_THROW(LoadBytes(object, Concat({Int32Bytes(CKxDataOperator::MaxFutureVersion), Int32Bytes(5)})),
                 CKxVersionTooNew);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, TooNewText);
}

TEST(DataOperatorVersions, VersionWithoutLoaderReadsOnlyTheVersion)
{
    // A class at version 3 with no loaders of its own: a stored version 2
    // is read with the base loader, which reads nothing.
    class CNoLoader : public CKxDataOperator
    {
    public:
        CNoLoader() { m_iVersion = 3; }
    };
    CNoLoader object;
    const Bytes bytes = Concat({Int32Bytes(2), Int32Bytes(99)});
    EXPECT_EQ(LoadBytes(object, bytes), 4u);
    EXPECT_EQ(object.GetVersion(), 3);
}

namespace
{
// Opens the protected storing and loading steps to the tests.
class CExposedLayout : public CKxSpanLayout
{
public:
    using CKxDataOperator::Loading;
    using CKxDataOperator::Storing;
};

CArchiveException::Cause CauseOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const CArchiveException& e)
    {
        return e.m_cause;
    }
    return CArchiveException::none;
}
} // namespace

TEST(DataOperatorArchive, WrongDirectionRaisesArchiveErrors)
{
    CExposedLayout layout;
    CMemFile loadFile(StoredBytes(layout));
    CArchive loading(&loadFile, CArchive::load);
    EXPECT_EQ(CauseOf([&] { layout.Storing(loading); }), CArchiveException::readOnly);

    CMemFile storeFile;
    CArchive storing(&storeFile, CArchive::store);
    EXPECT_EQ(CauseOf([&] { layout.Loading(storing); }), CArchiveException::writeOnly);
}

TEST(DataOperatorArchive, ShortStreamRaisesEndOfFile)
{
    CKxSpanLayout layout;
    Bytes bytes = StoredBytes(layout);
    bytes.resize(bytes.size() - 3);
    CKxSpanLayout back;
    EXPECT_EQ(CauseOf([&] { LoadBytes(back, bytes); }), CArchiveException::endOfFile);
    EXPECT_EQ(CauseOf([&] { LoadBytes(back, Bytes{0x01, 0x00}); }), CArchiveException::endOfFile);
}

TEST(DataOperatorText, Version2ObjectIsOneLineAndReadsNothingMore)
{
    CVersioned object;
    EXPECT_EQ(TextForm(object), "2\n");

    CVersioned back;
    back.m_iCount = 11;
    LoadText(back, "2\n5\n");
    EXPECT_EQ(back.m_iCount, 11);
    EXPECT_EQ(back.m_iLoadedWith, 0);
}

TEST(DataOperatorMessages, BufferFormStopsAtTheMaximum)
{
    CNoisy noisy(3);
    CString buffer[10];
    int count = 8;
    EXPECT_EQ(noisy.GetDataErrorInfo(buffer, 10, count), 2);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(buffer[8], CString(L"E第0条"));
    EXPECT_EQ(buffer[9], CString(L"W第1条"));
}

TEST(DataOperatorMessages, AddRefusesCountsOutsideTheBuffer)
{
    CNoisy noisy(0);
    CString buffer[2];
    int count = -1;
    EXPECT_EQ(noisy.AddDataErrorInfo(L"E x", buffer, 2, count), 0);
    EXPECT_EQ(count, -1);
    count = 2;
    EXPECT_EQ(noisy.AddDataErrorInfo(L"E x", buffer, 2, count), 0);
    EXPECT_EQ(count, 2);
    count = 1;
    EXPECT_EQ(noisy.AddDataErrorInfo(L"E x", buffer, 2, count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(buffer[1], CString(L"E x"));
}

TEST(DataOperatorMessages, ArrayFormKeepsEarlierContentsAndCapsAt100)
{
    CNoisy noisy(120);
    CStringArray messages;
    messages.Add(L"W之前");
    EXPECT_EQ(noisy.GetDataErrorInfo(messages), 100);
    ASSERT_EQ(messages.GetSize(), 101);
    EXPECT_EQ(messages[0], CString(L"W之前"));
    EXPECT_EQ(messages[1], CString(L"E第0条"));
    EXPECT_EQ(messages[100], CString(L"W第99条"));
}

TEST(DataOperatorMessages, DroppedMessagesAreCounted)
{
    struct Row { int produced; int kept; int dropped; };
    for (const Row row : {Row{0, 0, 0}, Row{99, 99, 0}, Row{100, 100, 0}, Row{101, 100, 1}, Row{120, 100, 20}, Row{1000, 100, 900}})
    {
        CNoisy noisy(row.produced);
        CStringArray messages;
        int dropped = -1;
        EXPECT_EQ(noisy.GetDataErrorInfo(messages, dropped), row.kept) << row.produced;
        EXPECT_EQ(messages.GetSize(), row.kept) << row.produced;
        EXPECT_EQ(dropped, row.dropped) << row.produced;
    }
}

TEST(DataOperatorMessages, ParentAddsOwnMessagesThenMembersInOrder)
{
    CNoisyParent parent;
    CStringArray messages;
    EXPECT_EQ(parent.GetDataErrorInfo(messages), 4);
    ASSERT_EQ(messages.GetSize(), 4);
    EXPECT_EQ(messages[0], CString(L"E父对象"));
    EXPECT_EQ(messages[1], CString(L"E第0条"));
    EXPECT_EQ(messages[2], CString(L"W第1条"));
    EXPECT_EQ(messages[3], CString(L"E第0条"));
    for (int i = 0; i < messages.GetSize(); ++i)
        EXPECT_TRUE(messages[i].Left(1) == L"E" || messages[i].Left(1) == L"W");
}

TEST(DataOperatorValues, EqualityComparesVersionsOnly)
{
    CVersioned a;
    CVersioned b;
    b.m_iCount = 100;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(SamePayload(a, b));
    CKxSpanLayout layout;
    EXPECT_FALSE(a == layout);
}

TEST(DataOperatorValues, CopyCarriesVersionAndFields)
{
    CVersioned a;
    a.m_iCount = 5;
    CVersioned copy(a);
    EXPECT_EQ(copy.GetVersion(), 2);
    EXPECT_TRUE(SamePayload(a, copy));
}

TEST(DataOperatorValues, DivideScalesThroughTheVirtualTable)
{
    CKxSpanLayout layout;
    CKxDataOperator& base = layout;
    base /= 2;
    EXPECT_EQ(layout.m_dSideSpan, 33.0);
    EXPECT_EQ(layout.m_dMidSpan, 60.0);
    EXPECT_EQ(layout.m_iStructureType, 1);
    EXPECT_EQ(layout.m_iMidSpanCount, 1);
    base *= 4;
    EXPECT_EQ(layout.m_dSideSpan, 132.0);
}
