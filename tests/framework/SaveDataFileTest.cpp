/*
 * Checks the save record's binary form and its JSON form against each other and against two stored
 * fixtures, one with default values and one filled. Records go through encoding and decoding and
 * must come back with the same content and, where bytes are compared, the same bytes. Other tests
 * damage the bytes, by cutting, flipping bits or replacing chosen fields, and expect a refusal
 * with a reason or a record that can be written again. The helpers at the top build such altered
 * files, while the random records and file access come from record_samples.
 */
#include <gtest/gtest.h>

#include "RecordSamples.h"
#include "framework/SaveDataCodec.h"
#include "framework/SaveDataJson.h"

using namespace BaseAssets;
using namespace record_samples;

namespace {

// The JSON fixtures may end in a line break, which dump() does not write, so it is removed before
// the texts are compared.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

SaveData FromJsonOrFail(const std::string& text) {
    std::string problem;
    auto record = SaveDataFromJson(text, problem);
    EXPECT_TRUE(record) << problem;
    // A failed parse is already recorded above; the default record lets the caller go on without
    // reading an empty optional.
    return record ? *record : SaveData();
}

// Replaces `removed` bytes at `at` with `inserted`, which may be longer or shorter. It works on
// its own copy, so one fixture serves many cases. No length field in the stream is adjusted: a
// caller that changes a string's length must include its prefix. The range at + removed must lie
// within the bytes.
std::vector<uint8_t> Splice(std::vector<uint8_t> bytes, size_t at, size_t removed, std::vector<uint8_t> inserted) {
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    bytes.insert(bytes.erase(start, start + static_cast<std::ptrdiff_t>(removed)), inserted.begin(), inserted.end());
    return bytes;
}

// Lowest byte first, as the stream stores its numbers: 10001 is 0x2711 and becomes 11 27 00 00,
// and -1 becomes four bytes of FF.
std::vector<uint8_t> Int32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Gives the offset of the first match. When there is none, the failure is recorded and the size of
// the data is returned, since the check does not stop the caller.
size_t Find(const std::vector<uint8_t>& bytes, const std::string& text, size_t from = 0) {
    auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), text.begin(), text.end());
    EXPECT_NE(it, bytes.end()) << text;
    return static_cast<size_t>(it - bytes.begin());
}

}  // namespace

TEST(SaveDataFile, FixturesAreWrittenFromTheirValuesAndReadBackToThem) {
    for (const std::string name : {"default", "populated"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> file = ReadBytes(Fixture(name + ".data"));
        const std::string json = Trimmed(ReadText(Fixture(name + ".json")));
        ASSERT_FALSE(file.empty());

        const SaveData fromJson = FromJsonOrFail(json);
        // Byte equality is stricter than equal values: dictionary counters, object ids and the
        // order of entries must match the file too.
        EXPECT_EQ(EncodeSaveData(fromJson), file);

        std::string problem;
        const auto read = DecodeSaveData(file, &problem);
        ASSERT_TRUE(read) << problem;
        EXPECT_TRUE(SameContent(*read, fromJson));
        // Compared as text, so the order of the members and the way numbers are written count as
        // well.
        EXPECT_EQ(SaveDataToJson(*read).dump(), json);
        EXPECT_EQ(EncodeSaveData(*read), file);
    }
}

TEST(SaveDataFile, DefaultRecordIsTheDefaultFixture) {
    const SaveData fresh;
    EXPECT_EQ(fresh.level, 0);
    EXPECT_TRUE(fresh.sounds);
    EXPECT_TRUE(fresh.haptics);
    EXPECT_TRUE(fresh.upgradeData.Empty());
    EXPECT_TRUE(fresh.gameValues.Empty());
    EXPECT_EQ(EncodeSaveData(fresh), ReadBytes(Fixture("default.data")));
}

TEST(SaveDataFile, DictionaryCountersFollowTheFormatsGrowth) {
    RecordDictionary<std::string, int32_t> d;
    std::vector<int32_t> buckets;
    for (int k = 0; k < 432; ++k) {
        d.Set("k" + std::to_string(k), k);
        // Notes a bucket count only when it changes. Entry 432 is the first that does not fit in
        // 431 buckets, so the loop just reaches the step to 919.
        if (buckets.empty() || buckets.back() != d.BucketCount()) buckets.push_back(d.BucketCount());
    }
    EXPECT_EQ(buckets, (std::vector<int32_t>{3, 7, 17, 37, 89, 197, 431, 919}));
    d.Set("k0", 5);  // overwriting counts as a change, and keeps the entry's place
    // 432 insertions and one overwrite make 433 changes, while the number of entries stays at 432.
    EXPECT_EQ(d.Version(), 433);
    EXPECT_EQ(d.begin()->second, 5);
    EXPECT_EQ(d.Count(), 432u);
}

TEST(SaveDataFile, RandomRecordsComeBackUnchanged) {
    // The fixed seed gives the same records on each run, so the round number in the trace is
    // enough to repeat a failure.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const SaveData record = RandomRecord(rng, false);
        const std::vector<uint8_t> bytes = EncodeSaveData(record);
        std::string problem;
        const auto read = DecodeSaveData(bytes, &problem);
        ASSERT_TRUE(read) << problem;
        ASSERT_TRUE(SameContent(*read, record));
        EXPECT_EQ(read->upgradeData.Version(), record.upgradeData.Version());
        EXPECT_EQ(read->gameValues.BucketCount(), record.gameValues.BucketCount());
        ASSERT_EQ(EncodeSaveData(*read), bytes);  // counters and shared objects are kept too

        // A separate record for JSON, because that form cannot express shared objects or each NaN
        // payload that the binary form keeps.
        SaveData safe = RandomRecord(rng, true);
        ClampToBounds(safe);  // as the game loads it
        const auto viaJson = SaveDataFromJson(SaveDataToJson(safe).dump(), problem);
        ASSERT_TRUE(viaJson) << problem;
        ASSERT_TRUE(SameContent(*viaJson, safe));
    }
}

TEST(SaveDataFile, SharedGameValueIsWrittenOnceAndStaysShared) {
    SaveData record;
    auto money = std::make_shared<Value::Data>();
    money->current = 7;
    record.gameValues.Set(Value::Type::Money, money);
    record.gameValues.Set(static_cast<Value::Type>(3), money);
    const auto read = DecodeSaveData(EncodeSaveData(record));
    ASSERT_TRUE(read);
    const auto& first = *read->gameValues.Find(Value::Type::Money);
    // This compares the two pointers, not the values behind them. Two separate objects with equal
    // contents would fail here.
    EXPECT_EQ(first, *read->gameValues.Find(static_cast<Value::Type>(3)));
    EXPECT_EQ(first->current, 7);
}

TEST(SaveDataFile, EveryTruncationFails) {
    for (const std::string name : {"default.data", "populated.data"}) {
        const std::vector<uint8_t> file = ReadBytes(Fixture(name));
        // Covers each shorter length, from no bytes at all to the file without its last byte.
        for (size_t length = 0; length < file.size(); ++length) {
            std::string problem;
            const std::vector<uint8_t> part(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_FALSE(DecodeSaveData(part, &problem)) << name << " cut at " << length;
            ASSERT_FALSE(problem.empty());
        }
    }
}

TEST(SaveDataFile, AnyChangeToTheClassDescriptionsFails) {
    // Up to the first member value everything is fixed text, ids, counts and types; only the header id is free.
    const std::vector<uint8_t> file = ReadBytes(Fixture("default.data"));
    for (size_t at = 0; at < 0x2E6; ++at) {
        // Bytes 5 to 8 hold the header id, which may have any value.
        if (at >= 5 && at < 9) continue;
        // Three single-bit changes for each byte: the lowest bit gives a neighbouring value, 0x80
        // takes a plain letter out of ASCII, and 0x20 turns a capital letter into a small one or
        // back.
        for (uint8_t mask : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0x20}}) {
            std::vector<uint8_t> bytes = file;
            bytes[at] ^= mask;
            ASSERT_FALSE(DecodeSaveData(bytes)) << "byte " << at << " ^ " << int(mask);
        }
    }
}

TEST(SaveDataFile, RandomDamageNeverCrashesAndWhatIsReadIsWholeRecords) {
    std::mt19937 rng(7);
    const std::vector<uint8_t> files[] = {ReadBytes(Fixture("default.data")), ReadBytes(Fixture("populated.data"))};
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<uint8_t> bytes = files[round % 2];
        const int flips = 1 + static_cast<int>(rng() % 4);
        // Flips one to four single bits. Two flips can hit the same bit and cancel out, which
        // leaves a valid file and counts as accepted.
        for (int k = 0; k < flips; ++k) bytes[rng() % bytes.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
        std::string problem;
        const auto read = DecodeSaveData(bytes, &problem);
        if (!read) {
            ASSERT_FALSE(problem.empty());
            continue;
        }
        ++accepted;  // a changed value, not a changed shape: it must survive another round
        const auto again = DecodeSaveData(EncodeSaveData(*read));
        ASSERT_TRUE(again);
        ASSERT_TRUE(SameContent(*again, *read));
    }
    // Both outcomes must occur, or one half of the loop would have tested nothing.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 20000);
}

TEST(SaveDataFile, HostileStreamsFailWithAReason) {
    const std::vector<uint8_t> def = ReadBytes(Fixture("default.data"));
    const std::vector<uint8_t> pop = ReadBytes(Fixture("populated.data"));
    // The hexadecimal offsets here and in the cases are positions in the stored fixtures. If a
    // fixture is written anew with another layout, they have to be found again.
    const size_t arrayLength = 0x8C6;  // length of the upgrade pairs array in populated.data
    const size_t className = 0x5D;     // length-prefixed "BaseAssets.SaveData"
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<uint8_t> oversized = def;
    // A complete record followed by zeros. Extra bytes after a record are accepted, so only the
    // size limit, passed here by one byte, can refuse it.
    oversized.resize(SaveDataLimits::kMaxFileBytes + 1, 0);
    // Each case changes one place and names a part of the expected reason; an empty reason matches
    // any text, so only the refusal counts there. String lengths are stored seven bits to a byte:
    // FF FF FF FF 07 is 0x7FFFFFFF, while a last byte of 7F needs more than 32 bits. Replacing the
    // class name removes 20 bytes, the length byte and 19 letters, and the new name brings its own
    // length 0x1A, which is 26.
    const Case cases[] = {
        {"empty", {}, "ends early"},
        {"not a stream", Text("{\"level\":1}"), "not a binary object stream"},
        {"huge array", Splice(pop, arrayLength, 4, Int32(0x7FFFFFFF)), "array length"},
        {"negative array", Splice(pop, arrayLength, 4, Int32(-1)), "array length"},
        {"array over the limit", Splice(pop, arrayLength, 4, Int32(10001)), "array length"},
        {"array longer than its elements", Splice(pop, arrayLength, 4, Int32(5)), ""},
        {"huge member count", Splice(def, 0x71, 4, Int32(0x7FFFFFFF)), "unexpected class"},
        {"huge string", Splice(def, className, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}), "string longer"},
        {"string length over 32 bits", Splice(def, className, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "out of range"},
        {"other root class", Splice(def, className, 20, Text("\x1ASystem.Diagnostics.Process")), "unexpected class"},
        {"other generic argument", Splice(def, Find(def, "System.Int32"), 12, Text("System.Int64")), "member type"},
        {"other library", Splice(def, Find(def, "MuzzleRush"), 10, Text("MuzzleRusk")), "library"},
        {"oversized file", oversized, "larger"},
        {"unknown record type", Splice(def, 0x313, 1, {0x08}), "record type"},
        {"reference to the other dictionary", Splice(def, 0x2ED, 4, Int32(4)), "wrong class"},
        {"reference to the root", Splice(def, 0x2ED, 4, Int32(1)), "wrong class"},
        {"reference to nothing", Splice(def, 0x2ED, 4, Int32(99)), "does not hold"},
        {"null comparer", Splice(def, 0x4B6, 5, {0x0A}), "missing"},
        {"buckets without pairs", Splice(def, 0x4BB, 4, Int32(3)), "no pairs"},
        {"negative buckets", Splice(pop, 0x5B1, 4, Int32(-7)), "negative"},
        {"boolean 2", Splice(def, 0x2EA, 1, {0x02}), "neither 0 nor 1"},
        {"key twice",
         Splice(pop,
                Find(pop,
                     "\x08"
                     "FireRate"),
                9,
                Text("\x06"
                     "Damage")),
         "key twice"},
        {"id used twice", Splice(pop, 0x0ABC, 4, Int32(-9)), "used twice"},
        {"unknown metadata", Splice(pop, 0x0AC0, 4, Int32(-1000)), "unknown class metadata"},
        {"pair by reference", Splice(pop, 0x09B0, 0x0ABB - 0x09B0, {0x09, 0x0A, 0, 0, 0}), "array element"},
        {"invalid UTF-8 key", Splice(pop, Find(pop, "Damage"), 6, {0xC3, 0x28, 'a', 'g', 'e', '!'}), "UTF-8"},
        {"root is not the record", Splice(def, 1, 4, Int32(3)), "root object"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(DecodeSaveData(c.bytes, &problem)) << c.what;
        // The reason is checked as well as the refusal, so that a case cannot pass by failing at
        // some earlier, unrelated point.
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(SaveDataFile, BytesAfterTheEndRecordAreIgnoredAndCounted) {
    std::vector<uint8_t> bytes = ReadBytes(Fixture("populated.data"));
    const auto expected = DecodeSaveData(bytes);
    ASSERT_TRUE(expected);
    for (size_t extra : {1u, 3000u}) {
        std::vector<uint8_t> longer = bytes;
        // The filler is not zero, so the ignored bytes cannot be taken for empty padding. Both
        // lengths stay under the file size limit.
        longer.resize(bytes.size() + extra, 0xAB);
        size_t ignored = 0;
        const auto read = DecodeSaveData(longer, nullptr, &ignored);
        ASSERT_TRUE(read) << extra;
        EXPECT_TRUE(SameContent(*read, *expected));
        EXPECT_EQ(ignored, extra);
    }
}
