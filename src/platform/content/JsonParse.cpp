/*
 * Parses JSON in one pass when it can and in two when something is wrong. The first pass builds
 * the document and limits only its depth; if it refuses the text for any reason, a second pass
 * follows each parser event with a PathTracker to find the place and the cause. Options that limit
 * members or refuse duplicate keys need the tracker and go to the second pass directly.
 */
#include "platform/content/JsonParse.h"

#include <set>

namespace engine {
namespace {

// Thrown out of the parser's callback to stop it at once. It is not a std::exception, so ParseJson
// catches it by its own type.
struct Refused {
    std::string what;
};

// Where the parser is: one frame per open object or array.
class PathTracker {
public:
    explicit PathTracker(const JsonParseOptions& options) : options_(options) {}

    void Open(bool array) {
        // Tested before the frame is added, so the path in the error ends at the container that is
        // one too deep. With a limit of 100, the 101st is refused.
        if (frames_.size() >= options_.maxDepth)
            throw Refused{"nested more than " + std::to_string(options_.maxDepth) + " deep"};
        frames_.push_back({array, false, 0, {}, {}});
    }
    void Close() {
        // The closed container is itself a value of its parent, so the parent's element count
        // moves on after the pop.
        frames_.pop_back();
        ValueDone();
    }
    void Key(const std::string& key) {
        Frame& f = frames_.back();
        // Stored before the checks, so that a refusal names the very key that caused it.
        f.key = key;
        f.keyed = true;
        Count(f);
        if (options_.refuseDuplicateKeys && !f.keys.insert(key).second) throw Refused{"given twice"};
    }
    void ValueDone() {
        // Members of objects are counted by their keys, so only arrays count here. A single value
        // as the whole text has no frame at all.
        if (!frames_.empty() && frames_.back().array) Count(frames_.back());
    }
    std::vector<std::string> Path() const {
        std::vector<std::string> path;
        // An object whose first key has not been read adds nothing. Inside {"a": [10, {"b": the
        // path is a, 1, b.
        for (const Frame& f : frames_)
            if (f.array || f.keyed) path.push_back(f.array ? std::to_string(f.index) : f.key);
        return path;
    }

private:
    struct Frame {
        bool array;
        bool keyed;    // an object past its first key
        size_t index;  // of the array element being read, or the number of keys read
        std::string key;
        std::set<std::string> keys;
    };

    void Count(Frame& f) {
        // An array's index moves on when an element is finished: with a limit of 2, the third
        // element finds index 2 and is refused, and the path names it as 2.
        if (f.index >= options_.maxMembers)
            throw Refused{"more than " + std::to_string(options_.maxMembers) + (f.array ? " elements" : " keys")};
        ++f.index;
    }

    // Held by reference, so the options must outlive the tracker.
    const JsonParseOptions& options_;
    std::vector<Frame> frames_;
};

// Builds the document as nlohmann's own parser does, refusing only what is nested too deep. It keeps no path:
// on any refusal the text is read again by the tracking parser, which says where and why.
template <class Json> class DepthLimitedBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    DepthLimitedBuilder(Json& result, size_t maxDepth) : dom_(result, false), maxDepth_(maxDepth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return dom_.number_float(v, s); }
    bool string(string_t& v) { return dom_.string(v); }
    bool binary(binary_t& v) { return dom_.binary(v); }
    bool key(string_t& k) { return dom_.key(k); }
    bool start_object(std::size_t n) { return Open() && dom_.start_object(n); }
    // The comma lowers the depth and then returns what the builder says; each end pairs with an
    // Open that let its container in.
    bool end_object() { return --depth_, dom_.end_object(); }
    bool start_array(std::size_t n) { return Open() && dom_.start_array(n); }
    bool end_array() { return --depth_, dom_.end_array(); }
    // Returning false ends the parse without an exception. The details are dropped, as the second
    // pass produces them again.
    template <class Exception> bool parse_error(std::size_t, const std::string&, const Exception&) { return false; }

private:
    // The second half is there to count and is true whenever it is reached. A false result stops
    // the parser before the builder sees the container.
    bool Open() { return depth_ < maxDepth_ && ++depth_ > 0; }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    size_t maxDepth_;
    size_t depth_ = 0;
};

template <class Json> std::optional<Json> ParseUntracked(std::string_view text, const JsonParseOptions& options) {
    if (options.refuseDuplicateKeys || options.maxMembers != SIZE_MAX) return std::nullopt;
    try {
        Json result;
        DepthLimitedBuilder<Json> builder(result, options.maxDepth);
        // The argument after the format makes the parse strict: anything but whitespace after the
        // document is an error.
        const bool ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                                        true, options.allowComments);
        if (ok) return result;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

std::string JsonParseError::Path(char separator) const {
    std::string text;
    for (const std::string& part : path) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

template <class Json>
std::optional<Json> ParseJson(std::string_view text, const JsonParseOptions& options, JsonParseError& error) {
    // On success the error is left as the caller passed it.
    if (std::optional<Json> parsed = ParseUntracked<Json>(text, options)) return parsed;
    PathTracker where(options);
    using Event = nlohmann::json::parse_event_t;
    auto track = [&](int, Event event, Json& parsed) {
        switch (event) {
            case Event::object_start: where.Open(false); break;
            case Event::array_start: where.Open(true); break;
            case Event::object_end:
            case Event::array_end: where.Close(); break;
            case Event::key: where.Key(parsed.template get<std::string>()); break;
            case Event::value: where.ValueDone(); break;
        }
        // False would drop the value from the result and go on, so refusals are thrown instead.
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), track, true, options.allowComments);
    } catch (const Refused& r) {
        // The tracker lives outside the try block and still holds its frames from the moment of
        // the throw.
        error = {where.Path(), r.what};
    } catch (const nlohmann::json::out_of_range&) {
        error = {where.Path(), "number out of the range of a double"};
    } catch (const nlohmann::json::exception& e) {
        error = {where.Path(), std::string("not valid JSON: ") + e.what()};
    } catch (const std::bad_alloc&) {
        // Given without a path, because building one would have to allocate again.
        error = {{}, "out of memory"};
    }
    return std::nullopt;
}

// The header declares these two as extern templates and the body is only here, so another JSON
// type needs its own line or it will not link.
template std::optional<nlohmann::json> ParseJson(std::string_view, const JsonParseOptions&, JsonParseError&);
template std::optional<nlohmann::ordered_json> ParseJson(std::string_view, const JsonParseOptions&, JsonParseError&);

}  // namespace engine
