/*
 * Exercises the export of the stored record to a JSON file and the import of such a file back into
 * the store. Fixtures in matching JSON and binary form fix the expected shape in both directions,
 * and round trips cover values that JSON cannot hold as plain numbers. The failure tests check two
 * things together: the message names the field or the reason, and the files on disk are as they
 * were. Export leaves an unreadable record where it is, while import moves it aside before writing
 * the new one.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "RecordSamples.h"
#include "framework/SaveDataCodec.h"
#include "framework/SaveDataJson.h"
#include "framework/SaveTransfer.h"

using namespace BaseAssets;
using namespace record_samples;
namespace fs = std::filesystem;

namespace {

// Comparing ordered JSON values takes the order of the keys into account but not the white space,
// so the exported fields have to come in the fixture's order.
nlohmann::ordered_json FixtureJson(const std::string& name) {
    return nlohmann::ordered_json::parse(ReadText(Fixture(name + ".json")));
}

void WriteText(const fs::path& path, const std::string& text) { WriteBytes(path, {text.begin(), text.end()}); }

// The populated fixture's JSON text with one substitution.
std::string PopulatedWith(const std::string& from, const std::string& to) {
    std::string text = ReadText(Fixture("populated.json"));
    // Replaces the first match, and the fragment must match the fixture's text exactly, including
    // the lack of spaces around colons.
    const size_t at = text.find(from);
    // If the fixture no longer contains the fragment, the test fails here with the text it looked
    // for; otherwise the unchanged, valid JSON would cause a puzzling failure later.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Builds members without the surrounding braces, so they can take the place of one member in an
// object: a count of 2 gives "u0":1,"u1":1.
std::string ManyUpgrades(size_t count) {
    std::string text;
    for (size_t k = 0; k < count; ++k) text += (k ? ",\"u" : "\"u") + std::to_string(k) + "\":1";
    return text;
}

}  // namespace

TEST(SaveTransfer, ExportWritesTheRecordInTheFixturesShape) {
    TempFolder folder;
    SaveStore store(folder.Path());
    std::string message;
    // No save file exists yet; exporting then succeeds and writes the default record.
    ASSERT_TRUE(ExportSave(store, folder.Path() / "fresh.json", message)) << message;
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadText(folder.Path() / "fresh.json")), FixtureJson("default"));

    // copy_file() throws if its target exists, so this step also depends on the export above not
    // having created a save file.
    fs::copy_file(Fixture("populated.data"), store.FilePath());
    ASSERT_TRUE(ExportSave(store, folder.Path() / "out.json", message)) << message;
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadText(folder.Path() / "out.json")), FixtureJson("populated"));
}

// Where Load() would set the damaged file aside and go on with defaults, export stops: the bytes
// stay under their own name and no output file appears.
TEST(SaveTransfer, ExportRefusesAnUnreadableRecordAndLeavesIt) {
    TempFolder folder;
    SaveStore store(folder.Path());
    WriteBytes(store.FilePath(), {0, 1, 2});
    std::string message;
    EXPECT_FALSE(ExportSave(store, folder.Path() / "out.json", message));
    EXPECT_NE(message.find("cannot be read"), std::string::npos) << message;
    EXPECT_EQ(ReadBytes(store.FilePath()), (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_FALSE(fs::exists(store.BadFilePath(1)));
    EXPECT_FALSE(fs::exists(folder.Path() / "out.json"));
}

TEST(SaveTransfer, ImportWritesTheRecordTheReferenceFormatterWould) {
    TempFolder folder;
    SaveStore store(folder.Path());
    std::string message;
    ASSERT_TRUE(ImportSave(store, Fixture("populated.json"), message)) << message;
    // Compares bytes, not loaded content, so the encoding itself has to agree with the reference
    // file.
    EXPECT_EQ(ReadBytes(store.FilePath()), ReadBytes(Fixture("populated.data")));
}

TEST(SaveTransfer, ExportThenImportKeepsFloatsThatAreNotFinite) {
    TempFolder folder;
    SaveStore store(folder.Path());
    // JSON has no number for infinity or NaN, so both need another form in the file. They sit in
    // highScore and multiplier because a current amount is bounded; that one gets the largest
    // finite float instead. Negative zero and 0.1 check that sign and precision survive the text.
    SaveData record;
    record.highScore = std::numeric_limits<float>::infinity();
    auto money = std::make_shared<Value::Data>();
    money->current = std::numeric_limits<float>::max();
    money->multiplier = std::numeric_limits<float>::quiet_NaN();
    money->spend = -0.0f;
    money->earned = 0.1f;
    record.gameValues.Set(Value::Type::Money, money);
    ASSERT_TRUE(store.Save(record));
    std::string message;
    ASSERT_TRUE(ExportSave(store, folder.Path() / "odd.json", message)) << message;
    // With the store emptied, the record loaded at the end can come from nowhere but the JSON
    // file.
    ASSERT_TRUE(store.Delete());
    ASSERT_TRUE(ImportSave(store, folder.Path() / "odd.json", message)) << message;
    EXPECT_TRUE(SameContent(store.Load(), record));
}

TEST(SaveTransfer, ImportRefusesBadFieldsByNameAndLeavesTheRecord) {
    // Pairs a complete input file with the text that its refusal must contain, usually the path of
    // the field followed by the reason.
    struct Case {
        std::string json;
        std::string named;
    };
    // Several numbers sit just past a limit: 2147483648 and -2147483649 are one step outside 32
    // bits. 1e39 fits a double but not a float, while 1e309 does not fit a double either, hence
    // the different messages. The key "0" beside "Money" is refused as the same value type, so a
    // type may be given by number or by name. The added brackets are left unclosed, which makes
    // the text invalid JSON. The 50000 nested arrays must be refused by the depth limit instead of
    // exhausting the stack.
    const Case cases[] = {
        {PopulatedWith("\"level\":7,", ""), "level: missing"},
        {PopulatedWith("\"level\":7", "\"level\":\"7\""), "level: expected a whole number"},
        {PopulatedWith("\"level\":7", "\"level\":7.5"), "level: expected a whole number"},
        {PopulatedWith("\"level\":7", "\"level\":2147483648"), "level: expected a whole number"},
        {PopulatedWith("\"weaponLevel\":1", "\"weaponLevel\":-2147483649"), "weaponLevel: expected"},
        {PopulatedWith("\"sounds\":false", "\"sounds\":0"), "sounds: expected true or false"},
        {PopulatedWith("\"highScore\":12.5", "\"highScore\":1e39"), "highScore: out of the range"},
        {PopulatedWith("\"highScore\":12.5", "\"highScore\":null"), "highScore: expected a number"},
        {PopulatedWith("\"level\":7", "\"level\":7,\"lives\":3"), "lives: not a field of the record"},
        {PopulatedWith("\"level\":7", "\"level\":7,\"level\":8"), "level: given twice"},
        {PopulatedWith("\"Income\":1", "\"Income\":true"), "upgradeData.Income: expected a whole number"},
        {PopulatedWith("\"Income\":1", "\"Damage\":1"), "upgradeData.Damage: given twice"},
        {PopulatedWith("\"upgradeData\":{", "\"upgradeData\":[{"), "not valid JSON"},
        {PopulatedWith("{\"Damage\":3", "[{\"Damage\":3"), "not valid JSON"},
        {PopulatedWith("\"Money\":{", "\"Gold\":{"), "gameValues.Gold: not a value type"},
        {PopulatedWith("\"type\":\"Money\"", "\"type\":\"Gold\""), "gameValues.Money.type: expected a value type"},
        {PopulatedWith("\"spend\":-5,", ""), "gameValues.Money.spend: missing"},
        {PopulatedWith("\"spend\":-5", "\"spend\":-5,\"bonus\":1"), "gameValues.Money.bonus: not a field"},
        {PopulatedWith("\"earned\":10", "\"earned\":\"ten\""), "gameValues.Money.earned: expected a number"},
        {PopulatedWith("\"gameValues\":{", "\"gameValues\":{\"0\":null,"), "gameValues.Money: the same value type"},
        {PopulatedWith("\"current\":1234.5", "\"current\":\"NaN\""), "gameValues.Money.current: expected an amount"},
        {PopulatedWith("\"current\":1234.5", "\"current\":\"Infinity\""), "gameValues.Money.current: expected"},
        {PopulatedWith("\"current\":1234.5", "\"current\":-0.5"), "gameValues.Money.current: expected an amount"},
        {PopulatedWith("\"Damage\":3", "\"Damage\":2147483647"), "upgradeData.Damage: expected a level from 0"},
        {PopulatedWith("\"level\":7", "\"level\":2147483647"), "level: expected a level from -1000000000"},
        {PopulatedWith("\"Damage\":3", "\"Damage\":-1"), "upgradeData.Damage: expected a level from 0"},
        {PopulatedWith("\"highScore\":12.5", "\"highScore\":1e309"), "highScore: number out of the range"},
        {PopulatedWith("\"earned\":10", "\"earned\":-1e400"), "gameValues.Money.earned: number out of the range"},
        {PopulatedWith("\"Damage\":3", "\"" + std::string(70000, 'D') + "\":3"), "name too long"},
        {PopulatedWith("\"Damage\":3", ManyUpgrades(SaveDataLimits::kMaxEntries + 1)), "more than 10000"},
        {PopulatedWith("\"level\":7", "\"level\":" + std::string(50000, '[') + std::string(50000, ']')),
         "level.0.0.0.0.0.0.0: nested more than 8 deep"},
        {"[1,2]", "the file: expected an object"},
        {"", "not valid JSON"},
    };
    TempFolder folder;
    SaveStore store(folder.Path());
    const SaveData before = [] {
        std::mt19937 rng(5);
        return RandomRecord(rng, false);
    }();
    ASSERT_TRUE(store.Save(before));
    // The file's bytes are kept rather than the record, so even a rewrite with equal content but
    // another encoding would be noticed.
    const std::vector<uint8_t> bytes = ReadBytes(store.FilePath());
    for (const Case& c : cases) {
        WriteText(folder.Path() / "in.json", c.json);
        // A new message for each case, so text left from an earlier refusal cannot satisfy the
        // search.
        std::string message;
        EXPECT_FALSE(ImportSave(store, folder.Path() / "in.json", message)) << c.named;
        EXPECT_NE(message.find(c.named), std::string::npos) << "expected '" << c.named << "' in: " << message;
    }
    // One comparison after the loop covers all the cases, since they share the store and no step
    // restores the file.
    EXPECT_EQ(ReadBytes(store.FilePath()), bytes);
    std::string message;
    EXPECT_FALSE(ImportSave(store, folder.Path() / "missing.json", message));
    EXPECT_NE(message.find("no such file"), std::string::npos);
}

// What the game loads, it exports, and what it exports, it imports: values out of bounds as the game clamps
// them, a game value stored under another type's key, one value under two keys.
TEST(SaveTransfer, ExportThenImportAlwaysWorks) {
    SaveData record;
    record.upgradeData.Set("Damage", std::numeric_limits<int32_t>::max());
    auto money = std::make_shared<Value::Data>();
    // The type inside the value disagrees with the Money key that it is stored under, and the same
    // object is then stored under a second key as well.
    money->type = static_cast<Value::Type>(3);
    money->current = std::numeric_limits<float>::quiet_NaN();
    record.gameValues.Set(Value::Type::Money, money);
    record.gameValues.Set(static_cast<Value::Type>(2), money);
    TempFolder folder;
    SaveStore store(folder.Path());
    ASSERT_TRUE(store.Save(record));
    std::string message;
    ASSERT_TRUE(ExportSave(store, folder.Path() / "out.json", message)) << message;
    // Export succeeds but still reports what it clamped, here 2147483647 to 10000.
    EXPECT_NE(message.find("upgradeData.Damage: 2147483647 is now 10000"), std::string::npos) << message;
    ASSERT_TRUE(ImportSave(store, folder.Path() / "out.json", message)) << message;
    // The expected record is clamped only now, because the file had to be saved with the raw
    // values for export to meet them.
    ClampToBounds(record);
    EXPECT_TRUE(SameContent(store.Load(), record));
}

TEST(SaveTransfer, ImportRefusesWhatIsNotARegularFileAtOnce) {
    TempFolder folder;
    SaveStore store(folder.Path());
    // Nothing writes to this pipe, so an import that simply opened it for reading would block
    // here.
    ASSERT_EQ(::mkfifo((folder.Path() / "in.json").c_str(), 0600), 0);
    std::string message;
    EXPECT_FALSE(ImportSave(store, folder.Path() / "in.json", message));
    EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(store.FilePath()));
}

TEST(SaveTransfer, ExportNeverWritesThroughALink) {
    TempFolder folder;
    SaveStore store(folder.Path());
    const fs::path elsewhere = folder.Path() / "elsewhere";
    WriteText(elsewhere, "keep");
    // The link lies at the output name plus ".tmp". Export must neither write through it nor fail
    // because the name is taken.
    fs::create_symlink(elsewhere, folder.Path() / "out.json.tmp");
    std::string message;
    ASSERT_TRUE(ExportSave(store, folder.Path() / "out.json", message)) << message;
    EXPECT_EQ(ReadText(elsewhere), "keep");
    // The store has no save file in this test, so the default record is what gets exported.
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadText(folder.Path() / "out.json")), FixtureJson("default"));
}

// An unreadable record does not block an import. Its bytes are kept under the first bad name and
// the imported record takes the save path.
TEST(SaveTransfer, ImportOverAnUnreadableRecordKeepsItAsBad) {
    TempFolder folder;
    SaveStore store(folder.Path());
    WriteBytes(store.FilePath(), {9, 9, 9});
    std::string message;
    ASSERT_TRUE(ImportSave(store, Fixture("default.json"), message)) << message;
    EXPECT_EQ(ReadBytes(store.BadFilePath(1)), (std::vector<uint8_t>{9, 9, 9}));
    EXPECT_EQ(ReadBytes(store.FilePath()), ReadBytes(Fixture("default.data")));
}
