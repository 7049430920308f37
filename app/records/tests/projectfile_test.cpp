/*
 * Checks that project files carry the record table byte for byte, using real files in a temporary
 * folder. Records are filled with noise, written, and compared with the raw file and with a second
 * table loaded from it. Other tests go the opposite way: they build the bytes by hand at computed
 * offsets, load them and look at the named fields. The failure tests take a snapshot before the
 * call and demand identical bytes after it. Offsets are written as numbers on purpose, since
 * deriving them from the record types would let a layout change pass unnoticed.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include "gbktext.h"
#include "records.h"
#include "testsupport.h"

namespace fs = std::filesystem;

namespace {

// Fills every byte of every record with noise, so that a round trip shows each byte in its place.
void FillWithNoise(DataPackage& dp, unsigned seed) {
    // A fixed seed gives the same noise on each run, so a failure can be repeated. The one
    // generator runs on across the slots, so two records of equal size get different bytes and a
    // swap between them shows.
    std::mt19937 rng(seed);
    for (int s = 0; s < SlotCount; ++s) {
        unsigned char* p = static_cast<unsigned char*>(dp.SlotRecord(s));
        for (std::size_t i = 0; i < DataPackage::SlotRecordSize(s); ++i) p[i] = static_cast<unsigned char>(rng());
    }
}

// Compares bits, not field values: noise can form a float NaN, which would differ from itself in a
// field comparison.
bool SameRecords(const DataPackage& a, const DataPackage& b) {
    for (int s = 0; s < SlotCount; ++s) {
        if (std::memcmp(a.SlotRecord(s), b.SlotRecord(s), DataPackage::SlotRecordSize(s)) != 0) return false;
    }
    return true;
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// can be read on the next line. Binary mode keeps newline bytes from being translated.
void WriteBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Copies with memcpy because many offsets are not aligned for T. Callers name T explicitly, as it
// sets how many bytes are written, and must keep offset + sizeof(T) within the string.
template <class T>
void Put(std::string& bytes, std::size_t offset, T value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
}

}  // namespace

TEST(ProjectFile, RoundTripKeepsEveryByteInFileOrder) {
    testsupport::TempFolder dir;
    fs::path file = dir.path / "vessel.vdz";
    DataPackage written;
    FillWithNoise(written, 1);
    ASSERT_TRUE(WriteProjectFile(written, file).Ok);
    // 10*710 + 10*2609 + 10*2468 + 10*3928 + 30*2433 + 4*5096 = 190,524, with no header or padding
    // between the groups.
    EXPECT_EQ(fs::file_size(file), 190524u);
    EXPECT_FALSE(fs::exists(dir.path / "vessel.vdz.tmp"));

    // Groups at their offsets: 10 General from 0, 10 Cylinder at 7,100..33,189, 10 Flange from
    // 33,190 (before the heads), 10 Head from 57,870, 30 Nozzle from 97,150, 4 TubeSheet from 170,140.
    std::string bytes = testsupport::ReadFile(file);
    // Fatal on purpose: the comparisons below index up to the last byte.
    ASSERT_EQ(bytes.size(), 190524u);
    struct Group {
        std::size_t offset;
        int firstSlot, count;
        std::size_t size;
    };
    // Slot order and file order differ: flanges are slots 60..69 but lie third in the file, ahead
    // of the heads in slots 20..29. Head slot 21, for example, starts at 57,870 + 3,928 = 61,798.
    for (const Group& g : {Group{0, 0, 10, 710}, Group{7100, 10, 10, 2609}, Group{33190, 60, 10, 2468},
                           Group{57870, 20, 10, 3928}, Group{97150, 30, 30, 2433}, Group{170140, 70, 4, 5096}}) {
        for (int i = 0; i < g.count; ++i) {
            EXPECT_EQ(std::memcmp(&bytes[g.offset + i * g.size], written.SlotRecord(g.firstSlot + i), g.size), 0)
                << "slot " << g.firstSlot + i;
        }
    }
    EXPECT_EQ(std::memcmp(&bytes[7100], written.Cylinder[0], 2609), 0);
    // The last cylinder starts at 7,100 + 9*2,609 = 30,581, which is 33,189 - 2,608.
    EXPECT_EQ(std::memcmp(&bytes[33189 - 2608], written.Cylinder[9], 2609), 0);

    DataPackage read;
    ASSERT_TRUE(ReadProjectFile(read, file).Ok);
    EXPECT_TRUE(SameRecords(read, written));

    // Writing again replaces the file.
    DataPackage fresh;
    ASSERT_TRUE(WriteProjectFile(fresh, file).Ok);
    ASSERT_TRUE(ReadProjectFile(read, file).Ok);
    // The table still held the noise of the first load, so equality shows that the second load
    // replaced all of it.
    EXPECT_TRUE(SameRecords(read, fresh));
}

TEST(ProjectFile, RawBytesLandInTheNamedFields) {
    std::string bytes(190524, '\0');
    Put<float>(bytes, 0 * 710 + 100, 1.6f);                        // General[0].DesignPressure
    Put<float>(bytes, 3 * 710 + 108, 1200.0f);                     // General[3].InnerDiameter
    Put<int32_t>(bytes, 9 * 710 + 160, 4);                         // General[9].ExchangerType
    // The literal is split so that the digit 3 is not taken into the hex escape. Six bytes are two
    // double-byte characters, the digit and the terminator.
    std::memcpy(&bytes[7100 + 2 * 2609], "\xD4\xB2\xCD\xB2" "3", 6);  // Cylinder[2].Name "圆筒3"
    Put<float>(bytes, 7100 + 2 * 2609 + 87, 14.0f);                // Cylinder[2].NominalThickness
    Put<int32_t>(bytes, 7100 + 2 * 2609 + 859, 1);                 // Cylinder[2].MaterialStandard
    Put<int32_t>(bytes, 33190 + 1 * 2468 + 100, 2);                // Flange[1].CylinderIndex
    bytes[33190 + 1 * 2468 + 2419] = 1;                            // Flange[1].IsClampingFlange
    Put<int32_t>(bytes, 57870 + 216, 2);                           // Head[0].Kind
    // Leaves the buffer as it is, but a fresh Head holds 1 here, so reading 0 back proves that the
    // file's value wins over the default.
    Put<int32_t>(bytes, 57870 + 9 * 3928 + 1974, 0);               // Head[9].FormulaChoice
    Put<float>(bytes, 57870 + 4 * 3928 + 253, 0.3f);               // Head[4].NegativeTolerance (odd offset)
    Put<float>(bytes, 97150 + 7 * 2433 + 137, -2.5e6f);            // Nozzle[7].Mx (odd offset)
    // Byte 170,139, the last one before the first tube sheet.
    bytes[97150 + 29 * 2433 + 2432] = 1;                           // Nozzle[29].WorstCaseLoads
    Put<int32_t>(bytes, 170140 + 3346, 1);                         // TubeSheet[0].MaterialStandard
    Put<int32_t>(bytes, 170140 + 3 * 5096 + 807, 24);              // TubeSheet[3].CoverFlange.BoltCount
    Put<float>(bytes, 170140 + 1 * 5096 + 391, 15.0f);             // TubeSheet[1].AssemblyTemperature
    bytes[190523] = 1;                                             // TubeSheet[3].ReserveFlags[49]

    testsupport::TempFolder dir;
    fs::path file = dir.path / "raw.vdz";
    WriteBytes(file, bytes);
    DataPackage dp;
    ASSERT_TRUE(ReadProjectFile(dp, file).Ok);
    // Fields wider than a byte go through a local because EXPECT_EQ binds references, and these
    // fields may be misaligned. Single-byte fields can be compared directly.
    float f = dp.General[0]->DesignPressure;
    EXPECT_EQ(f, 1.6f);
    f = dp.General[3]->InnerDiameter;
    EXPECT_EQ(f, 1200.0f);
    int32_t i = dp.General[9]->ExchangerType;
    EXPECT_EQ(i, ExchangerType::FixedTubeSheet);
    EXPECT_EQ(gbk::GetField(dp.Cylinder[2]->Name), "圆筒3");
    // Slots 0 and 1 have empty names here, so the search must go past them to reach slot 2.
    EXPECT_EQ(dp.FindCylinderByName("圆筒3"), 2);
    f = dp.Cylinder[2]->NominalThickness;
    EXPECT_EQ(f, 14.0f);
    i = dp.Cylinder[2]->MaterialStandard;
    EXPECT_EQ(i, 1);
    i = dp.Flange[1]->CylinderIndex;
    EXPECT_EQ(i, 2);
    EXPECT_EQ(dp.Flange[1]->IsClampingFlange, 1);
    i = dp.Head[0]->Kind;
    EXPECT_EQ(i, HeadKind::Ellipsoidal);
    i = dp.Head[9]->FormulaChoice;
    EXPECT_EQ(i, 0);
    f = dp.Head[4]->NegativeTolerance;
    EXPECT_EQ(f, 0.3f);
    f = dp.Nozzle[7]->Mx;
    EXPECT_EQ(f, -2.5e6f);
    EXPECT_EQ(dp.Nozzle[29]->WorstCaseLoads, 1);
    i = dp.TubeSheet[0]->MaterialStandard;
    EXPECT_EQ(i, 1);
    i = dp.TubeSheet[3]->CoverFlange.BoltCount;
    EXPECT_EQ(i, 24);
    f = dp.TubeSheet[1]->AssemblyTemperature;
    EXPECT_EQ(f, 15.0f);
    EXPECT_EQ(dp.TubeSheet[3]->ReserveFlags[49], 1);
    // Every record was overwritten: the zero bytes replaced the defaults. Only "$$$" marks a free
    // slot, so ten cylinders with empty names count as used.
    EXPECT_EQ(dp.Cylinder[0]->Name[0], '\0');
    EXPECT_EQ(dp.UsedCylinderCount(), 10);
}

TEST(ProjectFile, ShortMissingOrUnreadableFileLeavesRecordsUnchanged) {
    testsupport::TempFolder dir;
    DataPackage good;
    FillWithNoise(good, 7);
    std::string full = ProjectFileBytes(good);

    DataPackage dp;
    gbk::SetField(dp.Cylinder[0]->Name, "圆筒1");
    dp.General[0]->DesignPressure = 2.0f;
    // The snapshot differs from both a fresh table and the noise, so a reset to defaults would be
    // caught as well as a partial load.
    std::string before = ProjectFileBytes(dp);

    fs::path shortFile = dir.path / "short.vdz";
    WriteBytes(shortFile, full.substr(0, 190523));  // one byte short
    fs::path emptyFile = dir.path / "empty.vdz";
    WriteBytes(emptyFile, "");
    fs::path folder = dir.path / "folder.vdz";
    fs::create_directory(folder);
    for (const fs::path& p : {shortFile, emptyFile, dir.path / "missing.vdz", folder}) {
        ProjectFileResult r = ReadProjectFile(dp, p);
        EXPECT_FALSE(r.Ok) << p;
        EXPECT_FALSE(r.Message.empty()) << p;
        EXPECT_EQ(ProjectFileBytes(dp), before) << p;
    }
    // The buffer holds the full 190,524 bytes, but the stated length is one less, and that length
    // decides.
    EXPECT_FALSE(LoadProjectFileBytes(dp, full.data(), 190523));
    EXPECT_EQ(ProjectFileBytes(dp), before);
}

TEST(ProjectFile, LongerFileLoadsItsFirstRecords) {
    testsupport::TempFolder dir;
    DataPackage written;
    FillWithNoise(written, 3);
    fs::path file = dir.path / "long.vdz";
    // The extra bytes follow a complete image, giving 195,524 in all; the load ignores the tail.
    WriteBytes(file, ProjectFileBytes(written) + std::string(5000, '\x7F'));
    DataPackage read;
    ASSERT_TRUE(ReadProjectFile(read, file).Ok);
    EXPECT_TRUE(SameRecords(read, written));
}

TEST(ProjectFile, FailedWriteKeepsTheOldFile) {
    testsupport::TempFolder dir;
    fs::path file = dir.path / "kept.vdz";
    DataPackage old;
    FillWithNoise(old, 5);
    ASSERT_TRUE(WriteProjectFile(old, file).Ok);
    std::string oldBytes = testsupport::ReadFile(file);

    // The temporary file beside the target cannot be created: the target stays as it was.
    fs::create_directory(dir.path / "kept.vdz.tmp");
    DataPackage fresh;
    // The write fails at the temporary name, before the target has been touched.
    ProjectFileResult r = WriteProjectFile(fresh, file);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Message.empty());
    EXPECT_EQ(testsupport::ReadFile(file), oldBytes);

    // A folder that does not exist: nothing is created.
    fs::path nowhere = dir.path / "no" / "such.vdz";
    // The parent folder is missing too, and the writer reports failure instead of creating it.
    EXPECT_FALSE(WriteProjectFile(fresh, nowhere).Ok);
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST(ProjectFile, ExtensionRule) {
    struct Case {
        const char* name;
        const char* saved;
    };
    // The comparison ignores case and needs no dot, and a name that passes keeps its spelling.
    // Otherwise ".vdz" is appended, never swapped for another extension: "vessel.dat" becomes
    // "vessel.dat.vdz".
    for (const Case& c : {Case{"vessel", "vessel.vdz"}, Case{"vessel.VDZ", "vessel.VDZ"},
                          Case{"vessel.dat", "vessel.dat.vdz"}, Case{"vessel.vdz", "vessel.vdz"},
                          Case{"a/b.Vdz", "a/b.Vdz"}, Case{"vessel.txt", "vessel.txt.vdz"},
                          Case{"myvdz", "myvdz"},  // only the last three characters count
                          Case{"vd", "vd.vdz"}, Case{"", ".vdz"},
                          // "容" is C8 DD; a name ending in a two-byte character whose second byte is
                          // 'v' followed by "dz" does not end in the characters v, d, z
                          Case{"\xC8" "vdz", "\xC8" "vdz.vdz"}, Case{"容器.vdz", "容器.vdz"}}) {
        EXPECT_EQ(ProjectExtensionRule(c.name), c.saved) << c.name;
    }
}
