#include "CKxGirderChannels.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GirderChannels, MessagesAndScale)
{
    CKxGirderChannels channel;
    channel.m_iExist = 0;
    channel.m_dWidth = 0.0;
    EXPECT_EQ(Messages(channel), std::vector<CString>{L"E人洞宽度小于等于0"});

    CKxGirderChannels scaled;
    scaled *= 1000.0;
    EXPECT_DOUBLE_EQ(scaled.m_dWidth, 1000.0);
    EXPECT_DOUBLE_EQ(scaled.m_dChopHeigh, 200.0);
    EXPECT_DOUBLE_EQ(scaled.m_dStyle2Rise, 200.0);
    EXPECT_DOUBLE_EQ(scaled.m_dStyle4Rise, 250.0);
    EXPECT_EQ(scaled.m_iTopStyle, 1);
    EXPECT_EQ(scaled.m_iBotStyle, 1);
    EXPECT_EQ(scaled.m_iExist, 1);
}

TEST(AncillaryDetails, ManholeLayoutAndTextNote)
{
    CKxGirderChannels channel;
    channel.m_iTopStyle = 3;
    const Bytes expected = Concat({Int32Bytes(1), Int32Bytes(3), Int32Bytes(1), DoubleBytes(1.0), DoubleBytes(1.0),
                                   DoubleBytes(0.2), DoubleBytes(0.2), DoubleBytes(0.2), DoubleBytes(0.25),
                                   Int32Bytes(1)});
    EXPECT_EQ(Hex(StoredBytes(channel)), Hex(expected));
    const std::string text = TextForm(channel);
    EXPECT_NE(text.find("//"), std::string::npos);
    CKxGirderChannels read;
    read.ParamClear();
    LoadText(read, text);
    EXPECT_TRUE(SamePayload(read, channel));
}
