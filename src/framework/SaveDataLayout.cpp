/*
 * Holds constant tables that describe the classes of the record file: their names, their members
 * in order and the type of each member. The type names come first, then a member table per class,
 * then kClasses, which joins them under a Shape. Classes hands out the whole table, ClassFor picks
 * one row and ArrayElementName names the elements of a pair array. The tables are compile-time
 * constants with static lifetime, so the spans, references and views returned stay valid while the
 * program runs.
 */
#include "framework/SaveDataLayout.h"

#include <array>
#include <stdexcept>

namespace BaseAssets::nrbf {
namespace {

// These are macros because only literals can be joined by writing them side by side; string_view
// constants could not be spliced into the longer names this way. They are undefined again once the
// names are built.
#define MSCORLIB "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
#define GAME_LIB "MuzzleRush, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
#define STRING_INT "[[System.String, " MSCORLIB "],[System.Int32, " MSCORLIB "]]"
#define TYPE_DATA "[[Value+Type, " GAME_LIB "],[Value+Data, " GAME_LIB "]]"

constexpr std::string_view kUpgradeDictionary = "System.Collections.Generic.Dictionary`2" STRING_INT;
constexpr std::string_view kGameValueDictionary = "System.Collections.Generic.Dictionary`2" TYPE_DATA;
constexpr std::string_view kStringComparer =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " MSCORLIB "]]";
constexpr std::string_view kValueTypeComparer =
    "System.Collections.Generic.EnumEqualityComparer`1[[Value+Type, " GAME_LIB "]]";
constexpr std::string_view kUpgradePair = "System.Collections.Generic.KeyValuePair`2" STRING_INT;
// An array type's name is its element type's name followed by "[]", so it must change together
// with kUpgradePair.
constexpr std::string_view kUpgradePairs = "System.Collections.Generic.KeyValuePair`2" STRING_INT "[]";
constexpr std::string_view kGameValuePair = "System.Collections.Generic.KeyValuePair`2" TYPE_DATA;
constexpr std::string_view kGameValuePairs = "System.Collections.Generic.KeyValuePair`2" TYPE_DATA "[]";
constexpr std::string_view kValueType = "Value+Type";
constexpr std::string_view kValueData = "Value+Data";

// The library name is spelled out again inside the generic type names; this stops the build if it
// and kLibraryName drift apart.
static_assert(std::string_view(GAME_LIB) == kLibraryName);

#undef TYPE_DATA
#undef STRING_INT
#undef GAME_LIB
#undef MSCORLIB

constexpr MemberLayout Int32(std::string_view name) { return {name, BinaryType::Primitive, PrimitiveType::Int32}; }
constexpr MemberLayout Bool(std::string_view name) { return {name, BinaryType::Primitive, PrimitiveType::Boolean}; }
constexpr MemberLayout Single(std::string_view name) { return {name, BinaryType::Primitive, PrimitiveType::Single}; }
// For members whose own class is a system one. The dictionary of game values belongs here although
// its type arguments are game types.
constexpr MemberLayout System(std::string_view name, std::string_view type, Shape target) {
    return {name, BinaryType::SystemClass, PrimitiveType::None, type, target};
}
constexpr MemberLayout Game(std::string_view name, std::string_view type, Shape target) {
    return {name, BinaryType::Class, PrimitiveType::None, type, target};
}

// The order follows the fields of SaveData, which is the order in the file, so a field added or
// moved there needs the same change here.
constexpr std::array kSaveDataMembers = {
    Int32("level"),
    Bool("sounds"),
    Bool("haptics"),
    System("upgradeData", kUpgradeDictionary, Shape::UpgradeDictionary),
    System("gameValues", kGameValueDictionary, Shape::GameValueDictionary),
    Single("highScore"),
    Bool("ammoPlacingLearned"),
    Int32("boughtGloveIndex"),
    Int32("earnedDamageRvAmount"),
    Int32("bulletCapacityLevel"),
    Int32("gateLevel"),
    Int32("evoTargetLevel"),
    Int32("weaponLevel"),
};

// KeyValuePairs has to stay last, because the shorter layout in kClasses is made by taking just
// the first three members. The same holds for the game value dictionary below.
constexpr std::array kUpgradeDictionaryMembers = {
    Int32("Version"),
    System("Comparer", kStringComparer, Shape::StringComparer),
    Int32("HashSize"),
    System("KeyValuePairs", kUpgradePairs, Shape::UpgradePairArray),
};

constexpr std::array kGameValueDictionaryMembers = {
    Int32("Version"),
    System("Comparer", kValueTypeComparer, Shape::ValueTypeComparer),
    Int32("HashSize"),
    System("KeyValuePairs", kGameValuePairs, Shape::GameValuePairArray),
};

constexpr std::array kUpgradePairMembers = {
    MemberLayout{"key", BinaryType::String},
    Int32("value"),
};

// The key is an enum, which this format treats as a class of its own rather than a primitive;
// kValueTypeMembers gives its single Int32 member.
constexpr std::array kGameValuePairMembers = {
    Game("key", kValueType, Shape::ValueType),
    Game("value", kValueData, Shape::ValueData),
};

constexpr std::array kValueTypeMembers = {Int32("value__")};

constexpr std::array kValueDataMembers = {
    Game("type", kValueType, Shape::ValueType),
    Single("current"),
    Single("earned"),
    Single("spend"),
    Single("multiplier"),
};

// Returns a view into the array without copying, so the array must outlive it and count must not
// exceed N.
template <size_t N>
constexpr std::span<const MemberLayout> First(const std::array<MemberLayout, N>& members, size_t count) {
    return std::span<const MemberLayout>(members.data(), count);
}

// Each dictionary has two rows, without and with KeyValuePairs, and ClassFor tells them apart by
// their member count. The flag is true for the rows whose type name begins with "System.".
constexpr std::array kClasses = {
    ClassLayout{Shape::SaveData, "BaseAssets.SaveData", false, kSaveDataMembers},
    ClassLayout{Shape::UpgradeDictionary, kUpgradeDictionary, true, First(kUpgradeDictionaryMembers, 3)},
    ClassLayout{Shape::UpgradeDictionary, kUpgradeDictionary, true, kUpgradeDictionaryMembers},
    ClassLayout{Shape::GameValueDictionary, kGameValueDictionary, true, First(kGameValueDictionaryMembers, 3)},
    ClassLayout{Shape::GameValueDictionary, kGameValueDictionary, true, kGameValueDictionaryMembers},
    ClassLayout{Shape::StringComparer, kStringComparer, true, {}},
    ClassLayout{Shape::ValueTypeComparer, kValueTypeComparer, true, {}},
    ClassLayout{Shape::UpgradePair, kUpgradePair, true, kUpgradePairMembers},
    ClassLayout{Shape::GameValuePair, kGameValuePair, true, kGameValuePairMembers},
    ClassLayout{Shape::ValueType, kValueType, false, kValueTypeMembers},
    ClassLayout{Shape::ValueData, kValueData, false, kValueDataMembers},
};

}  // namespace

std::span<const ClassLayout> Classes() { return kClasses; }

// withPairs matters only for the two dictionary shapes and is ignored for the others.
const ClassLayout& ClassFor(Shape shape, bool withPairs) {
    for (const ClassLayout& c : kClasses) {
        const bool dictionary = shape == Shape::UpgradeDictionary || shape == Shape::GameValueDictionary;
        // For a dictionary with withPairs false, the row of three members matches, as (3 == 4) ==
        // false; with true, the row of four does. A change in the number of dictionary members
        // must be carried into this 4.
        if (c.shape == shape && (!dictionary || (c.members.size() == 4) == withPairs)) return c;
    }
    // Reached for a shape without a row, such as the two pair arrays, which are described by
    // ArrayElementName instead.
    throw std::logic_error("the record file has no class for this shape");
}

// Expects one of the two pair array shapes: anything other than UpgradePairArray yields the game
// value pair.
std::string_view ArrayElementName(Shape arrayShape) {
    return arrayShape == Shape::UpgradePairArray ? kUpgradePair : kGameValuePair;
}

}  // namespace BaseAssets::nrbf
