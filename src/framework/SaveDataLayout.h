#pragma once
// The classes of the record file and their members, shared by its reader and its writer.
#include <cstdint>
#include <span>
#include <string_view>

namespace BaseAssets::nrbf {

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };
enum class PrimitiveType : uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

// What an object of the stream is to the record.
enum class Shape : uint8_t {
    SaveData,
    UpgradeDictionary,
    GameValueDictionary,
    StringComparer,
    ValueTypeComparer,
    UpgradePairArray,
    GameValuePairArray,
    UpgradePair,
    GameValuePair,
    ValueType,
    ValueData,
    String,
};

// Pairs and enumeration values are written inline where they are used; every other object by reference.
constexpr bool IsInline(Shape s) {
    return s == Shape::UpgradePair || s == Shape::GameValuePair || s == Shape::ValueType;
}

struct MemberLayout {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::None;
    std::string_view typeName = {};  // for SystemClass and Class members
    Shape target = Shape::String;    // what a non-primitive member holds
};

struct ClassLayout {
    Shape shape;
    std::string_view name;
    bool system;  // a class of the runtime's own library, written without a library id
    std::span<const MemberLayout> members;
};

inline constexpr std::string_view kLibraryName = "MuzzleRush, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Every class the record file may hold. A dictionary never added to has no KeyValuePairs member, so each
// dictionary has two entries: without and with it.
std::span<const ClassLayout> Classes();
const ClassLayout& ClassFor(Shape shape, bool withPairs = true);

// Element type names of the two pair arrays.
std::string_view ArrayElementName(Shape arrayShape);

}  // namespace BaseAssets::nrbf
