#pragma once
// Records, files and folders for the record tests.
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "framework/SaveData.h"

namespace record_samples {

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / "nrbf" / name;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "muzzle-record-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs `body` in a child process without root's rights (as "nobody" when the tests run as root), so that file
// permissions apply; gives its exit status (`body`'s result), or -1 when it did not exit normally.
template <class Body> int RunUnprivileged(Body body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Any float bit pattern, or (jsonSafe) the values JSON text can carry back exactly.
inline float RandomFloat(std::mt19937& rng, bool jsonSafe) {
    switch (rng() % 6) {
        case 0: return static_cast<float>(static_cast<int>(rng() % 100000) - 50000);
        case 1:  // any NaN payload
            if (jsonSafe) return std::numeric_limits<float>::quiet_NaN();
            return std::bit_cast<float>(static_cast<uint32_t>(0x7F800000u | rng() | 1u));
        case 2: return (rng() & 1) ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        case 3: return -0.0f;
        default: {
            float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
            return std::isnan(f) ? 1.5f : f;
        }
    }
}

inline std::string RandomName(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {"Damage", "FireRate",         "Income", "Evolution", "",   " ",
                                                    "Dégât",  "\xF0\x9F\x94\xAB", "a.b",    "\"q\"",     "\\", "x"};
    std::string name;
    const int parts = static_cast<int>(rng() % 4);
    for (int k = 0; k < parts; ++k) name += pieces[rng() % pieces.size()];
    if (rng() % 20 == 0) name += std::string(130 + rng() % 300, 'k');
    return name;
}

// A record with every field random; jsonSafe keeps to what the JSON form can say (no shared or mistyped data,
// quiet NaN only).
inline BaseAssets::SaveData RandomRecord(std::mt19937& rng, bool jsonSafe) {
    BaseAssets::SaveData r;
    auto int32 = [&] { return static_cast<int32_t>(rng()); };
    r.level = int32();
    r.sounds = rng() & 1;
    r.haptics = rng() & 1;
    const int upgrades = rng() % 5 == 0 ? static_cast<int>(rng() % 300) : static_cast<int>(rng() % 8);
    for (int k = 0; k < upgrades; ++k) r.upgradeData.Set(RandomName(rng), int32());
    const int values = static_cast<int>(rng() % 5);
    std::shared_ptr<Value::Data> previous;
    for (int k = 0; k < values; ++k) {
        const auto type = static_cast<Value::Type>(k == 0 ? 0 : int32());
        std::shared_ptr<Value::Data> data;
        if (!jsonSafe && previous && rng() % 3 == 0) data = previous;  // one object under two keys
        else if (rng() % 6 != 0) data = std::make_shared<Value::Data>();
        if (data && data != previous) {
            data->type = static_cast<Value::Type>(int32() % 3);  // need not be its key
            data->current = RandomFloat(rng, jsonSafe);
            data->earned = RandomFloat(rng, jsonSafe);
            data->spend = RandomFloat(rng, jsonSafe);
            data->multiplier = RandomFloat(rng, jsonSafe);
        }
        r.gameValues.Set(type, data);
        if (data) previous = data;
    }
    r.highScore = RandomFloat(rng, jsonSafe);
    r.ammoPlacingLearned = rng() & 1;
    r.boughtGloveIndex = int32();
    r.earnedDamageRvAmount = int32();
    r.bulletCapacityLevel = int32();
    r.gateLevel = int32();
    r.evoTargetLevel = int32();
    r.weaponLevel = int32();
    return r;
}

}  // namespace record_samples
