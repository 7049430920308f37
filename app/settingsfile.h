#pragma once
// The settings file data/Config.ini: three formula choices in section "DataBase", each the item
// index (0 or 1) of the settings dialog's radio groups.
#include <cstdint>
#include <optional>
#include <string>

struct ProgramSettings {
    int32_t CylinderFormula = 0;  // key "Cylinder"
    int32_t SphereFormula = 0;    // key "Sphere"
    int32_t FlangeMethod = 0;     // key "Flange"
};

// installation folder + /data/Config.ini
std::string SettingsFilePath();

// Reads "Cylinder", "Sphere" and "Flange" in this order, each stored as soon as it is read. A
// missing file or key, or a value other than 0 or 1, shows "读取配置文件Config.ini失败！" and
// leaves that setting and the ones after it as they were; returns false then.
bool LoadSettings(ProgramSettings& settings);

// Writes the three keys (other sections and keys of the file are kept). A file that cannot be
// written shows "写入配置文件Config.ini失败！" and returns false; the old file stays as it was.
bool WriteSettings(const ProgramSettings& settings);

// INI text helpers: section and key names compare without regard to case, values are trimmed.
std::optional<std::string> IniValue(const std::string& text, const std::string& section, const std::string& key);
std::string WithIniValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value);
