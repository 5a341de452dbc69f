// Reads the record file in two passes. The first parses the stream into plain objects, checking every class
// record against the record's own classes (name, members, member types, library) and every length against
// what is left of the input. The second walks from the root through the record's fixed shape, checking what
// each reference points to. Nothing is created from a name in the stream, and the shapes nest only a few deep.
#include <bit>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "framework/SaveDataCodec.h"
#include "framework/SaveDataLayout.h"

namespace BaseAssets {
namespace {

using namespace nrbf;

// Fail throws this for input the reader refuses, and DecodeSaveData catches it at the boundary, so
// the parsing code can give up from any depth without passing error results upwards.
struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what) { throw Problem(what); }

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<uint8_t>(s[i]);
        const size_t extra = lead < 0x80             ? 0
                             : (lead & 0xE0) == 0xC0 ? 1
                             : (lead & 0xF0) == 0xE0 ? 2
                             : (lead & 0xF8) == 0xF0 ? 3
                                                     : 4;
        // A lead byte matching none of the patterns, such as a stray continuation byte 0x80, gets
        // 4 and is refused here. The second test makes sure the continuation bytes exist before
        // they are indexed.
        if (extra == 4 || s.size() - i <= extra) return false;
        // The mask drops the length marker from the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes. For C3 A9 it leaves 3, and the next byte gives (3 << 6) | 0x29
        // = 0xE9.
        uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<uint8_t>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the number of continuation bytes. C0 80 decodes to 0, which is below 0x80, so
        // it is refused as an overlong form.
        constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// A forward-only cursor over bytes it does not own, so the caller's buffer must outlive it. Reads
// pass through Need before touching the buffer; that keeps pos_ within the span and Left from
// wrapping around.
class Input {
public:
    explicit Input(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Offset() const { return pos_; }
    size_t Left() const { return bytes_.size() - pos_; }

    uint8_t Byte() {
        Need(1);
        return bytes_[pos_++];
    }
    // Little-endian, put together in an unsigned value so that the top byte can be shifted without
    // signed overflow: 2C 01 00 00 gives 0x12C, which is 300.
    int32_t Int() {
        Need(4);
        uint32_t u = 0;
        for (int k = 0; k < 4; ++k) u |= uint32_t{bytes_[pos_++]} << (8 * k);
        return static_cast<int32_t>(u);
    }
    // The length comes first, seven bits to a byte with the lowest group first and the high bit
    // set while more follow: AC 02 is 0x2C + (2 << 7) = 300. It counts bytes, not characters.
    std::string String() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t b = Byte();
            // The fifth byte can only add bits 28 to 30. Refusing its other bits keeps the length
            // below 2^31, and since they include the continuation bit, the loop ends after five
            // bytes at the latest.
            if (shift == 28 && (b & 0xF8) != 0) Fail(Where("string length out of range"));
            length |= uint32_t{b & 0x7Fu} << shift;
            if ((b & 0x80) == 0) break;
        }
        // Both this limit and Need are checked before the string is built, so a huge length in a
        // short stream costs no allocation.
        if (length > SaveDataLimits::kMaxStringBytes) Fail(Where("string longer than the record allows"));
        Need(length);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        if (!ValidUtf8(s)) Fail(Where("string is not UTF-8"));
        return s;
    }
    void Expect(std::string_view what, std::string_view wanted) {
        if (String() != wanted) Fail(Where("unexpected " + std::string(what)));
    }

    // The offset is where the cursor stands now, usually just past the value that was refused,
    // hence "near".
    std::string Where(const std::string& what) const {
        char offset[16];
        std::snprintf(offset, sizeof offset, "0x%zX", pos_);
        return what + " (near byte " + offset + ")";
    }

private:
    // Compares with what is left instead of adding n to pos_, a sum that could overflow.
    void Need(size_t n) {
        if (Left() < n) Fail("the stream ends early");
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// One member value as parsed. raw holds the bits of a boolean, integer or float and counts only
// for Raw; id counts only for Ref and is not resolved until the second pass.
struct Slot {
    enum class Kind : uint8_t { Raw, Ref, Null } kind = Kind::Null;
    uint32_t raw = 0;
    int32_t id = 0;
};

// Which field is filled depends on the shape: slots for class objects, items for the pair arrays,
// text for strings. Items are ids of objects stored separately.
struct Object {
    Shape shape;
    std::vector<Slot> slots;     // class members in declaration order
    std::vector<int32_t> items;  // array elements
    std::string text;            // strings
};

// Good for one Read, since the cursor and the id tables are not reset. Objects are kept by id, so
// a reference may come before its target in the stream.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

    size_t ignoredBytes = 0;  // after the end record

    SaveData Read() {
        ReadHeader();
        for (;;) {
            const auto type = static_cast<RecordType>(in_.Byte());
            if (type == RecordType::MessageEnd) break;
            switch (type) {
                case RecordType::Library: ReadLibrary(); break;
                // A top-level object may have any known class here; whether it is the right one is
                // decided when something refers to it.
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes: ReadClass(type, std::nullopt); break;
                case RecordType::BinaryArray: ReadArray(); break;
                default: Fail(in_.Where("unexpected record type " + std::to_string(static_cast<int>(type))));
            }
        }
        ignoredBytes = in_.Left();
        // Binding has to wait for the end record, because the root's references point to objects
        // that come later in the stream.
        return BindRecord();
    }

private:
    // The root id is only remembered here; BindRecord checks that it names a record object. The
    // header id is read to move past it and is not compared with anything.
    void ReadHeader() {
        if (in_.Byte() != static_cast<uint8_t>(RecordType::Header)) Fail("not a binary object stream");
        root_ = in_.Int();
        in_.Int();  // header id
        const int32_t major = in_.Int();
        const int32_t minor = in_.Int();
        if (major != 1 || minor != 0) Fail("unsupported stream version");
    }

    // Has to come before any class that names the library, since ExpectLibrary looks the id up
    // while the class record is being read.
    void ReadLibrary() {
        const int32_t id = in_.Int();
        in_.Expect("library", kLibraryName);
        if (!libraries_.insert(id).second) Fail(in_.Where("library declared twice"));
    }

    [[noreturn]] void FailMember(const char* what, const MemberLayout& m) const {
        Fail(in_.Where(what + std::string(m.name)));
    }

    void ExpectLibrary(int32_t id) {
        if (!libraries_.count(id)) Fail(in_.Where("class of an unknown library"));
    }

    // Checks an id before its body is read but does not reserve it. If an array has id 6 and one
    // of its elements also claims 6, both pass here, the element is stored first, and Store then
    // refuses the array. Zero is refused; negative ids are allowed, as the writer gives them to
    // inline values.
    void Claim(int32_t id) {
        if (id == 0 || objects_.count(id) || metadata_.count(id)) Fail(in_.Where("object id used twice"));
    }

    void Store(int32_t id, Object object) {
        // A full record has a few objects per dictionary entry and a handful besides.
        if (objects_.size() >= 8 * SaveDataLimits::kMaxEntries) Fail(in_.Where("too many objects"));
        if (!objects_.emplace(id, std::move(object)).second) Fail(in_.Where("object id used twice"));
    }

    // Reads a class record's metadata and checks it against the classes of that name.
    const ClassLayout& ReadClassInfo(RecordType type) {
        // The record holds the member names, then their type bytes, then the extra type details,
        // each as a run over all members. That is why there are three loops, and why merging them
        // would misread the stream.
        const bool system = type == RecordType::SystemClassWithMembersAndTypes;
        const std::string name = in_.String();
        const int32_t count = in_.Int();
        const ClassLayout* layout = nullptr;
        // The member count is part of the match because the two layouts of a dictionary share a
        // name and differ only in the pairs member. A negative count equals no size under
        // cmp_equal, so it ends as an unexpected class.
        for (const ClassLayout& c : Classes())
            if (c.name == name && c.system == system && std::cmp_equal(c.members.size(), count)) layout = &c;
        if (!layout) Fail(in_.Where("unexpected class '" + name.substr(0, 80) + "'"));
        for (const MemberLayout& m : layout->members) in_.Expect("member name", m.name);
        for (const MemberLayout& m : layout->members)
            if (in_.Byte() != static_cast<uint8_t>(m.type)) FailMember("unexpected type of member ", m);
        // Only primitive, system class and class members have details here; a string member adds
        // no bytes. A class member has its library id after the type name.
        for (const MemberLayout& m : layout->members) {
            if (m.type == BinaryType::Primitive && in_.Byte() != static_cast<uint8_t>(m.primitive))
                FailMember("unexpected type of member ", m);
            if (m.type == BinaryType::SystemClass || m.type == BinaryType::Class) in_.Expect("member type", m.typeName);
            if (m.type == BinaryType::Class) ExpectLibrary(in_.Int());
        }
        if (!system) ExpectLibrary(in_.Int());
        return *layout;
    }

    // Reads one object with its members and returns its id. With an expected shape, which array
    // elements and inline members pass, another class is refused before its members are read.
    int32_t ReadClass(RecordType type, std::optional<Shape> expected) {
        const int32_t id = in_.Int();
        Claim(id);
        const ClassLayout* layout = nullptr;
        if (type == RecordType::ClassWithId) {
            // The second id is that of the object whose record carried the metadata, so that
            // object must come earlier in the stream.
            auto known = metadata_.find(in_.Int());
            if (known == metadata_.end()) Fail(in_.Where("object refers to unknown class metadata"));
            layout = known->second;
        } else {
            layout = &ReadClassInfo(type);
            // Entered before the members are read, so that Claim refuses a nested object reusing
            // this id. The pointer is kept, so the layouts behind Classes() must stay in place
            // while the parser lives.
            metadata_.emplace(id, layout);
        }
        if (expected && layout->shape != *expected) Fail(in_.Where("object of an unexpected class"));
        Object object{layout->shape, {}, {}, {}};
        object.slots.reserve(layout->members.size());
        // Slots get the layout's order, and the binding code relies on it by index. Inline members
        // come back through ReadClass, so nested objects are stored before the one that holds
        // them.
        for (const MemberLayout& m : layout->members) object.slots.push_back(ReadMember(m));
        Store(id, std::move(object));
        return id;
    }

    // Primitive values follow one another with no record type in front; every other member starts
    // with one. The layout therefore decides how the next byte is read, and one wrong member type
    // would shift all that follows.
    Slot ReadMember(const MemberLayout& m) {
        if (m.type == BinaryType::Primitive) {
            if (m.primitive == PrimitiveType::Boolean) {
                const uint8_t b = in_.Byte();
                if (b > 1) FailMember("neither 0 nor 1: boolean ", m);
                return {Slot::Kind::Raw, b, 0};
            }
            // Int32 and Single both take four bytes; a float stays as its bits until Float
            // converts it.
            return {Slot::Kind::Raw, static_cast<uint32_t>(in_.Int()), 0};
        }
        const auto type = static_cast<RecordType>(in_.Byte());
        // Null is accepted for any non-primitive member at this point. Where a value is required,
        // Get refuses it in the second pass.
        if (type == RecordType::ObjectNull) return {};
        if (type == RecordType::MemberReference) {
            if (IsInline(m.target)) FailMember("a reference where a value belongs: member ", m);
            return {Slot::Kind::Ref, 0, in_.Int()};
        }
        // The string is stored under its own id like other objects, so the member becomes a
        // reference and later members may refer to the same text.
        if (m.target == Shape::String && type == RecordType::ObjectString) {
            const int32_t id = in_.Int();
            Claim(id);
            Object s{Shape::String, {}, {}, in_.String()};
            Store(id, std::move(s));
            return {Slot::Kind::Ref, 0, id};
        }
        const bool classRecord = type == RecordType::ClassWithId || type == RecordType::ClassWithMembersAndTypes ||
                                 type == RecordType::SystemClassWithMembersAndTypes;
        // A full object may stand here only for an inline shape; dictionaries, comparers, arrays
        // and game values must be reached by reference.
        if (!classRecord || !IsInline(m.target)) FailMember("unexpected value of member ", m);
        return {Slot::Kind::Ref, 0, ReadClass(type, m.target)};
    }

    void ReadArray() {
        const int32_t id = in_.Int();
        Claim(id);
        if (in_.Byte() != 0 || in_.Int() != 1) Fail(in_.Where("only single-dimensional arrays are expected"));
        // Bounded before the reserve below, by the entry limit and by the bytes left: with 90
        // bytes left, 90 / 9 allows at most ten elements.
        const int32_t length = in_.Int();
        // Each element takes at least a record type and two ids.
        if (length < 0 || std::cmp_greater(length, SaveDataLimits::kMaxEntries) ||
            std::cmp_greater(length, in_.Left() / 9))
            Fail(in_.Where("array length out of range"));
        if (in_.Byte() != static_cast<uint8_t>(BinaryType::SystemClass)) Fail(in_.Where("unexpected array type"));
        const std::string element = in_.String();
        Shape shape;
        if (element == ArrayElementName(Shape::UpgradePairArray)) shape = Shape::UpgradePairArray;
        else if (element == ArrayElementName(Shape::GameValuePairArray)) shape = Shape::GameValuePairArray;
        else Fail(in_.Where("unexpected array element type"));
        const Shape pair = shape == Shape::UpgradePairArray ? Shape::UpgradePair : Shape::GameValuePair;
        Object array{shape, {}, {}, {}};
        array.items.reserve(static_cast<size_t>(length));
        for (int32_t k = 0; k < length; ++k) {
            // Elements must be written out in place, so nulls and references are refused. Passing
            // the pair shape to ReadClass also keeps one dictionary's pairs out of the other's
            // array.
            const auto type = static_cast<RecordType>(in_.Byte());
            if (type != RecordType::ClassWithId && type != RecordType::SystemClassWithMembersAndTypes)
                Fail(in_.Where("unexpected array element"));
            array.items.push_back(ReadClass(type, pair));
        }
        Store(id, std::move(array));
    }

    // Second pass: from the root through the record's shape.

    const Object& Get(const Slot& slot, Shape shape, const char* what) const {
        // Follows a reference with three checks: the slot holds one, the id exists, and the object
        // has the shape the caller is about to index. Without the last, slots[n] could run past a
        // smaller object.
        if (slot.kind != Slot::Kind::Ref) Fail(std::string(what) + " is missing");
        auto it = objects_.find(slot.id);
        if (it == objects_.end()) Fail(std::string(what) + " refers to an object the stream does not hold");
        if (it->second.shape != shape) Fail(std::string(what) + " refers to an object of the wrong class");
        return it->second;
    }

    static int32_t Int(const Slot& s) { return static_cast<int32_t>(s.raw); }
    static float Float(const Slot& s) { return std::bit_cast<float>(s.raw); }
    static bool Bool(const Slot& s) { return s.raw != 0; }

    // The dictionary's counters; its pairs, if any, are the fourth member.
    template <class Dictionary, class ReadPair>
    Dictionary BindDictionary(const Slot& slot, Shape shape, Shape comparer, Shape arrayShape, const char* what,
                              ReadPair readPair) {
        // A null dictionary becomes an empty one. The comparer below is checked for its class and
        // otherwise not used.
        if (slot.kind == Slot::Kind::Null) return {};
        const Object& d = Get(slot, shape, what);
        Get(d.slots[1], comparer, "a dictionary comparer");
        const int32_t buckets = Int(d.slots[2]);
        if (buckets < 0) Fail(std::string(what) + " has a negative bucket count");
        std::vector<typename Dictionary::Entry> entries;
        // Four slots mean the class record matched the layout with pairs; with three, slots[3]
        // does not exist.
        if (d.slots.size() == 4) {
            const Object& array = Get(d.slots[3], arrayShape, "a dictionary's pairs");
            std::unordered_set<typename Dictionary::Entry::first_type> keys;
            entries.reserve(array.items.size());
            for (int32_t item : array.items) {
                // at() finds each item, because ReadArray only lists ids that ReadClass has
                // already stored.
                entries.push_back(readPair(objects_.at(item)));
                if (!keys.insert(entries.back().first).second) Fail(std::string(what) + " holds a key twice");
            }
        } else if (buckets != 0) {
            // Matches the writer, which leaves the pairs member out only when the bucket count is
            // 0.
            Fail(std::string(what) + " has buckets but no pairs");
        }
        return Dictionary::Restored(std::move(entries), Int(d.slots[0]), buckets);
    }

    // An enumeration value is an object of its own with the number in its first slot, so it takes
    // one more lookup than a plain integer.
    Value::Type BindValueType(const Slot& slot, const char* what) const {
        return static_cast<Value::Type>(Int(Get(slot, Shape::ValueType, what).slots[0]));
    }

    std::shared_ptr<Value::Data> BindData(const Slot& slot) {
        if (slot.kind == Slot::Kind::Null) return nullptr;
        const Object& o = Get(slot, Shape::ValueData, "a game value");
        // The map entry starts as a null pointer and is filled on the first visit. If two keys
        // both refer to id 12, they get the same Value::Data, and a change through one shows
        // through the other.
        auto& shared = data_[slot.id];  // one object however often it is referenced
        if (!shared) {
            shared = std::make_shared<Value::Data>();
            shared->type = BindValueType(o.slots[0], "a game value's type");
            shared->current = Float(o.slots[1]);
            shared->earned = Float(o.slots[2]);
            shared->spend = Float(o.slots[3]);
            shared->multiplier = Float(o.slots[4]);
        }
        return shared;
    }

    SaveData BindRecord() {
        // The root id is wrapped in a reference slot so that it passes the same checks as any
        // other. The indexes below are the member order of the SaveData layout, which WriteRecord
        // follows too; a new member has to change all three together.
        const Object& r = Get({Slot::Kind::Ref, 0, root_}, Shape::SaveData, "the root object");
        const auto& s = r.slots;
        SaveData record;
        record.level = Int(s[0]);
        record.sounds = Bool(s[1]);
        record.haptics = Bool(s[2]);
        using Upgrades = decltype(record.upgradeData);
        record.upgradeData = BindDictionary<Upgrades>(
            s[3], Shape::UpgradeDictionary, Shape::StringComparer, Shape::UpgradePairArray, "upgradeData",
            [&](const Object& pair) {
                return Upgrades::Entry{Get(pair.slots[0], Shape::String, "an upgrade name").text, Int(pair.slots[1])};
            });
        using GameValues = decltype(record.gameValues);
        record.gameValues = BindDictionary<GameValues>(
            s[4], Shape::GameValueDictionary, Shape::ValueTypeComparer, Shape::GameValuePairArray, "gameValues",
            [&](const Object& pair) {
                // A null key is refused as missing, while null data is kept as a null pointer.
                return GameValues::Entry{BindValueType(pair.slots[0], "a game value key"), BindData(pair.slots[1])};
            });
        record.highScore = Float(s[5]);
        record.ammoPlacingLearned = Bool(s[6]);
        record.boughtGloveIndex = Int(s[7]);
        record.earnedDamageRvAmount = Int(s[8]);
        record.bulletCapacityLevel = Int(s[9]);
        record.gateLevel = Int(s[10]);
        record.evoTargetLevel = Int(s[11]);
        record.weaponLevel = Int(s[12]);
        return record;
    }

    Input in_;
    int32_t root_ = 0;
    std::unordered_set<int32_t> libraries_;
    // From the id of the object that carried a class's metadata to the matching layout.
    std::unordered_map<int32_t, const ClassLayout*> metadata_;
    std::unordered_map<int32_t, Object> objects_;
    // Filled only in the second pass; it keeps shared game values shared.
    std::unordered_map<int32_t, std::shared_ptr<Value::Data>> data_;
};

}  // namespace

// Tests a record against limits the reader enforces, so that a save can be refused before it
// replaces a file that still loads. An empty result means no problem was found.
std::string ReaderLimitProblem(const SaveData& record) {
    const std::string entries = "more than " + std::to_string(SaveDataLimits::kMaxEntries) + " entries";
    if (record.upgradeData.Count() > SaveDataLimits::kMaxEntries) return "upgradeData: " + entries;
    if (record.gameValues.Count() > SaveDataLimits::kMaxEntries) return "gameValues: " + entries;
    for (const auto& [name, level] : record.upgradeData) {
        if (name.size() > SaveDataLimits::kMaxStringBytes)
            return "upgradeData: a name of " + std::to_string(name.size()) + " bytes, more than " +
                   std::to_string(SaveDataLimits::kMaxStringBytes);
        if (!ValidUtf8(name)) return "upgradeData: a name that is not UTF-8";
    }
    return {};
}

// Either out pointer may be null. problem is set only on failure and ignoredBytes only on success,
// so a caller should look at the returned optional first.
std::optional<SaveData> DecodeSaveData(std::span<const uint8_t> bytes, std::string* problem, size_t* ignoredBytes) {
    try {
        if (bytes.size() > SaveDataLimits::kMaxFileBytes) Fail("the file is larger than a record can be");
        Parser parser(bytes);
        SaveData record = parser.Read();
        if (ignoredBytes) *ignoredBytes = parser.ignoredBytes;
        return record;
    } catch (const Problem& p) {
        if (problem) *problem = p.what();
    } catch (const std::bad_alloc&) {
        if (problem) *problem = "out of memory";
    }
    return std::nullopt;
}

}  // namespace BaseAssets
