// Writes the record the way the reference formatter does: one id counter for objects, libraries and boxed
// values (these take the negated count); objects met by reference get their id when first referenced and are
// written afterwards in that order; strings and boxed values are written where they are met; the first object
// of each class carries the class's metadata, later ones point back to it.
#include <bit>
#include <deque>
#include <map>
#include <unordered_map>

#include "framework/SaveDataCodec.h"
#include "framework/SaveDataLayout.h"

namespace BaseAssets {
namespace {

using namespace nrbf;

// The counterpart of Input: the byte order and string lengths here must match what Input::Int and
// Input::String read.
class Output {
public:
    void Byte(uint8_t b) { bytes.push_back(b); }
    void Record(RecordType t) { Byte(static_cast<uint8_t>(t)); }
    void Int(int32_t v) {
        // Shifting an unsigned copy gives the same four bytes for negative values: -1 becomes FF
        // FF FF FF.
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(u >> shift));
    }
    void Float(float v) { Int(std::bit_cast<int32_t>(v)); }
    void Bool(bool v) { Byte(v ? 1 : 0); }
    void String(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        // Sends the low seven bits with the high bit set while more remain; the cast drops the
        // rest. 300 is 0x12C, so the first byte is 0xAC, then 300 >> 7 = 2 ends the length: AC 02.
        for (; n >= 0x80; n >>= 7) Byte(static_cast<uint8_t>(n | 0x80));
        Byte(static_cast<uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }

    std::vector<uint8_t> bytes;
};

// Good for one Write, which moves the buffer out. It holds a reference to the record and the
// addresses of its game values, so the record must outlive the writer and stay unchanged
// meanwhile.
class Writer {
public:
    explicit Writer(const SaveData& record) : record_(record) {}

    std::vector<uint8_t> Write() {
        // Ids depend on the order of the calls: the root takes 1, the library 2, and the two
        // dictionaries referenced by WriteRecord 3 and 4.
        const int32_t rootId = next_++;
        out_.Record(RecordType::Header);
        out_.Int(rootId);
        // The header id, followed by version 1 and 0, the only pair ReadHeader accepts.
        out_.Int(-1);
        out_.Int(1);
        out_.Int(0);
        library_ = next_++;
        out_.Record(RecordType::Library);
        out_.Int(library_);
        out_.String(kLibraryName);
        WriteRecord(rootId);
        // Writing one object may queue more. The entry is copied before pop_front, which would
        // leave a reference to it dangling. The loop ends because each game value is queued once,
        // however many keys share it.
        while (!queue_.empty()) {
            const Pending p = queue_.front();
            queue_.pop_front();
            WritePending(p);
        }
        out_.Record(RecordType::MessageEnd);
        return std::move(out_.bytes);
    }

private:
    // data is set only for ValueData and is borrowed from the record.
    struct Pending {
        int32_t id;
        Shape shape;
        const Value::Data* data = nullptr;
    };

    // Starts an object: the full class record for the first of its class, else a pointer to that one.
    void BeginObject(const ClassLayout& layout, int32_t id) {
        // Looked up by name, although a dictionary has two layouts with one name. They cannot
        // clash, as each dictionary is written once and so uses only one of them.
        auto seen = metadata_.find(layout.name);
        if (seen != metadata_.end()) {
            out_.Record(RecordType::ClassWithId);
            out_.Int(id);
            out_.Int(seen->second);
            return;
        }
        metadata_.emplace(layout.name, id);
        out_.Record(layout.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        out_.Int(id);
        out_.String(layout.name);
        out_.Int(static_cast<int32_t>(layout.members.size()));
        // Names, type bytes and details go out as three separate runs, in the order ReadClassInfo
        // takes them.
        for (const MemberLayout& m : layout.members) out_.String(m.name);
        for (const MemberLayout& m : layout.members) out_.Byte(static_cast<uint8_t>(m.type));
        for (const MemberLayout& m : layout.members) {
            if (m.type == BinaryType::Primitive) out_.Byte(static_cast<uint8_t>(m.primitive));
            if (m.type == BinaryType::SystemClass || m.type == BinaryType::Class) out_.String(m.typeName);
            if (m.type == BinaryType::Class) out_.Int(library_);
        }
        if (!layout.system) out_.Int(library_);
    }

    // Takes the id now and leaves the body to the queue, so the id order is the order of first
    // reference.
    void Reference(Shape shape, const Value::Data* data = nullptr) {
        const int32_t id = next_++;
        queue_.push_back({id, shape, data});
        out_.Record(RecordType::MemberReference);
        out_.Int(id);
    }

    // Values carry no names or tags, so their order must be that of the SaveData layout and of the
    // indexes in BindRecord. Swapping two integers would still load, but into the wrong fields.
    void WriteRecord(int32_t id) {
        BeginObject(ClassFor(Shape::SaveData), id);
        out_.Int(record_.level);
        out_.Bool(record_.sounds);
        out_.Bool(record_.haptics);
        Reference(Shape::UpgradeDictionary);
        Reference(Shape::GameValueDictionary);
        out_.Float(record_.highScore);
        out_.Bool(record_.ammoPlacingLearned);
        for (int32_t v : {record_.boughtGloveIndex, record_.earnedDamageRvAmount, record_.bulletCapacityLevel,
                          record_.gateLevel, record_.evoTargetLevel, record_.weaponLevel})
            out_.Int(v);
    }

    template <class Dictionary> void WriteDictionary(int32_t id, Shape shape, Shape comparer, const Dictionary& d) {
        // Decided by buckets, not entries: a dictionary with buckets and no entries gets an array
        // of length 0, since the reader refuses buckets without pairs.
        const bool withPairs = d.BucketCount() != 0;
        BeginObject(ClassFor(shape, withPairs), id);
        out_.Int(d.Version());
        Reference(comparer);
        out_.Int(d.BucketCount());
        if (withPairs)
            Reference(shape == Shape::UpgradeDictionary ? Shape::UpgradePairArray : Shape::GameValuePairArray);
    }

    // Writes only the array's head; the caller must follow it with exactly count elements.
    void BeginArray(int32_t id, Shape shape, size_t count) {
        out_.Record(RecordType::BinaryArray);
        out_.Int(id);
        out_.Byte(0);  // single-dimensional
        out_.Int(1);
        out_.Int(static_cast<int32_t>(count));
        out_.Byte(static_cast<uint8_t>(BinaryType::SystemClass));
        out_.String(ArrayElementName(shape));
    }

    void WriteUpgradePairs(int32_t id) {
        BeginArray(id, Shape::UpgradePairArray, record_.upgradeData.Count());
        for (const auto& [key, value] : record_.upgradeData) {
            // The pair takes its id before its key does. With both dictionaries holding pairs, ids
            // 1 to 8 are gone by now, so the first pair is -9 and its key string 10. The second
            // pair takes 11 and points back to -9 for its metadata.
            BeginObject(ClassFor(Shape::UpgradePair), -next_++);
            out_.Record(RecordType::ObjectString);
            out_.Int(next_++);
            out_.String(key);
            out_.Int(value);
        }
    }

    void WriteValueType(Value::Type type) {
        BeginObject(ClassFor(Shape::ValueType), -next_++);
        out_.Int(static_cast<int32_t>(type));
    }

    void WriteGameValuePairs(int32_t id) {
        BeginArray(id, Shape::GameValuePairArray, record_.gameValues.Count());
        for (const auto& [key, data] : record_.gameValues) {
            BeginObject(ClassFor(Shape::GameValuePair), -next_++);
            WriteValueType(key);
            if (!data) {
                // The null record stands in place of the value; skipping it would make the reader
                // take the next pair for this one's data.
                out_.Record(RecordType::ObjectNull);
                continue;
            }
            auto known = dataIds_.find(data.get());
            // Data already met under another key is referred to by its first id, which lets
            // BindData restore the sharing.
            if (known != dataIds_.end()) {
                out_.Record(RecordType::MemberReference);
                out_.Int(known->second);
                continue;
            }
            // Must come before Reference, which takes this same next_ as the object's id and moves
            // the counter on.
            dataIds_.emplace(data.get(), next_);
            Reference(Shape::ValueData, data.get());
        }
    }

    // The type is an inline object with an id of its own, then come the four floats in the order
    // BindData reads them.
    void WriteData(int32_t id, const Value::Data& data) {
        BeginObject(ClassFor(Shape::ValueData), id);
        WriteValueType(data.type);
        for (float v : {data.current, data.earned, data.spend, data.multiplier}) out_.Float(v);
    }

    void WritePending(const Pending& p) {
        switch (p.shape) {
            case Shape::UpgradeDictionary:
                WriteDictionary(p.id, p.shape, Shape::StringComparer, record_.upgradeData);
                break;
            case Shape::GameValueDictionary:
                WriteDictionary(p.id, p.shape, Shape::ValueTypeComparer, record_.gameValues);
                break;
            case Shape::StringComparer:
            // Nothing follows the class record, so the comparer layouts must have no members.
            case Shape::ValueTypeComparer: BeginObject(ClassFor(p.shape), p.id); break;
            case Shape::UpgradePairArray: WriteUpgradePairs(p.id); break;
            case Shape::GameValuePairArray: WriteGameValuePairs(p.id); break;
            case Shape::ValueData: WriteData(p.id, *p.data); break;
            default: break;
        }
    }

    const SaveData& record_;
    Output out_;
    // The next free id, shared by objects, strings, inline values and the library; inline values
    // use it negated, and no number is used twice.
    int32_t next_ = 1;
    int32_t library_ = 0;
    std::deque<Pending> queue_;
    std::map<std::string_view, int32_t> metadata_;
    std::unordered_map<const Value::Data*, int32_t> dataIds_;
};

}  // namespace

std::vector<uint8_t> EncodeSaveData(const SaveData& record) { return Writer(record).Write(); }

}  // namespace BaseAssets
