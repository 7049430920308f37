#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "runresults.h"
#include "gbktext.h"
#include "projectfile.h"
#include "records.h"

namespace {

// One expected value of a fresh record, at an offset written out by hand.
struct Expect {
    std::size_t offset;
    char type;  // 'f' float32, 'i' int32, 't' text
    double number;
    const char* text;
};

// The bytes a fresh record must hold: zero everywhere except the listed defaults.
std::vector<unsigned char> Image(std::size_t size, const std::vector<Expect>& defaults) {
    std::vector<unsigned char> image(size, 0);
    for (const Expect& e : defaults) {
        if (e.type == 'f') {
            float v = static_cast<float>(e.number);
            std::memcpy(&image[e.offset], &v, 4);
        } else if (e.type == 'i') {
            int32_t v = static_cast<int32_t>(e.number);
            std::memcpy(&image[e.offset], &v, 4);
        } else {
            std::memcpy(&image[e.offset], e.text, std::strlen(e.text));
        }
    }
    return image;
}

template <class R>
void ExpectDefaults(const std::vector<Expect>& defaults) {
    R record;
    std::vector<unsigned char> expected = Image(sizeof(R), defaults);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof(R); ++i) {
        ASSERT_EQ(bytes[i], expected[i]) << "byte " << i;
    }
}

const Expect FlangeDefaults[] = {{0, 't', 0, "$$$"}, {466, 'i', 1, nullptr}, {470, 'i', 1, nullptr}};

}  // namespace

TEST(RecordDefaults, EveryByteOfEveryRecord) {
    ExpectDefaults<General>({{50, 't', 0, "$$$"}});
    ExpectDefaults<Cylinder>({{0, 't', 0, "$$$"},
                              {100, 'f', 1.0, nullptr},   // WeldJointFactor
                              {190, 'f', 0.3, nullptr},   // PoissonRatio
                              {219, 'f', 1.0, nullptr},   // LoadCombinationFactor
                              {259, 'i', 1, nullptr},     // SegmentCount
                              {307, 'i', 1, nullptr},     // LargeRingMaterialType
                              {481, 'i', 1, nullptr}});   // SmallRingMaterialType
    ExpectDefaults<Head>({{0, 't', 0, "$$$"},
                          {343, 'i', 1, nullptr},                               // ConeSegmentCount
                          {775, 'f', 0.3, nullptr}, {779, 'f', 0.3, nullptr},   // ConeSegmentPoissonRatio
                          {783, 'f', 0.3, nullptr}, {787, 'f', 0.3, nullptr},
                          {808, 'i', 1, nullptr},                               // SphericalCapForm
                          {931, 'i', 1, nullptr},                               // RingPosition
                          {1294, 'i', 1, nullptr}, {1298, 'i', 1, nullptr},     // ConeRingMaterialType
                          {1302, 'i', 1, nullptr},
                          {1838, 'f', 0.3, nullptr}, {1842, 'f', 0.3, nullptr},  // Spare1838
                          {1846, 'f', 0.3, nullptr},
                          {1867, 'f', 1.0, nullptr},                            // LoadCombinationFactor
                          {1891, 'i', 1, nullptr},                              // Spare1891
                          {1974, 'i', 1, nullptr}});                            // FormulaChoice
    ExpectDefaults<Nozzle>({{0, 't', 0, "$$$"},
                            {104, 'i', 1, nullptr},    // SphereReinforcement
                            {108, 'i', 1, nullptr},    // DenseType
                            {116, 'i', 1, nullptr}});  // ConeSegment
    ExpectDefaults<Flange>(std::vector<Expect>(std::begin(FlangeDefaults), std::end(FlangeDefaults)));
    std::vector<Expect> tube = {{391, 'f', 20.0, nullptr},   // AssemblyTemperature
                                {494, 'f', 0.3, nullptr},    // PoissonRatio
                                {498, 'f', 0.4, nullptr},    // StrengthWeakeningFactor
                                {502, 'f', 0.4, nullptr},    // RigidityWeakeningFactor
                                {608, 'f', 0.3, nullptr},    // TubePoissonRatio
                                {636, 'f', 1.0, nullptr}};   // TubeWeldJointFactor
    for (Expect e : FlangeDefaults) {  // the cover flange at 678: "$$$", 1 at 1144 and 1148
        e.offset += 678;
        tube.push_back(e);
    }
    ExpectDefaults<TubeSheet>(tube);
}

TEST(RecordLayout, NamedReserveSlotsShareTheBlock) {
    Cylinder c;
    c.MaterialStandard = MaterialStandard::GBT150_2;
    EXPECT_EQ(+c.Reserve.Ints[0], 1);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&c)[859], 1);

    Flange f;
    f.IsClampingFlange = 1;
    f.PairedCylinderIndex = 7;
    EXPECT_EQ(f.Reserve.Flags[1], 1);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&f)[2419], 1);
    EXPECT_EQ(+f.Reserve.Ints[0], 7);

    Nozzle n;
    n.WorstCaseLoads = 1;
    EXPECT_EQ(n.Reserve.Flags[49], 1);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&n)[2432], 1);

    Head h;
    h.FlatCoverStraightThickness = 12.5f;
    EXPECT_EQ(+h.Reserve.Reals[2], 12.5f);
    h.MaterialStandard = 1;
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&h)[2178], 1);
}

TEST(RecordTable, FreshTableHasAllSlotsFree) {
    DataPackage dp;
    EXPECT_EQ(dp.UsedCylinderCount(), 0);
    EXPECT_EQ(dp.UsedHeadCount(), 0);
    EXPECT_EQ(dp.UsedNozzleCount(), 0);
    EXPECT_EQ(dp.UsedFlangeCount(), 0);
    for (int s = 0; s < SlotCount; ++s) {
        ASSERT_NE(dp.SlotRecord(s), nullptr) << s;
    }
    EXPECT_EQ(dp.SlotRecord(-1), nullptr);
    EXPECT_EQ(dp.SlotRecord(74), nullptr);
    EXPECT_EQ(DataPackage::SlotRecordSize(9), 710u);
    EXPECT_EQ(DataPackage::SlotRecordSize(10), 2609u);
    EXPECT_EQ(DataPackage::SlotRecordSize(29), 3928u);
    EXPECT_EQ(DataPackage::SlotRecordSize(30), 2433u);
    EXPECT_EQ(DataPackage::SlotRecordSize(60), 2468u);
    EXPECT_EQ(DataPackage::SlotRecordSize(73), 5096u);
    EXPECT_EQ(DataPackage::SlotRecordSize(74), 0u);
    // Library entries index from the address of a group's first slot.
    void* const* slots = reinterpret_cast<void* const*>(&dp);
    EXPECT_EQ(slots[10], dp.Cylinder[0]);
    EXPECT_EQ(slots[60], dp.Flange[0]);
    EXPECT_EQ(slots[73], dp.TubeSheet[3]);
}

TEST(RecordTable, CountStopsAtTheFirstFreeSlot) {
    struct Case {
        std::vector<int> named;
        int cylinders;
    };
    for (const Case& c : std::vector<Case>{{{}, 0}, {{0, 1, 2}, 3}, {{0, 1, 3}, 2}, {{1}, 0},
                                           {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10}}) {
        DataPackage dp;
        for (int i : c.named) {
            gbk::SetField(dp.Cylinder[i]->Name, "圆筒" + std::to_string(i));
            gbk::SetField(dp.Head[i]->Name, "封头");
            gbk::SetField(dp.Flange[i]->Name, "法兰");
        }
        EXPECT_EQ(dp.UsedCylinderCount(), c.cylinders);
        EXPECT_EQ(dp.UsedHeadCount(), c.cylinders);
        EXPECT_EQ(dp.UsedFlangeCount(), c.cylinders);
        EXPECT_EQ(CountUsedSlots(dp.Cylinder, CylinderCapacity), c.cylinders);
    }
    DataPackage dp;
    for (int i = 0; i < NozzleCapacity; ++i) gbk::SetField(dp.Nozzle[i]->Name, "N" + std::to_string(i + 1));
    EXPECT_EQ(dp.UsedNozzleCount(), 30);
    // "$$$" with anything behind the terminator is still free; "$$$x" is a name.
    std::memcpy(dp.Nozzle[5]->Name, "$$$\0zz", 6);
    EXPECT_EQ(dp.UsedNozzleCount(), 5);
    std::memcpy(dp.Nozzle[5]->Name, "$$$x", 5);
    EXPECT_EQ(dp.UsedNozzleCount(), 30);
}

TEST(RecordTable, StoredIndicesAreCheckedBeforeUse) {
    DataPackage dp;
    EXPECT_EQ(dp.GeneralOf(0), dp.General[0]);
    EXPECT_EQ(dp.CylinderOf(9), dp.Cylinder[9]);
    EXPECT_EQ(dp.GeneralOf(-1), nullptr);
    EXPECT_EQ(dp.CylinderOf(10), nullptr);
    EXPECT_EQ(dp.FlangeOf(10), nullptr);
    EXPECT_EQ(dp.HeadAt(-5), nullptr);
    EXPECT_EQ(dp.NozzleAt(29), dp.Nozzle[29]);
    EXPECT_EQ(dp.NozzleAt(30), nullptr);
    EXPECT_EQ(dp.TubeSheetOf(ExchangerType::UTube), dp.TubeSheet[0]);
    EXPECT_EQ(dp.TubeSheetOf(ExchangerType::FixedTubeSheet), dp.TubeSheet[3]);
    EXPECT_EQ(dp.TubeSheetOf(0), nullptr);
    EXPECT_EQ(dp.TubeSheetOf(5), nullptr);
    EXPECT_EQ(CylinderSlot(3), 13);
    EXPECT_EQ(CylinderSlot(10), -1);
    EXPECT_EQ(FlangeSlot(9), 69);
    EXPECT_EQ(FlangeSlot(-1), -1);
    EXPECT_EQ(TubeSheetSlot(1), 70);
    EXPECT_EQ(TubeSheetSlot(4), 73);
    EXPECT_EQ(TubeSheetSlot(0), -1);
    EXPECT_EQ(RecordAt(dp.Flange, FlangeCapacity, 2147483647), nullptr);
    EXPECT_EQ(RecordAt<Flange>(nullptr, FlangeCapacity, 0), nullptr);
}

TEST(RecordTable, ReferencesNeedANameThatMatches) {
    DataPackage dp;
    gbk::SetField(dp.Cylinder[0]->Name, "壳程圆筒");
    gbk::SetField(dp.Cylinder[1]->Name, "管箱圆筒");
    gbk::SetField(dp.Flange[0]->Name, "法兰1");
    TubeSheet& ts = *dp.TubeSheet[0];
    // A fresh record names nothing, although its indices are 0.
    EXPECT_EQ(ReferencedIndex(ts.ShellCylinderName, ts.ShellCylinderIndex, CylinderCapacity), -1);
    EXPECT_EQ(dp.MatchingCylinderIndex(ts.ShellCylinderName, ts.ShellCylinderIndex), -1);

    gbk::SetField(ts.ChannelCylinderName, "管箱圆筒");
    ts.ChannelCylinderIndex = 1;
    EXPECT_EQ(ReferencedIndex(ts.ChannelCylinderName, ts.ChannelCylinderIndex, CylinderCapacity), 1);
    EXPECT_EQ(dp.MatchingCylinderIndex(ts.ChannelCylinderName, ts.ChannelCylinderIndex), 1);
    for (int32_t bad : {-1, 0, 2, 10, 1000}) {  // 0: another cylinder; 2: a free slot; others: out of range
        EXPECT_EQ(dp.MatchingCylinderIndex(ts.ChannelCylinderName, bad), -1) << bad;
    }
    gbk::SetField(ts.ChannelFlangeName, "法兰1");
    EXPECT_EQ(dp.MatchingFlangeIndex(ts.ChannelFlangeName, 0), 0);
    EXPECT_EQ(dp.MatchingFlangeIndex(ts.ChannelFlangeName, 10), -1);

    EXPECT_EQ(dp.FindCylinderByName("管箱圆筒"), 1);
    EXPECT_EQ(dp.FindCylinderByName("圆筒"), -1);
    EXPECT_EQ(dp.FindCylinderByName(""), -1);
    EXPECT_EQ(dp.FindCylinderByName("$$$"), -1);
    EXPECT_EQ(dp.FindFlangeByName("法兰1"), 0);
    EXPECT_EQ(dp.FindHeadByName("法兰1"), -1);
}

// The note of the cylinder run's input: results of a record without it were never calculated;
// after the note they belong to the input until the nominal thickness, the corrosion allowance,
// the negative tolerance (its flag, and its value when given) or the material changes; in a
// design (nominal thickness 0), whose thickness follows from all of it, also any other input of
// the record or its design data. The name does not matter. The note lies in the spare block,
// where a project file keeps it.
TEST(CylinderResults, NoteOfTheInputTheRunWorkedOn) {
    const General g;
    Cylinder fresh;
    EXPECT_EQ(CylinderResultsOf(fresh, g), StoredResults::NotCalculated);
    fresh.EffectiveThickness = 9.7f;  // a result without its note, as older files hold it
    EXPECT_EQ(CylinderResultsOf(fresh, g), StoredResults::NotCalculated);

    using Change = void (*)(Cylinder&, General&);
    const struct { const char* what; float nominal; Change change; StoredResults state; } cases[] = {
        {"unchanged", 12, [](Cylinder&, General&) {}, StoredResults::Current},
        {"another pressure test", 12, [](Cylinder& c, General&) { c.TestPressure = 2; }, StoredResults::Current},
        {"untold tolerance value", 12, [](Cylinder& c, General&) { c.NegativeTolerance = 0.8f; }, StoredResults::Current},
        {"check, other pressure", 12, [](Cylinder&, General& e) { e.DesignPressure = 2.5f; }, StoredResults::Current},
        {"renamed", 12, [](Cylinder& c, General&) { gbk::SetField(c.Name, "B"); }, StoredResults::Current},
        {"nominal 12 to 20", 12, [](Cylinder& c, General&) { c.NominalThickness = 20; }, StoredResults::InputChanged},
        {"corrosion", 12, [](Cylinder& c, General&) { c.CorrosionAllowance = 3; }, StoredResults::InputChanged},
        {"tolerance given", 12, [](Cylinder& c, General&) { c.NegativeToleranceGiven = 1; }, StoredResults::InputChanged},
        {"not a number", 12, [](Cylinder& c, General&) { c.NominalThickness = std::nanf(""); }, StoredResults::InputChanged},
        // the tables' negative tolerance follows the material
        {"check, other material", 12, [](Cylinder& c, General&) { gbk::SetField(c.MaterialName, "Q245R"); },
         StoredResults::InputChanged},
        {"check, pipe", 12, [](Cylinder& c, General&) { c.MaterialType = 2; }, StoredResults::InputChanged},
        // a design's thickness follows from the design data and every input of the record
        {"design, unchanged", 0, [](Cylinder&, General&) {}, StoredResults::Current},
        {"design, renamed", 0, [](Cylinder& c, General&) { gbk::SetField(c.Name, "B"); }, StoredResults::Current},
        {"design, other pressure", 0, [](Cylinder&, General& e) { e.DesignPressure = 2.5f; }, StoredResults::InputChanged},
        {"design, other temperature", 0, [](Cylinder&, General& e) { e.DesignTemperature = 200; },
         StoredResults::InputChanged},
        {"design, other diameter", 0, [](Cylinder&, General& e) { e.InnerDiameter = 1200; }, StoredResults::InputChanged},
        {"design, other stress", 0, [](Cylinder& c, General&) { c.AllowableStressT = 150; }, StoredResults::InputChanged},
        {"design, nozzle's tensile strength", 0, [](Cylinder& c, General&) { c.TensileStrength20 = 510; },
         StoredResults::Current},
    };
    for (const auto& k : cases) {
        Cylinder c;
        General e;
        gbk::SetField(c.Name, "A");
        gbk::SetField(c.MaterialName, "Q345R");
        c.MaterialType = 1;
        c.AllowableStressT = 189;
        c.NominalThickness = k.nominal;
        c.CorrosionAllowance = 2;
        e.DesignPressure = 1.6f;
        e.DesignTemperature = 100;
        e.InnerDiameter = 1000;
        NoteCylinderResults(c, e);
        c.CalculatedThickness = 3.8f;  // the run's results do not count
        c.EffectiveThickness = 4.7f;
        k.change(c, e);
        EXPECT_EQ(CylinderResultsOf(c, e), k.state) << k.what;
    }
    Cylinder given;
    given.NegativeToleranceGiven = 1;
    given.NegativeTolerance = 0.3f;
    NoteCylinderResults(given, g);
    given.NegativeTolerance = 0.5f;
    EXPECT_EQ(CylinderResultsOf(given, g), StoredResults::InputChanged);
    ForgetCylinderResults(given);
    EXPECT_EQ(CylinderResultsOf(given, g), StoredResults::NotCalculated);

    // the note lives in the spare block, behind the reals of the shell data
    Cylinder c;
    NoteCylinderResults(c, g);
    EXPECT_EQ(+c.Reserve.Ints[1], CylinderResultMark);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&c)[863], CylinderResultMark & 0xff);

    // in the table, a cylinder is taken with the General record of its slot
    DataPackage d;
    NoteCylinderResults(*d.Cylinder[3], *d.General[3]);
    EXPECT_EQ(CylinderResultsOf(d, *d.Cylinder[3]), StoredResults::Current);
    d.Cylinder[3]->NominalThickness = 0;
    d.General[3]->DesignPressure = 1;  // a design of other data
    NoteCylinderResults(*d.Cylinder[3], *d.General[2]);
    EXPECT_EQ(CylinderResultsOf(d, *d.Cylinder[3]), StoredResults::InputChanged);
    EXPECT_EQ(CylinderResultsOf(d, fresh), StoredResults::NotCalculated);  // not in the table
}

// The head run's note: the kind, the allowance and, by kind, the head's nominal thickness and
// tolerance or those of the cone segments. Results and other input do not count; a file written
// before the note was kept counts as never calculated. The note survives a project file.
TEST(HeadResults, NoteOfTheInputTheRunWorkedOn) {
    Head fresh;
    fresh.CalculatedThickness = 7.5f;  // a result without its note, as older files hold it
    EXPECT_EQ(HeadResultsOf(fresh), StoredResults::NotCalculated);

    using Change = void (*)(Head&);
    const struct { const char* what; int kind; Change change; StoredResults state; } cases[] = {
        {"unchanged", HeadKind::Ellipsoidal, [](Head&) {}, StoredResults::Current},
        {"its own result", HeadKind::Ellipsoidal, [](Head& h) { h.CalculatedThickness = 9; }, StoredResults::Current},
        {"untold tolerance value", HeadKind::Ellipsoidal, [](Head& h) { h.NegativeTolerance = 0.8f; },
         StoredResults::Current},
        {"segment of no cone", HeadKind::Ellipsoidal, [](Head& h) { h.ConeSegmentNominalThickness[0] = 30; },
         StoredResults::Current},
        {"nominal 12 to 14", HeadKind::Ellipsoidal, [](Head& h) { h.NominalThickness = 14; },
         StoredResults::InputChanged},
        {"corrosion", HeadKind::Ellipsoidal, [](Head& h) { h.CorrosionAllowance = 3; }, StoredResults::InputChanged},
        {"tolerance given", HeadKind::Ellipsoidal, [](Head& h) { h.NegativeToleranceGiven = 1; },
         StoredResults::InputChanged},
        {"another kind", HeadKind::Ellipsoidal, [](Head& h) { h.Kind = HeadKind::Dished; }, StoredResults::InputChanged},
        {"not a number", HeadKind::Ellipsoidal, [](Head& h) { h.NominalThickness = std::nanf(""); },
         StoredResults::InputChanged},
        {"cone unchanged", HeadKind::ConeNoKnuckle, [](Head& h) { h.NominalThickness = 40; }, StoredResults::Current},
        {"cone segment 3", HeadKind::ConeNoKnuckle, [](Head& h) { h.ConeSegmentNominalThickness[2] = 16; },
         StoredResults::InputChanged},
        {"cone corrosion", HeadKind::ConeNoKnuckle, [](Head& h) { h.CorrosionAllowance = 0; },
         StoredResults::InputChanged},
        {"cone tolerance 2", HeadKind::ConeNoKnuckle, [](Head& h) { h.ConeSegmentNegativeTolerance[1] = 0.6f; },
         StoredResults::InputChanged},
        {"forgotten", HeadKind::ConeNoKnuckle, [](Head& h) { ForgetHeadResults(h); }, StoredResults::NotCalculated},
    };
    for (const auto& k : cases) {
        Head h;
        h.Kind = k.kind;
        h.NominalThickness = 12;
        h.CorrosionAllowance = 2;
        for (int s = 0; s < 4; ++s) {
            h.ConeSegmentNominalThickness[s] = 10.0f + s;
            h.ConeSegmentNegativeToleranceGiven[s] = 1;
            h.ConeSegmentNegativeTolerance[s] = 0.3f;
        }
        NoteHeadResults(h);
        k.change(h);
        EXPECT_EQ(HeadResultsOf(h), k.state) << k.what;
    }

    // in the spare block behind the named reserve numbers, through a project file
    DataPackage d;
    gbk::SetField(d.Head[0]->Name, "H1");
    d.Head[0]->Kind = HeadKind::Dished;
    d.Head[0]->NominalThickness = 8;
    NoteHeadResults(*d.Head[0]);
    EXPECT_EQ(+d.Head[0]->Reserve.Ints[1], HeadResultMark);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(d.Head[0])[2182], HeadResultMark & 0xff);
    const std::string bytes = ProjectFileBytes(d);
    DataPackage back;
    ASSERT_TRUE(LoadProjectFileBytes(back, bytes.data(), bytes.size()));
    EXPECT_EQ(HeadResultsOf(*back.Head[0]), StoredResults::Current);
}

// The flange run's note: a digest of the flange's input and of its cylinder's design data. The
// results themselves do not count; any input does, the flange's own or its cylinder's.
TEST(FlangeResults, DigestOfTheInputTheRunWorkedOn) {
    DataPackage d;
    gbk::SetField(d.Cylinder[0]->Name, "C1");
    d.Cylinder[0]->NominalThickness = 12;
    d.General[0]->DesignPressure = 1.6f;
    Flange& f = *d.Flange[0];
    gbk::SetField(f.Name, "F1");
    f.BoltCount = 36;
    EXPECT_EQ(FlangeResultsOf(d, f), StoredResults::NotCalculated);

    const struct { const char* what; void (*change)(DataPackage&); StoredResults state; } cases[] = {
        {"unchanged", [](DataPackage&) {}, StoredResults::Current},
        {"a result", [](DataPackage& p) { p.Flange[0]->GasketLoadDiameter = 1039; }, StoredResults::Current},
        {"another cylinder's data", [](DataPackage& p) { p.General[1]->DesignPressure = 9; }, StoredResults::Current},
        {"bolt count", [](DataPackage& p) { p.Flange[0]->BoltCount = 32; }, StoredResults::InputChanged},
        {"settings' method", [](DataPackage& p) { p.Flange[0]->OptionalFlangeMethod = 2; }, StoredResults::InputChanged},
        {"design pressure", [](DataPackage& p) { p.General[0]->DesignPressure = 2.5f; }, StoredResults::InputChanged},
        {"cylinder thickness", [](DataPackage& p) { p.Cylinder[0]->NominalThickness = 14; }, StoredResults::InputChanged},
        {"flange form's stress", [](DataPackage& p) { p.Cylinder[0]->FlangeAllowableStressT = 150; },
         StoredResults::InputChanged},
        // the cylinder the flange names is no used slot any more
        {"cylinder index", [](DataPackage& p) { p.Flange[0]->CylinderIndex = 3; }, StoredResults::NotCalculated},
    };
    for (const auto& k : cases) {
        DataPackage p;
        *p.Cylinder[0] = *d.Cylinder[0];
        *p.General[0] = *d.General[0];
        *p.Flange[0] = f;
        NoteFlangeResults(*p.Flange[0], *p.General[0], *p.Cylinder[0]);
        k.change(p);
        EXPECT_EQ(FlangeResultsOf(p, *p.Flange[0]), k.state) << k.what;
    }
    NoteFlangeResults(f, *d.General[0], *d.Cylinder[0]);
    ForgetFlangeResults(f);
    EXPECT_EQ(FlangeResultsOf(d, f), StoredResults::NotCalculated);
}

// Two cylinders named alike ("壳", slots 0 and 1) and the channel "管箱" (slot 2); flange 0 on the
// channel, head 0 on cylinder 1, nozzles on "壳" and on the head.
TEST(RecordTable, ARenameCarriesIntoTheReferencesThatNamedTheRecord) {
    DataPackage dp;
    for (auto [slot, name] : {std::pair{0, "壳"}, {1, "壳"}, {2, "管箱"}}) gbk::SetField(dp.Cylinder[slot]->Name, name);
    gbk::SetField(dp.Flange[0]->Name, "管箱法兰");
    gbk::SetField(dp.Flange[0]->CylinderName, "管箱");
    dp.Flange[0]->CylinderIndex = 2;
    gbk::SetField(dp.Flange[0]->PairedCylinderName, "壳");
    dp.Flange[0]->PairedCylinderIndex = 1;
    gbk::SetField(dp.Head[0]->Name, "封头A");
    gbk::SetField(dp.Head[0]->CylinderName, "壳");
    dp.Head[0]->CylinderIndex = 1;
    gbk::SetField(dp.Head[0]->FlangeName, "管箱法兰");
    dp.Head[0]->FlangeIndex = 0;
    TubeSheet& t = *dp.TubeSheet[1];
    gbk::SetField(t.ShellCylinderName, "壳");
    t.ShellCylinderIndex = 0;
    gbk::SetField(t.ChannelCylinderName, "管箱");
    t.ChannelCylinderIndex = 2;
    gbk::SetField(t.FloatingChannelCylinderName, "管箱");
    t.FloatingChannelCylinderIndex = 2;
    gbk::SetField(t.ChannelFlangeName, "管箱法兰");
    t.ChannelFlangeIndex = 0;
    auto nozzle = [&](int k, int32_t location, const char* shell) {
        gbk::SetField(dp.Nozzle[k]->Name, "N");
        dp.Nozzle[k]->Location = location;
        gbk::SetField(dp.Nozzle[k]->ShellName, shell);
    };
    nozzle(0, 1, "壳");
    nozzle(1, 2, "封头A");
    nozzle(2, 1, "管箱");
    auto text = [](const char (&field)[RecordTextSize]) { return gbk::GetField(field); };

    // Cylinder 1 renamed: the head and the paired cylinder followed it; the tubesheet names
    // cylinder 0 and the nozzle sits on cylinder 0 (the first "壳"), so neither changes.
    gbk::SetField(dp.Cylinder[1]->Name, "壳B");
    dp.ReferencesAfterCylinderRename(1, "壳");
    EXPECT_EQ(text(dp.Head[0]->CylinderName), "壳B");
    EXPECT_EQ(text(dp.Flange[0]->PairedCylinderName), "壳B");
    EXPECT_EQ(text(t.ShellCylinderName), "壳");
    EXPECT_EQ(text(dp.Nozzle[0]->ShellName), "壳");

    // Cylinder 0 renamed: the tubesheet's shell and the nozzle on it follow.
    gbk::SetField(dp.Cylinder[0]->Name, "壳A");
    dp.ReferencesAfterCylinderRename(0, "壳");
    EXPECT_EQ(text(t.ShellCylinderName), "壳A");
    EXPECT_EQ(dp.MatchingCylinderIndex(t.ShellCylinderName, t.ShellCylinderIndex), 0);
    EXPECT_EQ(text(dp.Nozzle[0]->ShellName), "壳A");

    // The channel: flange, both channel references of the tubesheet and the nozzle on it.
    gbk::SetField(dp.Cylinder[2]->Name, "E-1管箱");
    dp.ReferencesAfterCylinderRename(2, "管箱");
    EXPECT_EQ(text(dp.Flange[0]->CylinderName), "E-1管箱");
    EXPECT_EQ(text(t.ChannelCylinderName), "E-1管箱");
    EXPECT_EQ(text(t.FloatingChannelCylinderName), "E-1管箱");
    EXPECT_EQ(text(dp.Nozzle[2]->ShellName), "E-1管箱");

    // The flange: the bolted cover and the tubesheet.
    gbk::SetField(dp.Flange[0]->Name, "E-1管箱法兰");
    dp.ReferencesAfterFlangeRename(0, "管箱法兰");
    EXPECT_EQ(text(dp.Head[0]->FlangeName), "E-1管箱法兰");
    EXPECT_EQ(text(t.ChannelFlangeName), "E-1管箱法兰");
    EXPECT_EQ(dp.MatchingFlangeIndex(t.ChannelFlangeName, t.ChannelFlangeIndex), 0);

    // The head: the nozzle on it (a cylinder's nozzle of the same name would not follow).
    gbk::SetField(dp.Head[0]->Name, "上封头");
    dp.ReferencesAfterHeadRename(0, "封头A");
    EXPECT_EQ(text(dp.Nozzle[1]->ShellName), "上封头");

    // A slot out of range or free, an unchanged name and the free-slot mark change nothing.
    dp.ReferencesAfterCylinderRename(3, "E-1管箱");
    dp.ReferencesAfterCylinderRename(-1, "E-1管箱");
    dp.ReferencesAfterCylinderRename(2, "E-1管箱");
    dp.ReferencesAfterFlangeRename(10, "E-1管箱法兰");
    dp.ReferencesAfterCylinderRename(2, "$$$");
    EXPECT_EQ(text(t.ChannelCylinderName), "E-1管箱");
    EXPECT_EQ(text(dp.Flange[0]->CylinderName), "E-1管箱");
}

// The parts that a delete would leave without their record: references by name and index that
// name it, nozzles on the first shell of their shell name, a flange only through a bolted cover.
TEST(RecordTable, DependentsAreThePartsWhoseReferencesNameTheRecord) {
    DataPackage dp;
    for (auto [slot, name] : {std::pair{0, "壳"}, {1, "壳"}, {2, "管箱"}}) gbk::SetField(dp.Cylinder[slot]->Name, name);
    gbk::SetField(dp.Flange[0]->Name, "管箱法兰");
    gbk::SetField(dp.Flange[0]->CylinderName, "管箱");
    dp.Flange[0]->CylinderIndex = 2;
    gbk::SetField(dp.Flange[0]->PairedCylinderName, "壳");
    dp.Flange[0]->PairedCylinderIndex = 1;
    gbk::SetField(dp.Flange[1]->Name, "旧法兰");
    gbk::SetField(dp.Flange[1]->CylinderName, "壳");
    dp.Flange[1]->CylinderIndex = 2;  // a stale index: names cylinder 2, which is no longer "壳"
    auto head = [&](int k, const char* name, int32_t kind, int32_t cover) {
        gbk::SetField(dp.Head[k]->Name, name);
        dp.Head[k]->Kind = kind;
        dp.Head[k]->FlatCoverType = cover;
        gbk::SetField(dp.Head[k]->FlangeName, "管箱法兰");
        dp.Head[k]->FlangeIndex = 0;
    };
    head(0, "平盖A", HeadKind::FlatCover, FlatCoverType::Bolted2);
    head(1, "封头2", HeadKind::Ellipsoidal, FlatCoverType::Bolted1);  // not a cover: its flange is not used
    gbk::SetField(dp.Head[1]->CylinderName, "壳");
    dp.Head[1]->CylinderIndex = 0;
    TubeSheet& t = *dp.TubeSheet[3];
    gbk::SetField(t.MiddleShellCylinderName, "壳");
    t.MiddleShellCylinderIndex = 0;
    gbk::SetField(t.ShellFlangeName, "管箱法兰");
    t.ShellFlangeIndex = 0;
    auto nozzle = [&](int k, const char* name, int32_t location, const char* shell) {
        gbk::SetField(dp.Nozzle[k]->Name, name);
        dp.Nozzle[k]->Location = location;
        gbk::SetField(dp.Nozzle[k]->ShellName, shell);
    };
    nozzle(0, "N1", 1, "壳");
    nozzle(1, "N2", 0, "壳");  // no location: on a cylinder or a head of the name
    nozzle(2, "N3", 2, "封头2");
    nozzle(3, "N4", 1, "封头2");  // a cylinder's nozzle: not on the head
    using Parts = std::vector<std::pair<std::string, std::string>>;
    auto parts = [](const std::vector<DependentPart>& d) {
        Parts out;
        for (const DependentPart& p : d) out.emplace_back(p.kind, p.name);
        return out;
    };
    EXPECT_EQ(parts(dp.DependentsOfCylinder(0)),
              (Parts{{"封头", "封头2"}, {"接管", "N1"}, {"接管", "N2"}, {"管板", "固定管板式热交换器管板"}}));
    // The second "壳": the flange's paired reference, no nozzle (they sit on the first "壳").
    EXPECT_EQ(parts(dp.DependentsOfCylinder(1)), (Parts{{"法兰", "管箱法兰"}}));
    EXPECT_EQ(parts(dp.DependentsOfCylinder(2)), (Parts{{"法兰", "管箱法兰"}}));
    EXPECT_EQ(parts(dp.DependentsOfHead(1)), (Parts{{"接管", "N3"}}));
    EXPECT_EQ(parts(dp.DependentsOfFlange(0)), (Parts{{"封头", "平盖A"}, {"管板", "固定管板式热交换器管板"}}));
    EXPECT_EQ(parts(dp.DependentsOfFlange(1)), Parts{});
    for (int32_t free : {-1, 3, 10}) {
        EXPECT_TRUE(dp.DependentsOfCylinder(free).empty()) << free;
        EXPECT_TRUE(dp.DependentsOfHead(free).empty()) << free;
        EXPECT_TRUE(dp.DependentsOfFlange(free).empty()) << free;
    }
}
