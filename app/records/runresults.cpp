#include "runresults.h"
#include <cstddef>
#include <cstring>
#include "datapackage.h"

namespace {

bool IsConeKind(int32_t kind) { return kind >= HeadKind::ConeNoKnuckle && kind <= HeadKind::EccentricCone; }

// A noted negative tolerance: the flag, and the value only where it is given.
bool SameTolerance(uint8_t notedGiven, float noted, uint8_t given, float value) {
    return (notedGiven != 0) == (given != 0) && (given == 0 || noted == value);
}

}  // namespace

void NoteCylinderResults(Cylinder& c) {
    c.ResultNominalThickness = c.NominalThickness;
    c.ResultCorrosionAllowance = c.CorrosionAllowance;
    c.ResultNegativeToleranceGiven = c.NegativeToleranceGiven != 0 ? 1 : 0;
    c.ResultNegativeTolerance = c.NegativeTolerance;
    c.ResultMark = CylinderResultMark;
}

void ForgetCylinderResults(Cylinder& c) {
    c.ResultMark = 0;
    c.ResultNominalThickness = 0;
    c.ResultCorrosionAllowance = 0;
    c.ResultNegativeToleranceGiven = 0;
    c.ResultNegativeTolerance = 0;
}

StoredResults CylinderResultsOf(const Cylinder& c) {
    if (c.ResultMark != CylinderResultMark) return StoredResults::NotCalculated;
    // a value that is not a number never equals its note
    const bool same = c.ResultNominalThickness == c.NominalThickness &&
                      c.ResultCorrosionAllowance == c.CorrosionAllowance &&
                      SameTolerance(c.ResultNegativeToleranceGiven, c.ResultNegativeTolerance,
                                    c.NegativeToleranceGiven, c.NegativeTolerance);
    return same ? StoredResults::Current : StoredResults::InputChanged;
}

void NoteHeadResults(Head& h) {
    h.ResultKind = h.Kind;
    h.ResultNominalThickness = h.NominalThickness;
    h.ResultCorrosionAllowance = h.CorrosionAllowance;
    h.ResultNegativeToleranceGiven = h.NegativeToleranceGiven != 0 ? 1 : 0;
    h.ResultNegativeTolerance = h.NegativeTolerance;
    for (int s = 0; s < 4; ++s) {
        h.ResultSegmentNominalThickness[s] = h.ConeSegmentNominalThickness[s];
        h.ResultSegmentNegativeToleranceGiven[s] = h.ConeSegmentNegativeToleranceGiven[s] != 0 ? 1 : 0;
        h.ResultSegmentNegativeTolerance[s] = h.ConeSegmentNegativeTolerance[s];
    }
    h.ResultMark = HeadResultMark;
}

void ForgetHeadResults(Head& h) {
    h.ResultMark = 0;
    h.ResultKind = 0;
    h.ResultNominalThickness = 0;
    h.ResultCorrosionAllowance = 0;
    h.ResultNegativeToleranceGiven = 0;
    h.ResultNegativeTolerance = 0;
    for (int s = 0; s < 4; ++s) {
        h.ResultSegmentNominalThickness[s] = 0;
        h.ResultSegmentNegativeToleranceGiven[s] = 0;
        h.ResultSegmentNegativeTolerance[s] = 0;
    }
}

StoredResults HeadResultsOf(const Head& h) {
    if (h.ResultMark != HeadResultMark) return StoredResults::NotCalculated;
    // a value that is not a number never equals its note
    bool same = h.ResultKind == h.Kind && h.ResultCorrosionAllowance == h.CorrosionAllowance;
    if (IsConeKind(h.Kind)) {
        for (int s = 0; s < 4 && same; ++s)
            same = h.ResultSegmentNominalThickness[s] == h.ConeSegmentNominalThickness[s] &&
                   SameTolerance(h.ResultSegmentNegativeToleranceGiven[s], h.ResultSegmentNegativeTolerance[s],
                                 h.ConeSegmentNegativeToleranceGiven[s], h.ConeSegmentNegativeTolerance[s]);
    } else {
        same = same && h.ResultNominalThickness == h.NominalThickness &&
               SameTolerance(h.ResultNegativeToleranceGiven, h.ResultNegativeTolerance, h.NegativeToleranceGiven,
                             h.NegativeTolerance);
    }
    return same ? StoredResults::Current : StoredResults::InputChanged;
}

namespace {

// FNV-1a over bytes.
class Digest {
public:
    void Add(const void* data, std::size_t n) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * 16777619u;
    }
    // by value: the fields of the packed records are not aligned
    template <class T>
    void AddValue(T v) {
        Add(&v, sizeof v);
    }
    uint32_t Value() const { return value_; }

private:
    uint32_t value_ = 2166136261u;
};

uint32_t FlangeInputDigest(const Flange& f, const General& g, const Cylinder& c) {
    // the record without its results and without the note itself
    Flange input = f;
    std::memset(reinterpret_cast<unsigned char*>(&input) + offsetof(Flange, BoltAreaActual), 0,
                offsetof(Flange, Reserve) - offsetof(Flange, BoltAreaActual));
    input.ResultMark = 0;
    input.ResultInputDigest = 0;
    Digest d;
    d.Add(&input, sizeof input);
    d.AddValue(g.DesignPressure);
    d.AddValue(g.DesignTemperature);
    d.AddValue(g.InnerDiameter);
    d.AddValue(c.NominalThickness);
    d.AddValue(c.CorrosionAllowance);
    d.AddValue(c.NegativeTolerance);
    d.AddValue(c.MaterialType);
    d.Add(c.MaterialName, sizeof c.MaterialName);
    d.AddValue(c.AllowableStressT);
    d.AddValue(c.AllowableStress20);
    d.AddValue(c.FlangeAllowableStressT);
    d.AddValue(c.FlangeAllowableStress20);
    return d.Value();
}

}  // namespace

void NoteFlangeResults(Flange& f, const General& g, const Cylinder& c) {
    f.ResultInputDigest = static_cast<int32_t>(FlangeInputDigest(f, g, c));
    f.ResultMark = FlangeResultMark;
}

void ForgetFlangeResults(Flange& f) {
    f.ResultMark = 0;
    f.ResultInputDigest = 0;
}

StoredResults FlangeResultsOf(const Flange& f, const General& g, const Cylinder& c) {
    if (f.ResultMark != FlangeResultMark) return StoredResults::NotCalculated;
    return static_cast<uint32_t>(f.ResultInputDigest) == FlangeInputDigest(f, g, c) ? StoredResults::Current
                                                                                  : StoredResults::InputChanged;
}

StoredResults FlangeResultsOf(const DataPackage& pkg, const Flange& f) {
    const int32_t k = f.CylinderIndex;
    const Cylinder* c = k < CountUsedSlots(pkg.Cylinder, CylinderCapacity) ? RecordAt(pkg.Cylinder, CylinderCapacity, k) : nullptr;
    const General* g = c ? RecordAt(pkg.General, CylinderCapacity, k) : nullptr;
    if (!c || !g) return StoredResults::NotCalculated;
    return FlangeResultsOf(f, *g, *c);
}
