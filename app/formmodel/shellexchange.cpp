/*
 * Copies shell data between a nozzle and the cylinder, head or cone segment it sits in, driven by
 * a table of byte offsets. Each row ties one nozzle field to its place in three kinds of shell;
 * ShellField picks the column and works out the address, and Copy moves the value by its type.
 * CopyShellDataIn and WriteShellDataOut walk the same rows in opposite directions, and both return
 * without touching a record when Usable refuses the set.
 */
#include "shellexchange.h"
#include <cstddef>
#include <cstring>
#include <string>
#include "gbktext.h"

namespace {

enum Rec { NozzleRec, GeneralRec, CylinderRec, HeadRec };
enum class Type { Number, Flag, Text };  // Number: a 32-bit float or integer, copied as its bytes

// One side of a row: a record, a field offset and, for the cone column, the stride of the
// segment array (0: one value for the whole cone).
struct Side {
    Rec record;
    std::size_t offset;
    std::size_t stride;
};

struct Row {
    Type type;
    std::size_t nozzle;  // offset in the nozzle
    Side cylinder, head, cone;
    bool inOnly;          // copied in, never written back
    bool sphereDiameter;  // in from a hemispherical head: 2 × Head.SphereInnerRadius
};

#define N(m) offsetof(::Nozzle, m)
#define G(m) Side{GeneralRec, offsetof(::General, m), 0}
#define C(m) Side{CylinderRec, offsetof(::Cylinder, m), 0}
#define H(m) Side{HeadRec, offsetof(::Head, m), 0}
// The stride given to HS must be the size of one array element: 4 for a number, 1 for a flag,
// RecordTextSize for a name. H in the cone column means that all segments share the value, as with
// the corrosion allowance.
#define HS(m, stride) Side{HeadRec, offsetof(::Head, m), stride}

// Nozzle field | cylinder i | head j, not a cone | cone head j, segment s.
const Row Rows[] = {
    {Type::Number, N(DesignPressure), G(DesignPressure), G(DesignPressure), G(DesignPressure), false, false},
    {Type::Number, N(DesignTemperature), G(DesignTemperature), G(DesignTemperature), G(DesignTemperature), false, false},
    {Type::Number, N(ShellInnerDiameter), G(InnerDiameter), G(InnerDiameter), G(InnerDiameter), false, true},
    {Type::Number, N(ShellNominalThickness), C(NominalThickness), H(NominalThickness), HS(ConeSegmentNominalThickness, 4), false, false},
    {Type::Number, N(ShellCorrosionAllowance), C(CorrosionAllowance), H(CorrosionAllowance), H(CorrosionAllowance), false, false},
    {Type::Number, N(ShellCalcThickness), C(CalculatedThickness), H(CalculatedThickness), HS(ConeSegmentCalculatedThickness, 4), false, false},
    {Type::Number, N(ShellMaterialType), C(MaterialType), H(MaterialType), HS(ConeSegmentMaterialType, 4), false, false},
    {Type::Flag, N(ShellNegTolByUser), C(NegativeToleranceGiven), H(NegativeToleranceGiven), HS(ConeSegmentNegativeToleranceGiven, 1), false, false},
    {Type::Number, N(ShellNegativeTolerance), C(NegativeTolerance), H(NegativeTolerance), HS(ConeSegmentNegativeTolerance, 4), false, false},
    {Type::Text, N(ShellMaterialName), C(MaterialName), H(MaterialName), HS(ConeSegmentMaterialName, RecordTextSize), false, false},
    {Type::Number, N(ShellAllowableStress), C(AllowableStressT), H(AllowableStressT), HS(ConeSegmentAllowableStressT, 4), false, false},
    {Type::Number, N(ShellYieldStrength), C(YieldStrength20), H(YieldStrength20), HS(ConeSegmentYieldStrength20, 4), false, false},
    {Type::Number, N(ShellTensileStrength), C(TensileStrength20), H(TensileStrength20), HS(ConeSegmentTensileStrength20, 4), false, false},
    {Type::Number, N(ShellExpansionCoefficient), C(ExpansionCoefficientT), H(ExpansionCoefficientT), HS(ConeSegmentExpansionCoefficientT, 4), false, false},
    {Type::Number, N(MaterialStandard), C(MaterialStandard), H(MaterialStandard), H(MaterialStandard), true, false},
};

#undef N
#undef G
#undef C
#undef H
#undef HS

// The shell-side address of a row, nullptr when its record is missing.
unsigned char* ShellField(const Row& row, const ShellRecords& s) {
    const Side& side = s.cylinder ? row.cylinder : (s.cone ? row.cone : row.head);
    void* record = nullptr;
    switch (side.record) {
    case GeneralRec: record = s.general; break;
    case CylinderRec: record = s.cylinder; break;
    case HeadRec: record = s.head; break;
    case NozzleRec: break;
    }
    if (!record) return nullptr;
    // Segment 2 of a thickness array with stride 4 starts 8 bytes past the array's offset; stride
    // 0 stays on the single value.
    std::size_t offset = side.offset + (s.cone ? side.stride * static_cast<std::size_t>(s.segment) : 0);
    return static_cast<unsigned char*>(record) + offset;
}

void Copy(Type type, unsigned char* to, const unsigned char* from) {
    switch (type) {
    // Moving raw bytes serves floats and integers alike and asks no alignment of either address. A
    // field of another width must not be listed as Number.
    case Type::Number: std::memcpy(to, from, 4); break;
    case Type::Flag: *to = *from; break;
    case Type::Text:
        gbk::CopyToField(reinterpret_cast<char*>(to), RecordTextSize,
                         gbk::ReadField(reinterpret_cast<const char*>(from), RecordTextSize));
        break;
    }
}

bool Usable(const ShellRecords& s) {
    if (!s.cylinder && !s.head) return false;
    // The segment is checked here because ShellField turns it into an unsigned offset unchecked:
    // -1 would become a huge one. A cone with two segments in use accepts 0 and 1, and one with
    // none is refused.
    return !s.cone || (s.head && s.segment >= 0 && s.segment < UsableConeSegments(*s.head));
}

}  // namespace

int32_t ShellFormOfHeadKind(int32_t kind) {
    if (kind == 1) return 1;
    if (kind >= 6 && kind <= 10) return 2;
    return 3;
}

int UsableConeSegments(const ::Head& head) {
    int32_t count = head.ConeSegmentCount;
    // The count comes from the record and is clamped, so 9 gives 4 and -1 gives 0; Usable relies
    // on this to keep segments within 0..3.
    return count < 0 ? 0 : (count > 4 ? 4 : count);
}

void CopyShellDataIn(::Nozzle& nozzle, const ShellRecords& s) {
    if (!Usable(s)) return;
    auto* n = reinterpret_cast<unsigned char*>(&nozzle);
    for (const Row& row : Rows) {
        // A hemispherical head takes its diameter from the sphere, not from General: radius 500
        // gives 1000. s.head is set here, since Usable demands a head when there is no cylinder.
        if (row.sphereDiameter && !s.cylinder && !s.cone && s.head->Kind == 1) {
            if (!s.general) continue;  // a head without its cylinder exchanges no diameter
            nozzle.ShellInnerDiameter = 2 * s.head->SphereInnerRadius;
            continue;
        }
        if (const unsigned char* from = ShellField(row, s)) Copy(row.type, n + row.nozzle, from);
    }
    nozzle.ShellForm = s.cylinder ? 0 : (s.cone ? 2 : ShellFormOfHeadKind(s.head->Kind));
}

void WriteShellDataOut(const ::Nozzle& nozzle, const ShellRecords& s) {
    if (!Usable(s)) return;
    const auto* n = reinterpret_cast<const unsigned char*>(&nozzle);
    for (const Row& row : Rows) {
        if (row.inOnly) continue;
        // A cone's corrosion allowance is one value for the whole head, so writing it from a
        // nozzle on one segment changes it for the others too.
        if (unsigned char* to = ShellField(row, s)) Copy(row.type, to, n + row.nozzle);
    }
}
