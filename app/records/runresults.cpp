/*
 * Decides whether results stored in a record still match its input. The Note functions save a
 * snapshot of the input and set a mark, the Forget functions clear both, and the ResultsOf
 * functions test the mark first and then compare the snapshot with the present input. Heads are
 * compared field by field, flanges by one digest, cylinders by both. A Note call must come after
 * the last change to the input, or the snapshot describes something other than what was
 * calculated.
 */
#include "runresults.h"
#include <cstddef>
#include <cstring>
#include "datapackage.h"

namespace {

// Relies on the cone codes being consecutive, 6 to 10; a new kind placed among them would count as
// a cone.
bool IsConeKind(int32_t kind) { return kind >= HeadKind::ConeNoKnuckle && kind <= HeadKind::EccentricCone; }

// A noted negative tolerance: the flag, and the value only where it is given.
bool SameTolerance(uint8_t notedGiven, float noted, uint8_t given, float value) {
    // Flags compare as yes or no, so 1 and 2 are the same. With both flags 0, values 0.3 and 0.5
    // still match; with both set they differ.
    return (notedGiven != 0) == (given != 0) && (given == 0 || noted == value);
}

// FNV-1a over bytes.
class Digest {
public:
    // Each byte changes the running value, so the order of the Add calls counts. Digests are saved
    // with the records: a changed order, field type or record layout makes older notes read as
    // InputChanged.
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

// What the cylinder run's thicknesses follow from, beyond the fields the note keeps one by one:
// the material always (a negative tolerance from the tables depends on it), and for a design the
// whole input of the record and its design data.
uint32_t CylinderInputDigest(const Cylinder& c, const General& g) {
    Digest d;
    d.AddValue(c.MaterialType);
    // The whole field goes in, so bytes behind the text's terminator count as well.
    d.Add(c.MaterialName, sizeof c.MaterialName);
    d.AddValue(c.MaterialStandard);
    // With nominal thickness 12 only the material enters the digest, and a new design pressure
    // leaves it alone; with 0 the same change alters it.
    if (c.NominalThickness == 0) {
        // the record without its name, property, results and spare block (which holds the note)
        Cylinder input = c;
        std::memset(input.Name, 0, sizeof input.Name);
        input.Property = 0;
        input.CalculatedThickness = 0;
        input.EffectiveThickness = 0;
        // properties the nozzle form writes back for its openings; the cylinder run takes none
        input.TensileStrength20 = 0;
        input.ExpansionCoefficientT = 0;
        // This also drops the material standard, which sits in the spare block; it was added on
        // its own above.
        std::memset(&input.Reserve, 0, sizeof input.Reserve);
        d.Add(&input, sizeof input);
        d.AddValue(g.DesignPressure);
        d.AddValue(g.DesignTemperature);
        d.AddValue(g.InnerDiameter);
    }
    return d.Value();
}

}  // namespace

void NoteCylinderResults(Cylinder& c, const General& g) {
    c.ResultNominalThickness = c.NominalThickness;
    c.ResultCorrosionAllowance = c.CorrosionAllowance;
    c.ResultNegativeToleranceGiven = c.NegativeToleranceGiven != 0 ? 1 : 0;
    c.ResultNegativeTolerance = c.NegativeTolerance;
    // The slot is a signed integer, so the cast only carries the 32 bits; the comparison casts
    // them back.
    c.ResultInputDigest = static_cast<int32_t>(CylinderInputDigest(c, g));
    c.ResultMark = CylinderResultMark;
}

void ForgetCylinderResults(Cylinder& c) {
    // Clearing the mark is enough to give NotCalculated; the other zeros remove the old snapshot.
    // The thickness results themselves are not touched.
    c.ResultMark = 0;
    c.ResultNominalThickness = 0;
    c.ResultCorrosionAllowance = 0;
    c.ResultNegativeToleranceGiven = 0;
    c.ResultNegativeTolerance = 0;
    c.ResultInputDigest = 0;
}

StoredResults CylinderResultsOf(const Cylinder& c, const General& g) {
    // Must come first: in a new record, note and input are both largely zero and could seem to
    // agree.
    if (c.ResultMark != CylinderResultMark) return StoredResults::NotCalculated;
    // a value that is not a number never equals its note
    const bool same = c.ResultNominalThickness == c.NominalThickness &&
                      c.ResultCorrosionAllowance == c.CorrosionAllowance &&
                      SameTolerance(c.ResultNegativeToleranceGiven, c.ResultNegativeTolerance,
                                    c.NegativeToleranceGiven, c.NegativeTolerance) &&
                      static_cast<uint32_t>(c.ResultInputDigest) == CylinderInputDigest(c, g);
    return same ? StoredResults::Current : StoredResults::InputChanged;
}

StoredResults CylinderResultsOf(const DataPackage& pkg, const Cylinder& c) {
    for (int32_t k = 0; k < CylinderCapacity; ++k) {
        // Matches by address, not by content, so a copy of a table cylinder gives NotCalculated.
        // The position found also picks the General record.
        if (pkg.Cylinder[k] == &c) {
            const General* g = RecordAt(pkg.General, CylinderCapacity, k);
            return g ? CylinderResultsOf(c, *g) : StoredResults::NotCalculated;
        }
    }
    return StoredResults::NotCalculated;
}

void NoteHeadResults(Head& h) {
    h.ResultKind = h.Kind;
    h.ResultNominalThickness = h.NominalThickness;
    h.ResultCorrosionAllowance = h.CorrosionAllowance;
    h.ResultNegativeToleranceGiven = h.NegativeToleranceGiven != 0 ? 1 : 0;
    h.ResultNegativeTolerance = h.NegativeTolerance;
    // The single values and all four segments are noted whatever the kind; the kind decides only
    // later which of them are compared.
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
    // The kinds are already known to be equal when this choice matters. For a cone all four
    // segments count, even those beyond its segment count, and the head's single thickness does
    // not.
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

uint32_t FlangeInputDigest(const Flange& f, const General& g, const Cylinder& c) {
    // the record without its results and without the note itself
    Flange input = f;
    // Clears everything from BoltAreaActual up to the spare block in one stretch. A field added in
    // between is left out of the digest, so an input must not be placed there.
    std::memset(reinterpret_cast<unsigned char*>(&input) + offsetof(Flange, BoltAreaActual), 0,
                offsetof(Flange, Reserve) - offsetof(Flange, BoltAreaActual));
    // Unlike for cylinders, the rest of the spare block stays in the digest. The mark and digest
    // have to be zeroed because noting changes them; otherwise a fresh note would not match
    // itself.
    input.ResultMark = 0;
    input.ResultInputDigest = 0;
    Digest d;
    d.Add(&input, sizeof input);
    d.AddValue(g.DesignPressure);
    d.AddValue(g.DesignTemperature);
    d.AddValue(g.InnerDiameter);
    // These belong to the cylinder, so editing the cylinder can make the flange's results
    // InputChanged although the flange record is the same.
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
    // Used slots are packed at the front, so the count is the limit: with three cylinders, index 2
    // is taken and index 3 gives NotCalculated, although that slot exists.
    const Cylinder* c = k < CountUsedSlots(pkg.Cylinder, CylinderCapacity) ? RecordAt(pkg.Cylinder, CylinderCapacity, k) : nullptr;
    const General* g = c ? RecordAt(pkg.General, CylinderCapacity, k) : nullptr;
    if (!c || !g) return StoredResults::NotCalculated;
    return FlangeResultsOf(f, *g, *c);
}
