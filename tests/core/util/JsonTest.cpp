/*
 * Checks the JSON reader and writer, and the file helper, by what goes in and what comes out.
 * Described structs go from text to record and back and must give the same bytes, while damaged
 * texts must end in a DataError, a default or nothing, depending on the call used. Two further
 * groups take their expected answer from a second implementation at run time: ReferenceJson for
 * arbitrary texts, and the reader's own slower path for lists of records.
 */
#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "support/PeakMemory.h"
#include "support/ReferenceJson.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <map>

namespace {

// Stored as its number, so the texts below write Fish as 0 and Fowl as 1.
enum class Kind { Fish, Fowl };

// Count starts at 3 rather than 0 so that a member left alone can be told from one that was read
// as zero. A 3 in an expectation below means that the text had no usable Count.
struct Crate {
    int32_t Count = 3;
    Kind Holds = Kind::Fish;
    BOOST_DESCRIBE_CLASS(Crate, (), (Count, Holds), (), ())
};

// Has a member of each shape the reader must handle: text, whole and real numbers, lists, an
// optional record and a map. The order in the describe macro is the order of the keys that the
// writer must produce.
struct Ship {
    std::string Name;
    int64_t Launched = 0;
    float Draught = 0;
    std::vector<Crate> Cargo;
    std::vector<bool> Lamps;
    std::optional<Crate> Secret;
    std::map<std::string, double> Prices;
    BOOST_DESCRIBE_CLASS(Ship, (), (Name, Launched, Draught, Cargo, Lamps, Secret, Prices), (), ())
};

} // namespace

TEST(Json, RecordsRoundTripExactlyInDeclaredOrder) {
    // Launched is INT64_MAX, which a double cannot hold, so a detour through floating point would
    // change its last digits. Draught is a float and must come back as 0.1, not as the longer
    // digits it has when widened to double.
    const std::string text =
        R"({"Name":"The \"Gull\"","Launched":9223372036854775807,"Draught":0.1,)"
        R"("Cargo":[{"Count":1,"Holds":1}],"Lamps":[true,false],"Secret":null,"Prices":{"Tea":0.3}})";
    const auto ship = Json::Read<Ship>(text);
    EXPECT_EQ(Json::Write(ship), text);
    // The pretty form is read again and written compactly, which leaves its line breaks and spaces
    // out of the comparison.
    EXPECT_EQ(Json::Write(Json::Read<Ship>(Json::Write(ship, Json::Style::Pretty))), text);
}

TEST(Json, UnknownKeysAreSkippedAndAbsentOnesKeepDefaults) {
    // Names are matched with their case: "count" is not Count, so its 9 is skipped like the
    // unknown Extra and the default 3 stays.
    const auto crate = Json::Read<Crate>(R"({"count": 9, "Extra": [{}], "Holds": 1})");
    EXPECT_EQ(crate.Count, 3);
    EXPECT_EQ(crate.Holds, Kind::Fowl);
    // Empty text counts as no value here, whereas Read refuses the same text as malformed.
    EXPECT_FALSE(Json::ReadIfAny<Crate>(""));
}

TEST(Json, ErrorsNameTheMember) {
    // The message leads from the outermost member inwards, and entries count from one: the damaged
    // crate is the second of its list, hence "entry 2". 2147483648 is one more than an int32_t
    // holds. The million brackets must end in an error and not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Cargo":[{},{"Count":"2"}]})", "Cargo: entry 2: Count: expected a whole number"},
        {R"({"Secret":{"Count":2147483648}})", "Secret: Count: 2147483648 is out of range"},
        {R"({"Prices":{"Tea":1,"Tea":2}})", "Tea: the key occurs twice"},
        {"[]", "expected an object"},
        {"", "malformed JSON"},
        {std::string(1'000'000, '['), "malformed JSON"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(
            [&] { Json::Read<Ship>(c.first); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(c.second)));
}

namespace {

// One strict member beside one droppable member, so a test can damage either and see that they are
// treated differently.
struct Hold {
    std::string Name;
    Json::Droppable<std::vector<Crate>> Cargo;
    BOOST_DESCRIBE_CLASS(Hold, (), (Name, Cargo), (), ())
};

} // namespace

TEST(Json, DamageToADroppableValueCostsOnlyThatValue) {
    const std::string sound = R"({"Name":"Aft","Cargo":[{"Count":1,"Holds":1}]})";
    // The wrapper leaves no trace in the text: a sound record is written back byte for byte.
    EXPECT_EQ(Json::Write(Json::Read<Hold>(sound)), sound);

    // The first text is wrong at the list itself and the second deep inside one entry. Both must
    // leave the whole list empty, with no half-read crate in it.
    for (const char* damaged : {R"({"Name":"Aft","Cargo":7})", R"({"Name":"Aft","Cargo":[{"Count":"1"}]})"}) {
        const auto hold = Json::Read<Hold>(damaged);
        EXPECT_EQ(hold.Name, "Aft") << damaged;
        EXPECT_TRUE(hold.Cargo.Value.empty()) << damaged;
    }
    EXPECT_THROW(Json::Read<Hold>(R"({"Name":7,"Cargo":[]})"), DataError) << "damage elsewhere still counts";

    struct Case {
        const char* text;
        std::optional<int32_t> count;
    };
    // A count of nullopt means that no crate came back at all, which only the empty text gives.
    // Text that is not even JSON still gives a crate, with its default Count of 3, just as a Count
    // of the wrong kind does.
    for (const Case c : {Case{"", std::nullopt}, {R"({"Count":5})", 5}, {R"({"Count":"5"})", 3}, {R"({")", 3}}) {
        const auto crate = Json::ReadIfAny<Json::Droppable<Crate>>(c.text);
        EXPECT_EQ(crate ? std::optional(crate->Value.Count) : std::nullopt, c.count) << c.text;
    }
}

TEST(SafeFile, AFailedWriteKeepsTheOldFile) {
    const TempFolder folder;
    // The folder "new" does not exist yet, so the first write has to make it.
    const std::string path = folder / "new/file";
    EXPECT_EQ(SafeFile::Read(path), std::nullopt);
    SafeFile::Write(path, "old");
    // The third argument is where the new content is written first. Its folder is missing, so the
    // write fails before the old file is touched.
    EXPECT_THROW(SafeFile::Write(path, "new", folder / "missing/temporary"), std::system_error);
    EXPECT_EQ(SafeFile::Read(path), "old");
    EXPECT_FALSE(SafeFile::Exists(path + ".tmp"));
}

// Opening a pipe for reading normally blocks until somebody writes to it, so a plain open would
// hang this test instead of failing it.
TEST(SafeFile, APipeInThePlaceOfAFileIsNeverWaitedOn) {
    const TempFolder folder;
    const std::string path = folder / "file", temporary = folder / "file.tmp";
    // The pipe stands first in the place of the file itself, then in the place of the temporary
    // file that a write goes through.
    for (const std::string& pipe : {path, temporary}) {
        SCOPED_TRACE(pipe);
        // The second round would otherwise start with the file saved by the first. In the first
        // round there is nothing to remove, which must not be an error.
        SafeFile::Remove(path);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // A pipe is an error, unlike a missing file, which reads as nothing.
        EXPECT_THROW(SafeFile::Read(pipe), std::system_error);
        SafeFile::Write(path, "saved");
        EXPECT_EQ(SafeFile::Read(path), "saved");
        EXPECT_FALSE(SafeFile::Exists(temporary));
    }
}

namespace {

// The game's reading of a text, written back compactly, or nothing if it refuses the text.
std::optional<std::string> readAndWrite(std::string_view text) {
    // A lambda cannot name itself, so it is handed itself as the first argument to recurse into
    // elements and members. The depth of the recursion is bounded by the nesting that Document
    // accepts.
    const auto copy = [](const auto& self, Json::Value in, Json::Writer& out) -> void {
        if (in.IsNull()) {
            out.Null();
        } else if (in.IsString()) {
            out.String(in.String());
        } else if (in.IsArray()) {
            out.BeginArray();
            for (size_t i = 0; i < in.ElementCount(); ++i)
                self(self, in.Element(i), out);
            out.EndArray();
        } else if (in.IsObject()) {
            out.BeginObject();
            for (size_t i = 0; i < in.MemberCount(); ++i) {
                out.Key(in.MemberName(i));
                self(self, in.MemberValue(i), out);
            }
            out.EndObject();
        } else {
            // Numbers and truth values are told apart by trying. Whole numbers come first, so that
            // 9223372036854775807 is not rounded by a double; 0.5 is refused there and taken as a
            // real; true is refused by both and ends as a Bool.
            try {
                out.Integer(in.Integer(INT64_MIN, INT64_MAX));
            } catch (const DataError&) {
                try {
                    out.Real(in.Real());
                } catch (const DataError&) {
                    out.Bool(in.Bool());
                }
            }
        }
    };
    try {
        const Json::Document document(text);
        Json::Writer out(Json::Style::Compact);
        copy(copy, document.Root(), out);
        return out.Finish();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace

// The reader takes and refuses what the JSON library does, and finds the same values.
TEST(Json, ReadsWhatTheLibraryReads) {
    // The reference decides at run time what is accepted, so the grouping below is only for the
    // reader. 18446744073709551616 is 2^64 and has to pass as a real number, 1e-400 sinks to zero,
    // and 1e400 is too large for a double. Sixty-four brackets are the deepest nesting accepted.
    std::vector<std::string> texts = {
        R"( { "a" : [ 1 , -0 , 0.5 , -1.25e-3 , 1E+2 , 12e1 , 1e-400 , 9223372036854775807 ] } )",
        R"([-9223372036854775808, 18446744073709551616, 0.1, 1e308, 5e-324])",
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20AC\ud83d\ude00", "\udc00", "caf)"
        "\xc3\xa9"
        R"("])",
        R"({"a":1,"a":2,"":{},"b":[[],[{}]],"c":null,"d":true,"e":false})",
        "\t\r\n[\n1\n]\n",
        std::string(64, '[') + std::string(64, ']'),
        // Refused.
        "",
        " ",
        "[1,]",
        R"({"a":1,})",
        "[01]",
        "[1.]",
        "[.5]",
        "[-]",
        "[1e]",
        "[+1]",
        "[1e400]",
        "[tru]",
        "[nul]",
        "[1] [2]",
        R"(["a)",
        R"(["\x"])",
        R"(["\u12G4"])",
        R"(["\ud800"])",
        R"(["\ud800\u0041"])",
        "[\"\x01\"]",
        R"({"a" 1})",
        R"({1:2})",
        "[1 2]",
        "{",
        "]",
        std::string(10'000, '['),
    };
    // Escapes before, across and after each boundary of the sixteen bytes that the reader and writer take at once.
    for (size_t length = 0; length < 40; ++length)
        for (const char* escaped : {"\\\"", "\\\\", "\\n", "\\u0001", "\\/"}) {
            // The opening bracket and quote take two bytes, so a length of 14 puts the first
            // escape at byte 16, right on a boundary.
            const std::string plain(length, 'x');
            texts.push_back("[\"" + plain + escaped + plain + escaped + "\"]");
            // Two escapes in a row, with no plain byte between them to recover on.
            texts.push_back("[\"" + plain + "\\\"" + escaped + "\"]");
            // Far enough in to be written behind what is read by whole blocks.
            std::string many;
            // Up to eight plain bytes and an escape, 24 times over: with eight and a two-byte
            // escape that makes 240 bytes.
            for (int i = 0; i < 24; ++i)
                many += plain.substr(0, length % 9) + escaped;
            texts.push_back("[\"" + many + "\"]");
        }
    for (const std::string& text : texts) {
        const auto reference = ReferenceJson::Parse(text);
        EXPECT_EQ(readAndWrite(text), reference ? std::optional(ReferenceJson::Write(*reference, false)) : std::nullopt)
            << text.substr(0, 80);
    }
    // Unlike the library, it refuses values nested deeper than any document of the game.
    std::string members;
    // Each pass opens one more object, which the texts below close again with as many braces.
    for (int level = 0; level < 64; ++level)
        members += R"({"a":)";
    // All three are well-formed, so depth is the only ground for refusing them. The second has one
    // array around 64 objects, which shows that both kinds count towards the same limit of 64.
    for (const std::string& text : {std::string(65, '[') + std::string(65, ']'),
             "[" + members + "0" + std::string(64, '}') + "]", std::string(10'000, '[') + std::string(10'000, ']')})
        EXPECT_EQ(readAndWrite(text), std::nullopt) << text.substr(0, 80);
    // Exactly 64 levels still pass: five bytes to open each, one for the zero and one to close
    // each, 385 in all.
    EXPECT_EQ(readAndWrite(members + "0" + std::string(64, '}')).value_or("").size(), 64 * 5 + 1 + 64);
}

// The refusal is caught inside the measured call, so a text that is given up halfway is measured
// like any other.
size_t peakGrowthWhileReading(const std::string& text) {
    return PeakGrowthWhile([&] {
        try {
            const Json::Document document(text);
        } catch (const DataError&) {
        }
    });
}

// A damaged file costs what its length allows and no more: the reader keeps its own copy of the text and a node of
// twelve bytes for each value, the densest text holds a value in every two bytes, and brackets stop nesting early.
TEST(Json, ReadingAnyTextHoldsASmallMultipleOfItsLength) {
    constexpr size_t Length = 8 << 20;
    // Adds pieces while another one still fits below Length, then swaps the last comma for the
    // closing bracket, as in "[0,0,0]".
    const auto repeated = [](std::string_view open, std::string_view piece, std::string_view close) {
        std::string text(open);
        while (text.size() + piece.size() + close.size() < Length)
            text += piece;
        text.pop_back();
        return text += close;
    };
    // For zeros the expected cost is 12 / 2 bytes of nodes and one byte of copy for each byte of
    // text, 7 times the length, under a limit of 9. Brackets are refused early and cost little
    // more than the copy.
    struct Case {
        const char* shape;
        std::string text;
        size_t multiple;
    };
    // With room for the sanitizers' own bookkeeping.
    for (const Case& c : {Case{"zeros", repeated("[", "0,", "]"), 9}, {"brackets", std::string(Length, '['), 2},
             {"empty arrays", repeated("[", "[],", "]"), 9}, {"members", repeated("{", R"("":0,)", "}"), 9},
             {"texts", repeated("[", R"("",)", "]"), 9}}) {
        const size_t growth = peakGrowthWhileReading(c.text);
        // The lower bound proves that the measuring works; a meter stuck at zero would pass the
        // upper one.
        EXPECT_GT(growth, c.text.size() / 2) << c.shape;
        EXPECT_LE(growth, c.multiple * c.text.size()) << c.shape << ": " << growth / c.text.size() << " times";
    }
}

// Texts nested in texts, as a save holds the managers' parts, come out as the library writes them and read back.
TEST(Json, WritesTheBytesOfTheLibrary) {
    // Every ASCII byte, the zero byte included, then a character of two bytes and one of four, so
    // that each rule for escaping is met at least once.
    std::string text;
    for (int c = 0; c < 128; ++c)
        text += static_cast<char>(c);
    text += "\xc3\xa9 \xf0\x9f\x98\x80";
    using Texts = std::map<std::string, std::string>;
    // The values are JSON texts themselves, so their quotes and backslashes are escaped anew at
    // every level.
    const Texts nested = {{"plain", "{}"}, {text, Json::Write(std::vector{text, text})},
        {"twice", Json::Write(Texts{{"in", Json::Write(std::vector{text})}})}};
    // Lamps and Secret are left out, which brings an empty list and a null into the comparison.
    const Ship ship{.Name = text, .Launched = -7, .Draught = 2.5f, .Cargo = {{}, {}}, .Prices = {{"Tea", 1e-7}}};
    for (const Json::Style style : {Json::Style::Compact, Json::Style::Pretty}) {
        const bool isPretty = style == Json::Style::Pretty;
        EXPECT_EQ(ReferenceJson::Difference(Json::Write(nested, style), isPretty), "");
        EXPECT_EQ(ReferenceJson::Difference(Json::Write(ship, style), isPretty), "");
        EXPECT_EQ(Json::Read<Texts>(Json::Write(nested, style)), nested);
    }
    EXPECT_EQ(Json::Write(std::vector<Crate>{}, Json::Style::Pretty), "[]");
}

// Lists of records of whole numbers are read by a shortcut, which must agree with the full reader in every case.
TEST(Json, ListsOfNumberRecordsReadAsInFull) {
    const std::string texts[] = {
        R"([{"Count":1,"Holds":1},{"Count":-2147483648,"Holds":0}])",
        R"([ {"Count": 1, "Holds": 1} ])",
        R"([{"Holds":1,"Count":4}])",
        R"([{"Count":5}])",
        R"([{},{"Count":5,"Count":6}])",
        R"([{"Count":5,"Extra":[1]}])",
        R"([{"Count":null}])",
        R"([{"Count":2147483648}])",
        R"([{"Count":99999999999999999999}])",
        R"([{"Count":1.0}])",
        R"([{"Count":01}])",
        R"([{"Count":"1"}])",
        R"([{"Holds":2147483647}])",
        R"([{"Co\u0075nt":7}])",
        R"([{"Count":1},])",
        R"([{"Count":1}] x)",
        R"([])",
        "null",
        "{}",
        std::string(R"([{"Count":1}])") + '\0',
    };
    // Turns a result or an error into one text, so that two ways of reading must agree in the
    // message of a refusal too.
    const auto outcome = [](auto read) {
        try {
            std::vector<Crate> crates = read();
            return Json::Write(crates);
        } catch (const DataError& error) {
            return std::string("error: ") + error.what();
        }
    };
    for (const std::string& text : texts) {
        // The full reader, reached through a Document. The temporary Document lives until the end
        // of the statement, long enough for ReadValue to use its root.
        const std::string full = outcome([&] {
            std::vector<Crate> crates;
            Json::ReadValue(Json::Document(text).Root(), crates);
            return crates;
        });
        EXPECT_EQ(outcome([&] { return Json::Read<std::vector<Crate>>(text); }), full) << text;
        // The fallback is a list of one default crate, which cannot be mistaken for the empty list
        // that "[]" gives. Only "null" may lead to it.
        EXPECT_EQ(outcome([&] { return Json::ReadIfAny<std::vector<Crate>>(text).value_or(std::vector<Crate>{{}}); }),
            text == "null" ? outcome([] { return std::vector<Crate>{{}}; }) : full)
            << text;
    }
}
