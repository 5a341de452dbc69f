/*
 * Binds the settings structures to the string names under which the registry knows them, nested
 * record included. The strings are separate from the C++ names, so renaming a member does not
 * change its registered name.
 */
#include "framework/SettingsData.h"

#include "platform/content/Registry.h"

namespace BaseAssets {

// Each enumerator is paired with its name by hand, so a new LevelSystem value needs an entry here
// too.
ENGINE_ENUM(SettingsData::LevelSystem,
            {{"Scenes", SettingsData::LevelSystem::Scenes}, {"Templates", SettingsData::LevelSystem::Templates}});

ENGINE_RECORD(SettingsData::OtherSettings, "SettingsData.OtherSettings") {
    t.Field("fadeTime", &SettingsData::OtherSettings::fadeTime)
        .Field("timeDistance", &SettingsData::OtherSettings::timeDistance)
        .Field("imageFadeInTime", &SettingsData::OtherSettings::imageFadeInTime);
}

ENGINE_ASSET(SettingsData, "SettingsData") {
    t.Field("levelSystem", &SettingsData::levelSystem)
        .Field("loopStart", &SettingsData::loopStart)
        .Field("debugs", &SettingsData::debugs)
        .Field("haptics", &SettingsData::haptics)
        .Field("sounds", &SettingsData::sounds)
        .Field("otherSettings", &SettingsData::otherSettings);
}

ENGINE_ASSET(IntList, "IntList") { t.Field("_ints", &IntList::_ints); }

}  // namespace BaseAssets
