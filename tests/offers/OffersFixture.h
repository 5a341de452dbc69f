#pragma once
// The ad service over a quick, certain mediation (tests/services/AdsFixture.h), the level's limits and the
// events stream captured, for the rewarded buttons and the offer panels.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/BA.h"
#include "framework/LevelScript.h"
#include "platform/core/EventStream.h"
#include "platform/sdk/AbTest.h"
#include "services/AdsFixture.h"

struct OffersFixture : AdsFixture {
    std::vector<std::string> lines;

    explicit OffersFixture(AdsOptions o = {}, bool inLimitSample = false) : AdsFixture(std::move(o)) {
        BaseAssets::BA::ResetAll();
        engine::AbTest::Reset();
        engine::AbTest::SetOverride(inLimitSample ? "Limit" : "Limit=no");
        engine::EventStream::CaptureTo(&lines);
        engine::SceneObject* level = engine::SceneObject::Create("Level");
        level->AddComponent<BaseAssets::LevelScript>();
    }
    ~OffersFixture() {
        engine::EventStream::CaptureTo(nullptr);
        BaseAssets::BA::ResetAll();
        engine::AbTest::Reset();
    }

    // A component of type T on a new object, its fields set before its hooks run.
    template <class T, class Setup> T* Make(const std::string& name, engine::SceneObject* parent, Setup setup) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        o->SetActive(false);
        T* c = o->AddComponent<T>();
        setup(*c);
        o->SetActive(true);
        return c;
    }
    engine::SceneObject* Object(const std::string& name, engine::SceneObject* parent = nullptr, bool active = true) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        o->SetActive(active);
        return o;
    }

    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const std::string& line : lines) {
            nlohmann::json e = nlohmann::json::parse(line);
            if (e["event"] == name) out.push_back(std::move(e));
        }
        return out;
    }
};
