/*
 * Picks prime bucket counts for a dictionary by plain arithmetic with no state:
 * RecordDictionary::Append takes the first size from DictionaryBucketsFor(0) and, whenever the
 * entries fill the buckets, a larger one from DictionaryBucketsAfterGrowth.
 */
#include "framework/RecordDictionary.h"

#include <algorithm>
#include <array>
#include <limits>

namespace BaseAssets {
namespace {

constexpr std::array<int32_t, 72> kPrimes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

constexpr int64_t kLargestBucketCount = 0x7FEFFFFD;

// Trial division by odd numbers up to the square root; d is 64-bit so that d * d cannot overflow
// for a 32-bit n.
bool IsPrime(int64_t n) {
    if (n % 2 == 0) return n == 2;
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

}  // namespace

int32_t DictionaryBucketsFor(int32_t minimum) {
    for (int32_t p : kPrimes)
        if (p >= minimum) return p;
    // Past the table: the next prime that is not one more than a multiple of 101.
    for (int64_t n = minimum | 1; n < std::numeric_limits<int32_t>::max(); n += 2)
        if (IsPrime(n) && (n - 1) % 101 != 0) return static_cast<int32_t>(n);
    // Reached when no suitable prime lies below the int32_t maximum.
    return minimum;
}

// Doubles the count and rounds up to a listed prime: 3 gives 6, then 7; 7 gives 14, then 17.
int32_t DictionaryBucketsAfterGrowth(int32_t count) {
    // Doubled in 64 bits, because an int32_t would overflow from 1073741824 on.
    const int64_t doubled = int64_t{count} * 2;
    if (doubled > kLargestBucketCount && kLargestBucketCount > count) return static_cast<int32_t>(kLargestBucketCount);
    return DictionaryBucketsFor(static_cast<int32_t>(std::min<int64_t>(doubled, std::numeric_limits<int32_t>::max())));
}

}  // namespace BaseAssets
