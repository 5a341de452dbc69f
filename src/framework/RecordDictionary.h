#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace BaseAssets {

// Bucket counts of the record file's dictionaries: the prime sizes the file's own format grows through
// (0, 3, 7, 17, 37, 89, 197, 431, ... when added to one by one).
int32_t DictionaryBucketsFor(int32_t minimum);
int32_t DictionaryBucketsAfterGrowth(int32_t count);

// An insertion-ordered map that also keeps the two counters the record file stores with each dictionary: the
// number of changes made to it (`Version`) and its bucket count (`HashSize`, 0 while nothing was ever added).
// Keeping them makes a saved record come back byte for byte after a load and a save.
template <class K, class V> class RecordDictionary {
public:
    using Entry = std::pair<K, V>;

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const { return const_cast<RecordDictionary*>(this)->Find(key); }
    bool Contains(const K& key) const { return index_.count(key) != 0; }

    // Stores under `key`: replaces the value in place when the key is present, else appends.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            ++version_;
            return;
        }
        Append(key, std::move(value));
    }

    // Appends a new key; false (and nothing changes) when the key is present.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    int32_t Version() const { return static_cast<int32_t>(version_); }
    int32_t BucketCount() const { return buckets_; }

    // Puts back the counters read from a file: `bucketCount` is the size the entries were added into.
    static RecordDictionary Restored(std::vector<Entry> entries, int32_t version, int32_t bucketCount) {
        RecordDictionary d;
        d.buckets_ = bucketCount;
        for (auto& [key, value] : entries) d.Append(key, std::move(value));
        d.version_ = static_cast<uint32_t>(version);
        return d;
    }

private:
    void Append(const K& key, V value) {
        const auto count = static_cast<int32_t>(entries_.size());
        if (buckets_ == 0) buckets_ = DictionaryBucketsFor(0);
        else if (count >= buckets_) buckets_ = DictionaryBucketsAfterGrowth(count);
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        ++version_;
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
    uint32_t version_ = 0;  // wraps like the stored 32-bit counter
    int32_t buckets_ = 0;
};

}  // namespace BaseAssets
