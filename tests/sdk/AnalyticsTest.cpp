/*
 * Checks what Analytics writes to disk: events as one JSON line each, and an install id that
 * outlives a reset. DataFolder gives a test an empty folder of its own, and Analytics::Reset drops
 * the state in memory so that later calls have to go back to the files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/sdk/Analytics.h"
#include "platform/sdk/DataDirectory.h"

using namespace engine;

namespace {
struct DataFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("muzzle-analytics-" + std::to_string(getpid()));
    DataFolder() {
        std::filesystem::remove_all(dir);
        DataDirectory::Set(dir.string());
        // Comes after the folder is set, so nothing remembered from an earlier folder is carried
        // into this one.
        Analytics::Reset();
    }
    ~DataFolder() {
        Analytics::Reset();
        DataDirectory::Set("");
        std::filesystem::remove_all(dir);
    }
    std::vector<std::string> Lines() const {
        std::ifstream in(Analytics::FilePath());
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};
}  // namespace

TEST(Analytics, EventsAreAppendedAsOneJsonLineEachWithTheirParametersInOrder) {
    DataFolder data;
    Analytics::LogEvent("ad_impression", {{"ad_source", std::string("HouseAds")},
                                          {"value", 0.25},
                                          {"count", int64_t{3}},
                                          {"first", true},
                                          {"broken", std::nan("")}});
    Analytics::ProgressionEvent(ProgressionStatus::Complete, "Level1");
    Analytics::SetCollectionEnabled(false);
    Analytics::LogEvent("dropped");
    Analytics::SetCollectionEnabled(true);
    Analytics::LogEvent("plain");

    const auto lines = data.Lines();
    ASSERT_EQ(lines.size(), 3u);
    // ordered_json keeps the keys as written, while plain json sorts them, so only this type can
    // check the parameter order. JSON has no NaN, hence the null for "broken".
    const auto first = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(first["event"], "ad_impression");
    EXPECT_EQ(first["params"].dump(), R"({"ad_source":"HouseAds","value":0.25,"count":3,"first":true,"broken":null})");
    const auto progression = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(progression["event"], "progression");
    EXPECT_EQ(progression["params"], (nlohmann::json{{"status", "complete"}, {"name", "Level1"}}));
    EXPECT_EQ(nlohmann::json::parse(lines[2])["params"], nlohmann::json::object());
}

TEST(Analytics, TheInstallIdIsDrawnOnceAndKept) {
    DataFolder data;
    const std::string id = Analytics::InstallId();
    EXPECT_EQ(id.size(), 32u);
    Analytics::Reset();
    EXPECT_EQ(Analytics::InstallId(), id);
    // The temporary stream closes at the end of the statement, so the unusable id is on disk
    // before it is read again.
    std::ofstream(DataDirectory::File("install_id")) << "not an id";
    Analytics::Reset();
    EXPECT_NE(Analytics::InstallId(), id);
    EXPECT_EQ(Analytics::InstallId().size(), 32u);
}
