#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>

namespace {

enum class Kind { Fish, Fowl };

struct Crate {
    int32_t Count = 3;
    Kind Holds = Kind::Fish;
    BOOST_DESCRIBE_CLASS(Crate, (), (Count, Holds), (), ())
};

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
    const std::string text =
        R"({"Name":"The \"Gull\"","Launched":9223372036854775807,"Draught":0.1,)"
        R"("Cargo":[{"Count":1,"Holds":1}],"Lamps":[true,false],"Secret":null,"Prices":{"Tea":0.3}})";
    const auto ship = Json::Read<Ship>(text);
    EXPECT_EQ(Json::Write(ship), text);
    EXPECT_EQ(Json::Write(Json::Read<Ship>(Json::Write(ship, Json::Style::Pretty))), text);
}

TEST(Json, UnknownKeysAreSkippedAndAbsentOnesKeepDefaults) {
    const auto crate = Json::Read<Crate>(R"({"count": 9, "Extra": [{}], "Holds": 1})");
    EXPECT_EQ(crate.Count, 3);
    EXPECT_EQ(crate.Holds, Kind::Fowl);
    EXPECT_FALSE(Json::ReadIfAny<Crate>(""));
}

TEST(Json, ErrorsNameTheMember) {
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

TEST(SafeFile, AFailedWriteKeepsTheOldFile) {
    const TempFolder folder;
    const std::string path = folder / "new/file";
    EXPECT_EQ(SafeFile::Read(path), std::nullopt);
    SafeFile::Write(path, "old");
    EXPECT_THROW(SafeFile::Write(path, "new", folder / "missing/temporary"), std::system_error);
    EXPECT_EQ(SafeFile::Read(path), "old");
    EXPECT_FALSE(SafeFile::Exists(path + ".tmp"));
}
