#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// The run's event stream: one JSON object per line per game event, `{"frame":F,"t":T,"event":"name",...}`.
// Only simulated values go in (frame count and game time, never the wall clock), so the same seed,
// content and input write the same bytes. Emitting while no sink is open costs a branch.
class EventStream {
public:
    // One field value; numbers keep their own type so floats print in their shortest exact form.
    class Value {
    public:
        Value(bool v) : kind_(Kind::Bool), int_(v) {}
        template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
        Value(T v) : kind_(Kind::Int), int_(static_cast<int64_t>(v)) {}
        Value(float v) : kind_(Kind::Float), float_(v) {}
        Value(double v) : kind_(Kind::Double), double_(v) {}
        Value(const char* v) : kind_(Kind::String), string_(v) {}
        Value(std::string_view v) : kind_(Kind::String), string_(v) {}
        Value(const std::string& v) : kind_(Kind::String), string_(v) {}
        Value(std::span<const float> v) : kind_(Kind::FloatList), floats_(v) {}
        void AppendTo(std::string& out) const;

    private:
        enum class Kind { Bool, Int, Float, Double, String, FloatList } kind_;
        int64_t int_ = 0;
        float float_ = 0;
        double double_ = 0;
        std::string_view string_;
        std::span<const float> floats_;
    };
    struct Field {
        std::string_view key;
        Value value;
    };

    // Writes to a file (truncated); false with `error` set when it cannot be opened.
    static bool Open(const std::string& path, std::string& error);
    // Collects lines in memory instead (tests); nullptr stops collecting.
    static void CaptureTo(std::vector<std::string>* lines);
    static void Close();
    static bool IsOpen() { return file_ != nullptr || capture_ != nullptr; }

    static void Emit(std::string_view event, std::initializer_list<Field> fields = {});

    // The line `Emit` would write, without the trailing newline.
    static std::string Format(int64_t frame, double t, std::string_view event, std::initializer_list<Field> fields);

private:
    static inline std::FILE* file_ = nullptr;
    static inline std::vector<std::string>* capture_ = nullptr;
};

}  // namespace engine
