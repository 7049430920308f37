#pragma once
// The project file: the 74 records written back to back, no header, no conversion. The same
// format serves as the working copy ../tem/kq5.vdz.
#include <cstddef>
#include <filesystem>
#include <string>
#include "datapackage.h"
#include "recordsexport.h"

// Order of the groups in the file: the flanges come before the heads, although their slots come
// after them.
struct ProjectFileGroup {
    int FirstSlot;
    int Count;
    std::size_t RecordSize;
    std::size_t FileOffset;
};
inline constexpr ProjectFileGroup ProjectFileOrder[6] = {
    {FirstGeneralSlot, 10, sizeof(General), 0},
    {FirstCylinderSlot, 10, sizeof(Cylinder), 7100},
    {FirstFlangeSlot, 10, sizeof(Flange), 33190},
    {FirstHeadSlot, 10, sizeof(Head), 57870},
    {FirstNozzleSlot, 30, sizeof(Nozzle), 97150},
    {FirstTubeSheetSlot, 4, sizeof(TubeSheet), 170140},
};
constexpr std::size_t ProjectFileSize = 190524;

static_assert(ProjectFileOrder[1].FileOffset == ProjectFileOrder[0].FileOffset + 10 * sizeof(General));
static_assert(ProjectFileOrder[2].FileOffset == ProjectFileOrder[1].FileOffset + 10 * sizeof(Cylinder));
static_assert(ProjectFileOrder[3].FileOffset == ProjectFileOrder[2].FileOffset + 10 * sizeof(Flange));
static_assert(ProjectFileOrder[4].FileOffset == ProjectFileOrder[3].FileOffset + 10 * sizeof(Head));
static_assert(ProjectFileOrder[5].FileOffset == ProjectFileOrder[4].FileOffset + 30 * sizeof(Nozzle));
static_assert(ProjectFileSize == ProjectFileOrder[5].FileOffset + 4 * sizeof(TubeSheet));

// Outcome of a read or write; Message is a GBK text for the user when Ok is false.
struct ProjectFileResult {
    bool Ok = false;
    std::string Message;
    explicit operator bool() const { return Ok; }
};

// Reads the first 190,524 bytes of the file into the 74 records (bytes after them are ignored).
// A file that cannot be opened or is shorter leaves every record as it was.
RECORDS_API ProjectFileResult ReadProjectFile(DataPackage& records, const std::filesystem::path& path);

// Writes the 74 records to a temporary file beside the target and renames it over the target, so a
// failed write leaves the old file as it was.
RECORDS_API ProjectFileResult WriteProjectFile(const DataPackage& records, const std::filesystem::path& path);

// The file's bytes for the records, and the records from bytes (false, records untouched, when
// fewer than 190,524 bytes are given).
RECORDS_API std::string ProjectFileBytes(const DataPackage& records);
RECORDS_API bool LoadProjectFileBytes(DataPackage& records, const char* data, std::size_t size);

// A project name as saved: unchanged when its last three characters, lower-cased, are "vdz";
// otherwise with ".vdz" appended.
RECORDS_API std::string ProjectExtensionRule(const std::string& name);
