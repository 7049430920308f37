/*
 * Builds, for each of the six record structs, a table of its fields with name, byte offset, kind,
 * element size and count, and answers questions about slots and bytes from those tables. The F
 * macro hands a member's type, name and offset to FieldOf, which reads kind and sizes from Shape
 * at compile time, or splits the member when it is a struct. Table joins the pieces, and each
 * FieldsOf specialization keeps the result in a function-local static. The public functions go
 * from slot to kind, from kind to table and from byte offset to field; FieldText chains all three
 * steps.
 */
#include "recordfields.h"
#include <cstdint>
#include "datapackage.h"

namespace {

// The shape of a member type: scalars, arrays of them, texts and arrays of texts.
template <class T>
struct Shape;
// The primary template has no definition, so a member of an unlisted type stops the build instead
// of getting a wrong size. The element sizes given here are the strides MutateField uses to find
// an array element, and 4 is also the number of bytes it copies for a Float or an Int.
template <>
struct Shape<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static constexpr std::size_t element = 4;
    static constexpr int count = 1;
};
template <>
struct Shape<int32_t> {
    static constexpr FieldKind kind = FieldKind::Int;
    static constexpr std::size_t element = 4;
    static constexpr int count = 1;
};
// An 8-bit member counts as a flag, not as a small integer, so it is spoiled with one-byte values.
template <>
struct Shape<uint8_t> {
    static constexpr FieldKind kind = FieldKind::Flag;
    static constexpr std::size_t element = 1;
    static constexpr int count = 1;
};
// An array takes kind and element size from its element type and adds only the count: float[5]
// gives Float, 4 and 5, so RecordField::Size() is 20. The element must be a scalar here, because
// only the outer bound is counted; float[2][3] would come out as 8 bytes instead of 24.
template <class T, std::size_t N>
struct Shape<T[N]> {
    static constexpr FieldKind kind = Shape<T>::kind;
    static constexpr std::size_t element = Shape<T>::element;
    static constexpr int count = static_cast<int>(N);
};
// More specialized than the general array form, so it wins for char[N]. The whole buffer is one
// element: char[20] is a text of 20 bytes with count 1, not 20 separate fields.
template <std::size_t N>
struct Shape<char[N]> {
    static constexpr FieldKind kind = FieldKind::Text;
    static constexpr std::size_t element = N;
    static constexpr int count = 1;
};
// An array of texts keeps the text as its element: char[4][20] gives element size 20 and count 4,
// so element 2 starts 40 bytes into the field.
template <std::size_t M, std::size_t N>
struct Shape<char[M][N]> {
    static constexpr FieldKind kind = FieldKind::Text;
    static constexpr std::size_t element = N;
    static constexpr int count = static_cast<int>(M);
};

// Declared without a body on purpose of the specializations below: a record type needs its own
// table before its fields can be asked for.
template <class Record>
const std::vector<RecordField>& FieldsOf();
// Nested<Flange> uses this table further down, before its definition. C++ requires an explicit
// specialization to be declared before the first use that would instantiate the template, so this
// line must stay above FieldOf<Flange>.
template <>
const std::vector<RecordField>& FieldsOf<Flange>();

// Describes one member as a list, although a plain member gives just one entry, because a struct
// member handled by the specializations below can give several and Table has to treat both alike.
template <class T>
std::vector<RecordField> FieldOf(const char* name, std::size_t offset) {
    using S = Shape<T>;
    return {RecordField{name, offset, S::kind, S::element, S::count}};
}

// A record held inside another: its fields, named "Outer.Inner".
template <class Inner>
std::vector<RecordField> Nested(const char* name, std::size_t offset) {
    // Works on a copy. The inner record's own table is shared and must keep its plain names and
    // its offsets from the start of that record.
    std::vector<RecordField> fields = FieldsOf<Inner>();
    for (RecordField& f : fields) {
        f.Name = std::string(name) + "." + f.Name;
        // Turns an offset within the inner record into one within the outer record: an inner field
        // at 20 in a struct placed at 100 ends up at 120.
        f.Offset += offset;
    }
    return fields;
}
// A reference has no Shape, so it is split into its two parts. The index is taken to start
// directly after the RecordTextSize bytes of the name; this is computed and not read with
// offsetof, so a change to the layout of RecordReference must be repeated here.
template <>
std::vector<RecordField> FieldOf<RecordReference>(const char* name, std::size_t offset) {
    return {RecordField{std::string(name) + ".Name", offset, FieldKind::Text, RecordTextSize, 1},
            RecordField{std::string(name) + ".Index", offset + RecordTextSize, FieldKind::Int, 4, 1}};
}
// A member of type Flange is expanded into the complete Flange table, so a new entry in
// FieldsOf<Flange> shows up in the enclosing record without further work.
template <>
std::vector<RecordField> FieldOf<Flange>(const char* name, std::size_t offset) {
    return Nested<Flange>(name, offset);
}

// The field lists flattened into one table.
std::vector<RecordField> Table(std::initializer_list<std::vector<RecordField>> parts) {
    // Keeps the order of the parts and does not sort, so the offset order promised in the header
    // depends on the order in which the lists below name the members.
    std::vector<RecordField> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Needs a local alias R for the record being listed. decltype keeps the array bounds that Shape
// reads, and #m makes the member's spelling the name seen in logs, so renaming a member renames it
// there too.
#define F(m) FieldOf<decltype(R::m)>(#m, offsetof(R, m))

// The list must follow the struct by hand. A member left out would never be picked by MutateField,
// and FieldAt would find no field for its bytes; a member listed twice would be picked more often.
// The spare and reserved members are therefore listed like the others.
template <> const std::vector<RecordField>& FieldsOf<General>() {
    using R = General;
    // Built on the first call and kept until the program ends, so references and pointers into the
    // table stay usable. The same holds for the tables below.
    static const std::vector<RecordField> fields = Table({
        F(Name), F(SlotMark), F(DesignPressure), F(DesignTemperature), F(InnerDiameter), F(Reserved112),
        F(ReservedReals), F(ExchangerType), F(ReservedInts), F(ReservedTexts), F(ReservedFlags),
    });
    return fields;
}

// An array is a single entry however long it is. MutateField first picks an entry with equal
// chance and then an element within it, so an array of 50 is hit as often as one scalar, and each
// of its elements less often.
template <> const std::vector<RecordField>& FieldsOf<Cylinder>() {
    using R = Cylinder;
    static const std::vector<RecordField> fields = Table({
        F(Name), F(Property), F(Spare54), F(Reserved55), F(OuterDiameter), F(TestKind), F(TestPressure),
        F(LiquidHeadPressure), F(Length), F(CalculatedThickness), F(EffectiveThickness),
        F(NominalThickness), F(CorrosionAllowance), F(NegativeToleranceGiven), F(NegativeTolerance),
        F(WeldJointFactor), F(MaterialType), F(MaterialName), F(FlangeAllowableStressT),
        F(FlangeAllowableStress20), F(AllowableStressT), F(AllowableStress20), F(YieldStrength20),
        F(YieldStrengthT), F(ElasticModulusT), F(TensileStrength20), F(PoissonRatio), F(MetalTemperature),
        F(ExpansionCoefficientMean), F(ExpansionCoefficientT), F(HasExtraLoad), F(AxialForce),
        F(BendingMoment), F(StressPointAngle), F(LoadCombinationFactor), F(Ku), F(UnsupportedLength),
        F(Cm), F(ExternalCalcLength), F(RingLayout), F(RingPosition), F(Spare247), F(SmallRingLs),
        F(LargeRingLF), F(SegmentCount), F(SegmentLengths), F(SmallRingLB), F(LargeRingMaterialType),
        F(LargeRingMaterialName), F(LargeRingYieldStrengthT), F(LargeRingSectionType),
        F(LargeRingSectionSize), F(LargeRingArea), F(LargeRingInertia), F(LargeRingC), F(LargeRingD),
        F(SmallRingMaterialType), F(SmallRingMaterialName), F(SmallRingYieldStrengthT),
        F(SmallRingSectionType), F(SmallRingSectionSize), F(SmallRingArea), F(SmallRingInertia),
        F(SmallRingC), F(SmallRingD), F(FormulaChoice), F(ResultNominalThickness),
        F(ResultCorrosionAllowance), F(ResultNegativeTolerance), F(ReserveReals), F(MaterialStandard),
        F(ResultMark), F(ResultInputDigest), F(ReserveInts1), F(ReserveTexts), F(ResultNegativeToleranceGiven), F(ReserveFlags),
    });
    return fields;
}

// Members whose names begin with ConeSegment stand here as separate fields, not as a nested
// record, so a log line names them directly, as in "Head[3].ConeSegmentMaterialName[2]".
template <> const std::vector<RecordField>& FieldsOf<Head>() {
    using R = Head;
    static const std::vector<RecordField> fields = Table({
        F(Name), F(CylinderName), F(Spare100), F(CylinderIndex), F(Spare154), F(FlangeName),
        F(FlangeIndex), F(Property), F(Kind), F(Spare220), F(Spare224), F(TestKind), F(TestPressure),
        F(LiquidHeadPressure), F(CalculatedThickness), F(NominalThickness), F(CorrosionAllowance),
        F(NegativeToleranceGiven), F(NegativeTolerance), F(MaterialType), F(MaterialName),
        F(AllowableStressT), F(AllowableStress20), F(YieldStrength20), F(YieldStrengthT),
        F(ElasticModulusT), F(TensileStrength20), F(Spare335), F(ExpansionCoefficientT),
        F(ConeSegmentCount), F(ConeSegmentLiquidHeadPressure), F(ConeSegmentNominalThickness),
        F(ConeSegmentCalculatedThickness), F(ConeSegmentNegativeToleranceGiven),
        F(ConeSegmentNegativeTolerance), F(ConeSegmentMaterialType), F(ConeSegmentMaterialName),
        F(ConeSegmentAllowableStressT), F(ConeSegmentAllowableStress20), F(ConeSegmentYieldStrength20),
        F(ConeSegmentYieldStrengthT), F(ConeSegmentElasticModulusT), F(ConeSegmentTensileStrength20),
        F(ConeSegmentSpare727), F(ConeSegmentExpansionCoefficientT), F(ConeSegmentAxialLength),
        F(ConeSegmentPoissonRatio), F(EllipsoidInnerDepth), F(StraightFlangeHeight), F(HasOpening),
        F(SphereInnerRadius), F(KnuckleRadius), F(SphericalCapForm), F(SphericalCapRadius),
        F(ConvexSidePressure), F(ConvexSideCorrosionAllowance), F(ConeHalfAngle),
        F(ConeHalfAngle2), F(ConeLargeEndKnuckleRadius), F(ConeSmallEndKnuckleRadius),
        F(ConeLargeEndStraightHeight), F(ConeSmallEndKnuckleHeight), F(SmallEndCylinderInnerDiameter),
        F(SmallEndCylinderNominalThickness), F(SmallEndCylinderCorrosionAllowance),
        F(SmallEndCylinderNegativeToleranceGiven), F(SmallEndCylinderNegativeTolerance),
        F(SmallEndCylinderMaterialType), F(SmallEndCylinderMaterialName),
        F(SmallEndCylinderAllowableStressT), F(LargeEndAxialForce), F(SmallEndAxialForce),
        F(RingPosition), F(Spare935), F(LargeEndRingInRange), F(SmallEndRingInRange), F(ConeHasRings),
        F(LargeEndRingMaterialType), F(LargeEndRingMaterialName), F(LargeEndRingYieldStrengthT),
        F(LargeEndRingSectionType), F(LargeEndRingSectionSize), F(LargeEndRingArea),
        F(LargeEndRingInertia), F(LargeEndRingC), F(LargeEndRingD), F(SmallEndRingMaterialType),
        F(SmallEndRingMaterialName), F(SmallEndRingYieldStrengthT), F(SmallEndRingSectionType),
        F(SmallEndRingSectionSize), F(SmallEndRingArea), F(SmallEndRingInertia), F(SmallEndRingC),
        F(SmallEndRingD), F(ConeRingCount), F(ConeRingMaterialType), F(ConeRingMaterialName),
        F(ConeRingYieldStrengthT), F(ConeRingSectionType), F(ConeRingSectionSize), F(ConeRingArea),
        F(ConeRingInertia), F(ConeRingC), F(ConeRingD), F(ConeRingAxialPosition), F(LargeEndSupportLine),
        F(SmallEndSupportLine), F(LargeEndCylinderCalcLength), F(SmallEndCylinderCalcLength), F(Spare1838),
        F(HasExtraLoad), F(AxialForce), F(BendingMoment), F(StressPointAngle), F(SphereSectionAngle),
        F(LoadCombinationFactor), F(Ku), F(UnsupportedLength), F(Cm), F(FlatCoverType),
        F(FlatCoverDc), F(Spare1891), F(FlatCoverKnuckleLength), F(FlatCoverSlopeOk), F(Spare1900),
        F(RibRingOuterDiameter), F(RibCount), F(RibThickness), F(RibHeight), F(RibMaterialName),
        F(RibAllowableStressT), F(FormulaChoice), F(CentralRingThickness), F(CentralRingHeight),
        F(FlatCoverStraightThickness), F(ResultNominalThickness), F(ResultCorrosionAllowance),
        F(ResultNegativeTolerance), F(ResultSegmentNominalThickness), F(ResultSegmentNegativeTolerance),
        F(ReserveReals14), F(MaterialStandard), F(ResultMark), F(ResultKind), F(ReserveInts3),
        F(ReserveTexts), F(ResultNegativeToleranceGiven), F(ResultSegmentNegativeToleranceGiven), F(ReserveFlags5),
    });
    return fields;
}

// Serves two uses: the fields of a Flange record in its own slot, and the pattern that Nested
// copies for a Flange held inside another record. Offsets here therefore count from the start of
// the Flange.
template <> const std::vector<RecordField>& FieldsOf<Flange>() {
    using R = Flange;
    static const std::vector<RecordField> fields = Table({
        F(Name), F(CylinderName), F(CylinderIndex), F(IsStandardFlange), F(HydrostaticPressure),
        F(Property), F(Form), F(AxialForce), F(BendingMoment), F(BoltCircleDiameter),
        F(BoltCount), F(BoltSize), F(BoltRootDiameter), F(InnerDiameter), F(OuterDiameter),
        F(ReverseInnerDiameter), F(EffectiveThickness), F(NeckHeight), F(NeckSmallEndThickness),
        F(NeckLargeEndThickness), F(ShearHeight), F(LipThickness), F(LipDiameter), F(WeldHeight),
        F(MaterialType), F(MaterialName), F(AllowableStressDesign), F(AllowableStressRoom),
        F(ElasticModulusRoom), F(ElasticModulusDesign), F(GasketMaterial), F(GasketFactorM),
        F(GasketSeatingStress), F(GasketModulus), F(BoltDesignTemperature), F(BoltMaterialName),
        F(BoltAllowableStressDesign), F(BoltAllowableStressRoom), F(Reserved425), F(FacingForm),
        F(GasketSeatShape), F(GasketInnerDiameter), F(GasketOuterDiameter), F(GasketContactWidth),
        F(GasketThickness), F(PassPartitionPresent), F(PartitionGrooveDepth), F(PartitionContactArea),
        F(PartitionThickness), F(OptionalFlangeMethod), F(Reserved470), F(BoltAreaActual),
        F(GasketLoadArea), F(GasketEffectiveWidth), F(GasketLoadDiameter), F(MomentArmLD),
        F(MomentArmLT), F(MomentArmLG), F(BoltAreaRequired), F(OperatingMoment), F(DesignMoment),
        F(FactorY), F(GasketBasicWidthInput), F(PairedDesignPressure), F(PairedDesignTemperature),
        F(ReserveReals3), F(PairedCylinderIndex), F(ResultMark), F(ResultInputDigest), F(StandardFlangeTable), F(ReserveInts1),
        F(PairedCylinderName), F(ReserveTexts1),
        F(SkipStiffnessCheck), F(IsClampingFlange), F(ReserveFlags2),
    });
    return fields;
}

// The position of this table among the others has no meaning; FieldsOfKind chooses by type, so
// only the order inside the list matters.
template <> const std::vector<RecordField>& FieldsOf<Nozzle>() {
    using R = Nozzle;
    static const std::vector<RecordField> fields = Table({
        F(Name), F(ShellName), F(SpareInt), F(SphereReinforcement), F(DenseType), F(Location),
        F(ConeSegment), F(DesignPressure), F(DesignTemperature), F(MinOperatingTemperature),
        F(MaxOperatingTemperature), F(HasExternalLoads), F(Mx), F(My), F(Mz), F(Px), F(Py),
        F(Pz), F(ShellInnerDiameter), F(LiquidHeadPressure), F(ShellCorrosionAllowance),
        F(ShellNegTolByUser), F(ShellNegativeTolerance), F(Attachment), F(ShellCalcThickness),
        F(WeldArea), F(ShellNominalThickness), F(SpareText1), F(ShellForm), F(ShellMaterialType),
        F(ShellMaterialName), F(ShellAllowableStress), F(ShellYieldStrength), F(ShellTensileStrength),
        F(ShellExpansionCoefficient), F(ShellReinforcedLength), F(SpareText2), F(NozzleOuterDiameter),
        F(NozzleCorrosionAllowance), F(NozzleNegTolByUser), F(NozzleNegativeTolerance),
        F(NozzleNominalThickness), F(NozzleMaterialType), F(NozzleMaterialName), F(NozzleAllowableStress),
        F(NozzleYieldStrength), F(NozzleTensileStrength), F(NozzleExpansionCoefficient),
        F(NozzleReinforcedLength), F(DenseOuterDiameter), F(DenseTransitionWidth), F(DenseAngle1),
        F(DenseBevelWidth1), F(DenseAngle2), F(ReserveReals), F(MaterialStandard), F(ReserveInts1),
        F(ReserveTexts), F(ReserveFlags), F(WorstCaseLoads),
    });
    return fields;
}

// The structs and references among these members each add several entries, so the finished table
// can be longer than the list. MutateField picks among the finished entries, which gives a
// reference two chances, one for its name and one for its index.
template <> const std::vector<RecordField>& FieldsOf<TubeSheet>() {
    using R = TubeSheet;
    static const std::vector<RecordField> fields = Table({
        F(ChannelCylinderName), F(ChannelCylinderIndex), F(ShellCylinderName), F(ShellCylinderIndex),
        F(SpareReference), F(MiddleShellCylinderName), F(MiddleShellCylinderIndex),
        F(ChannelFlangeName), F(ChannelFlangeIndex), F(ShellFlangeName), F(ShellFlangeIndex),
        F(FloatingChannelCylinderName), F(FloatingChannelCylinderIndex), F(Medium), F(Spare382),
        F(ConnectionType), F(ShellSegmented), F(AssemblyTemperature), F(PassPartitionArea),
        F(ShellSideGrooveDepth), F(TubeSidePartitionGrooveDepth), F(ShellSideCorrosionAllowance),
        F(TubeSideCorrosionAllowance), F(NegativeToleranceGiven), F(NegativeTolerance),
        F(NominalThickness), F(MaterialType), F(MaterialName), F(AllowableStressDesign),
        F(AllowableStressRoom), F(ElasticModulusDesign), F(Spare490), F(PoissonRatio),
        F(StrengthWeakeningFactor), F(RigidityWeakeningFactor), F(FlangeThicknessDifference),
        F(OuterDiameter), F(TubeCount), F(TubeOuterDiameter), F(TubeThickness), F(TubeMaterialName),
        F(TubeAllowableStressDesign), F(TubeAllowableStressRoom), F(TubeYieldStrengthRoom),
        F(TubeYieldStrengthDesign), F(TubeElasticModulus), F(TubeMeanMetalTemperature),
        F(TubeElasticModulusMean), F(TubeExpansionCoefficient), F(TubePoissonRatio), F(TubePitch),
        F(TubeEffectiveLength), F(TubeBucklingLength), F(TubeLayout), F(TubeJoint), F(TubeJointLength),
        F(TubeWeldJointFactor), F(AllowablePullOutForce), F(TubeSheetToFlangeDistance),
        F(CoverToFlangeDistance), F(FloatingOuterDiameter), F(UTubeStraightLength),
        F(ConsiderWallTemperatureDifference), F(WallTemperatureDifference), F(HasExpansionJoint),
        F(ExpansionJointStiffness), F(ExpansionJointDiameter), F(ExpansionJointLength), F(CoverFlange),
        F(ReserveReals), F(MaterialStandard), F(ReserveInts1), F(ReserveTexts), F(ReserveFlags),
    });
    return fields;
}

#undef F

}  // namespace

// The names stand in the order of RecordKind, since the enumerator's value is the index; a new
// kind must be added at the same place in both. The index is not checked, so kind must be one of
// the enumerators. The names must contain no dot, because RandomRecord cuts the text of FieldText
// at the first one to get "Cylinder[0]".
const char* RecordKindName(RecordKind kind) {
    static const char* const names[RecordKindCount] = {"General", "Cylinder", "Head", "Nozzle", "Flange", "TubeSheet"};
    return names[static_cast<int>(kind)];
}

// Each test gives the upper end of one group, so the tests must stay in ascending slot order.
// FirstHeadSlot, for example, fails the first two tests and passes the third, which makes it a
// Head. The range is not checked: a negative slot yields General and one past the table yields
// TubeSheet.
RecordKind KindOfSlot(int slot) {
    if (slot < FirstCylinderSlot) return RecordKind::General;
    if (slot < FirstHeadSlot) return RecordKind::Cylinder;
    if (slot < FirstNozzleSlot) return RecordKind::Head;
    if (slot < FirstFlangeSlot) return RecordKind::Nozzle;
    if (slot < FirstTubeSheetSlot) return RecordKind::Flange;
    return RecordKind::TubeSheet;
}

// Subtracts the first slot of the group, so FirstHeadSlot + 3 gives 3. The array is indexed by
// RecordKind and must keep the order of that enum.
int IndexInGroup(int slot) {
    static const int first[RecordKindCount] = {FirstGeneralSlot, FirstCylinderSlot, FirstHeadSlot,
                                               FirstNozzleSlot,  FirstFlangeSlot,   FirstTubeSheetSlot};
    return slot - first[static_cast<int>(KindOfSlot(slot))];
}

// The last kind leaves the switch and is served by the final return, so every path returns a table
// and a value outside the enum gets the TubeSheet one.
const std::vector<RecordField>& FieldsOfKind(RecordKind kind) {
    switch (kind) {
    case RecordKind::General: return FieldsOf<General>();
    case RecordKind::Cylinder: return FieldsOf<Cylinder>();
    case RecordKind::Head: return FieldsOf<Head>();
    case RecordKind::Nozzle: return FieldsOf<Nozzle>();
    case RecordKind::Flange: return FieldsOf<Flange>();
    case RecordKind::TubeSheet: break;
    }
    return FieldsOf<TubeSheet>();
}

// Scans the table from the start; each field covers a half-open range. A field at offset 100 with
// five elements of 4 bytes holds bytes 100 to 119, and byte 120 belongs to the next one. The
// result points into the shared table, so the caller must not free it.
const RecordField* FieldAt(RecordKind kind, std::size_t offset) {
    for (const RecordField& f : FieldsOfKind(kind)) {
        if (offset >= f.Offset && offset < f.Offset + f.Size()) return &f;
    }
    return nullptr;
}

// Accepts any byte of a field, not just its first, so a changed byte found by comparing records
// can be named directly.
std::string FieldText(int slot, std::size_t offset) {
    const RecordKind kind = KindOfSlot(slot);
    std::string text = std::string(RecordKindName(kind)) + "[" + std::to_string(IndexInGroup(slot)) + "].";
    const RecordField* f = FieldAt(kind, offset);
    // A byte outside the listed fields still gets a usable text, such as "Head[3].+5000", in place
    // of a null dereference.
    if (!f) return text + "+" + std::to_string(offset);
    text += f->Name;
    // Integer division maps each byte of an element to the same index: for texts of 20 bytes
    // starting at 200, byte 265 gives 65 / 20 = 3. Single fields get no index.
    if (f->Count > 1) text += "[" + std::to_string((offset - f->Offset) / f->ElementSize) + "]";
    return text;
}
