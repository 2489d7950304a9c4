/*
 * Checks the byte layout of messages by writing fields, comparing the bytes and reading them back
 * through the server's and the client's view. Numbers are little-endian, and texts and byte arrays
 * carry a four-byte length. Replies that are too short must yield zero values instead of failing.
 */
#include "net/link/BinaryClientPayload.h"
#include "net/link/BinaryServerPayload.h"
#include "net/link/WireText.h"

#include <gtest/gtest.h>

using namespace NetLink;

TEST(Payload, EveryKindOfFieldHasItsBytesAndReadsBack) {
    BinaryPayload writer;
    writer.WriteInt32(GetInt32Hash("GetLoot")).WriteInt32(5).WriteBool(true).WriteChar(0x0102).WriteInt64(-2);
    writer.WriteString("").WriteString("aé😀").WriteBytes(Bytes{0xFF}).AppendBytes(Bytes{2});
    // The text "aé😀" counts as four UTF-16 units, the emoji being two, so its length is 4 and
    // three units become question marks. WriteBytes puts a length before 0xFF, while AppendBytes
    // adds the bare 2.
    const Bytes expected{0x17, 0x01, 0xE3, 0x35, 5, 0, 0, 0, 1, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,
        0, 0, 0, 4, 0, 0, 0, 'a', '?', '?', '?', 1, 0, 0, 0, 0xFF, 2};
    ASSERT_EQ(writer.GetFinalizedBytes(), expected);

    // The constructor has already taken the hash and the player's id, so reading goes on at the
    // bool.
    BinaryServerPayload reader(writer.GetFinalizedBytes());
    EXPECT_TRUE(reader.IsValid);
    EXPECT_EQ(reader.FunctionHash, 0x35E30117);
    EXPECT_EQ(reader.PlayerId, 5);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadChar(), 0x0102);
    EXPECT_EQ(reader.ReadInt64(), -2);
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.ReadString(), "a???");
    EXPECT_EQ(reader.ReadBytes(), Bytes{0xFF});
    // The appended 2 reads as true, not only a 1.
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FALSE(reader.HasReadPastEnd());
}

TEST(Payload, ShortOrLyingRepliesReadAsZeroValues) {
    struct Case {
        Bytes reply;
        CommandResults code;
    };
    // Code 265 is 9 + 1 * 256 and is kept though unknown. The fifth reply claims six bytes of text
    // where five are left; after that failed read, ReadInt32 also gives 0 although enough bytes
    // remain.
    for (const Case& c :
        {Case{{}, CommandResults::Null}, {{3}, CommandResults::Null}, {{4, 0}, CommandResults::Failure},
            {{9, 1, 1, 0}, CommandResults{265}}, {{3, 0, 6, 0, 0, 0, 1, 1, 1, 1, 1}, CommandResults::Success},
            {{3, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 1, 1}, CommandResults::Success}}) {
        BinaryClientPayload reply(c.reply);
        SCOPED_TRACE(reply.DebugString());
        EXPECT_EQ(reply.CommandResult, c.code);
        EXPECT_EQ(reply.ReadString(), "");
        EXPECT_EQ(reply.ReadInt32(), 0);
        EXPECT_FALSE(reply.ReadBool());
    }
    EXPECT_FALSE(BinaryServerPayload(Bytes(7)).IsValid);
}

TEST(Payload, TextsThatAreNotAsciiBecomeQuestionMarks) {
    EXPECT_EQ(BinaryPayload(Bytes{2, 0, 0, 0, 0x80, 'x'}).ReadString(), "?x");
    // A cut-off sequence gives one question mark for each of its bytes, hence two at the end.
    EXPECT_EQ(DecodeAscii(EncodeAscii("\x80-\xC3-\xE2\x82")), "?-?-??");
    EXPECT_EQ(GetInt32Hash(""), 7);
    // The hash starts at 7 and for each UTF-16 unit multiplies by 31 and adds the unit.
    EXPECT_EQ(GetInt32Hash("😀"), (7 * 31 + 0xD83D) * 31 + 0xDE00);
}

TEST(Payload, DescribesItselfForDebugging) {
    // The code is 0x0A41, which is 2625, from the first two bytes. The dump still shows all three
    // bytes.
    EXPECT_EQ(BinaryClientPayload(Bytes{'A', 0x0A, 0xFE}).DebugString(),
        "BinaryClientPayload CommandResult: 2625\nBinaryPayload: argReadIndex=2 payloadSize=3 payload=41-0A-FE    "
        "A\n?");
    EXPECT_EQ(BinaryClientPayload().DebugString(),
        "BinaryClientPayload CommandResult: Null\nBinaryPayload: argReadIndex=0 payloadSize=0 payload=NULL");
}
