/*
 * Feeds a part's material, thickness and pressure values to freshly built GeneralMaterial and
 * GeneralThickness objects and returns what they answer. A material query works on a temporary
 * filled by Fresh, a chain step mostly on one filled by Loaded, so changes those objects make to
 * themselves are dropped; only ReceiveData copies their fields back. CreateInitialThickness runs
 * the thickness steps in order, each using the values before it. KtDaShell derives its pressures
 * from its own fields and returns them without storing them.
 */
#include "ktda.h"
#include <cmath>
#include <vector>
#include "gbktext.h"
#include "generalexception.h"
#include "ktfunc.h"

namespace {

// The lookups take the name as a writable text.
struct NameBuffer {
    std::vector<char> bytes;
    // The string's range leaves out the terminator, so it is pushed separately; an empty name
    // still gives one zero byte and a valid pointer. The pointer dies with this object, so the
    // buffer must be a local that outlives the lookup.
    explicit NameBuffer(const std::string& s) : bytes(s.begin(), s.end()) { bytes.push_back('\0'); }
    char* get() { return bytes.data(); }
};

// The material values that both classes name alike, from one to the other.
template <class From, class To>
void CopyMaterialValues(const From& f, To& t) {
    // Name and Standard are left to the callers. A field added here reaches Fresh, TransferData
    // and ReceiveData together.
    t.Category = f.Category;
    t.Kind = f.Kind;
    t.AllowableStress = f.AllowableStress;
    t.AllowableStress20 = f.AllowableStress20;
    t.YieldStrength = f.YieldStrength;
    t.YieldStrength20 = f.YieldStrength20;
    t.ElasticModulus = f.ElasticModulus;
}

// The thickness chain, which both classes name alike, from one to the other.
template <class From, class To>
void CopyThicknesses(const From& f, To& t) {
    t.CalculatedThickness = f.CalculatedThickness;
    t.EffectiveThickness = f.EffectiveThickness;
    t.DesignThickness = f.DesignThickness;
    t.NominalThickness = f.NominalThickness;
    t.C2 = f.C2;
    t.C1 = f.C1;
}

}  // namespace

// ---- KtDaMaterial ----

KtDaMaterial::KtDaMaterial()
    : AllowableStress(0), AllowableStress20(0), YieldStrength(0), YieldStrength20(0), ElasticModulus(0),
      Reserved(0), Kind(1), ReservedFlag(false), MillUndertoleranceGiven(false), Category(1),
      PoissonRatio(0.3f), Standard(1) {}

KtDaMaterial::~KtDaMaterial() = default;

GeneralMaterial KtDaMaterial::Fresh() const {
    // g.Standard is not set here, so a query has to pass Standard as an argument; TransferData
    // does set it.
    GeneralMaterial g;
    gbk::SetField(g.Name, Name);
    CopyMaterialValues(*this, g);
    return g;
}

// Returns the looked-up category and leaves the member Category as it was.
int KtDaMaterial::QueryCategory() {
    NameBuffer n(Name);
    return Fresh().QueryCategory(Kind, n.get(), Standard);
}

float KtDaMaterial::QueryDensity() {
    NameBuffer n(Name);
    return Fresh().QueryGravity(Kind, n.get(), Standard);
}

float KtDaMaterial::QueryMinSize(float size) {
    NameBuffer n(Name);
    return Fresh().QueryMinsize(Kind, n.get(), size, Standard);
}

float KtDaMaterial::QueryMaxSize(float size) {
    NameBuffer n(Name);
    return Fresh().QueryMaxsize(Kind, n.get(), size, Standard);
}

float KtDaMaterial::QueryMinTemp() {
    NameBuffer n(Name);
    return Fresh().QueryMintemp(Kind, n.get(), Standard);
}

float KtDaMaterial::QueryMaxTemp() {
    NameBuffer n(Name);
    return Fresh().QueryMaxtemp(Kind, n.get(), Standard);
}

float KtDaMaterial::QueryAllowStress(float size, float temperature) { return QueryAllowStress(size, temperature, 0); }

float KtDaMaterial::QueryAllowStress(float size, float temperature, int row) {
    GeneralMaterial g = Fresh();
    // At 20 degrees or below, row plays no part: the 20-degree stress is asked for by size alone.
    if (KtFunc::Le(temperature, 20)) return g.GetAllowableStress20(size, Standard);
    if (row == 0 || row == 1) return g.GetAllowableStress(temperature, size, row, Standard);
    // Any row other than 0 or 1 means "whichever exists": row 1 is tried first, and an answer of
    // -1 falls back to row 0. If row 0 also gives -1, the caller receives that -1.
    float x = g.GetAllowableStress(temperature, size, 1, Standard);
    if (KtFunc::Eq(x, -1)) x = g.GetAllowableStress(temperature, size, 0, Standard);
    return x;
}

float KtDaMaterial::QueryYieldStrength(float size, float temperature) {
    GeneralMaterial g = Fresh();
    // Only a temperature equal to 20 takes this path. At 10 degrees the temperature query below is
    // used, whereas QueryAllowStress would take its 20-degree query.
    if (KtFunc::Eq(temperature, 20)) return g.GetYieldStrength20(size, Standard);
    return g.GetYieldStrength(temperature, size, Standard);
}

float KtDaMaterial::QueryElasticModulus(float size, float temperature) {
    return Fresh().GetElasticmodulus(temperature, size, Standard);
}

float KtDaMaterial::QueryLinearExpansionCoefficient(float size, float temperature) {
    return Fresh().GetLinearExpansionCoefficient(temperature, size, Standard);
}

void KtDaMaterial::TransferData(GeneralMaterial& g) {
    gbk::SetField(g.Name, Name);
    CopyMaterialValues(*this, g);
    g.Standard = Standard;
}

// PartLabel, PoissonRatio and MillUndertoleranceGiven are not part of the exchange and keep their
// values.
void KtDaMaterial::ReceiveData(GeneralMaterial& g) {
    Name = gbk::GetField(g.Name);
    CopyMaterialValues(g, *this);
}

void KtDaMaterial::GiveWarning(int code) {
    // Must be set before the throw, since adding a null pointer to a std::string is undefined; the
    // default case therefore returns.
    const char* what = nullptr;
    switch (code) {
        case 1: what = "找不到材料名称!"; break;
        case 2: what = "尺寸超界!"; break;
        case 3: what = "温度超界!"; break;
        default: return;  // "没有查到相关参数!" has no code
    }
    throw KtException("查询" + PartLabel + "材料时," + what);
}

// ---- KtDaThickness ----

KtDaThickness::KtDaThickness()
    : CalculatedThickness(0), DesignThickness(0), NominalThickness(0), EffectiveThickness(0), C1(0), C2(0) {}

KtDaThickness::~KtDaThickness() = default;

GeneralThickness KtDaThickness::Loaded() {
    GeneralThickness g;
    TransferData(g);
    return g;
}

// Works on a new chain t and leaves this one unchanged. With a minimum of 3 and C2 of 1 the design
// thickness is 4; if C1 is 0.3, then 4.3 is what gets rounded.
KtDaThickness KtDaThickness::CreateInitialThickness(KtDaMaterial m, float D) {
    KtDaThickness t;
    t.CalculatedThickness = GetMinThickness(m);
    t.C2 = C2;
    t.DesignThickness = t.CalculatedThickness + t.C2;
    // C1 is first taken for the design thickness, because no nominal thickness exists yet.
    t.C1 = QueryMillUndertolerance(m, t.DesignThickness, D);
    t.NominalThickness = RoundThickness(t.DesignThickness + t.C1, m);
    // Called on t, not on this chain: it queries C1 again for the rounded nominal thickness and
    // overwrites t.C1, so the nominal thickness must be set first.
    t.EffectiveThickness = t.CalculateEffectiveThickness(m, D);
    return t;
}

float KtDaThickness::CalculateNominalThickness(KtDaMaterial m, float D) {
    NameBuffer n(m.Name);
    return Loaded().NorminalThickness(CalculatedThickness, D, m.Kind, n.get(), m.MillUndertoleranceGiven, C2, true, 1);
}

float KtDaThickness::CalculateNominalThickness(KtDaMaterial m) { return CalculateNominalThickness(m, 0); }

float KtDaThickness::RoundThickness(float t, KtDaMaterial m) {
    NameBuffer n(m.Name);
    return Loaded().RoundThickness(t, m.Kind, n.get(), 1);
}

float KtDaThickness::QueryMillUndertolerance(KtDaMaterial m, float D) {
    return QueryMillUndertolerance(m, NominalThickness, D);
}

float KtDaThickness::QueryMillUndertolerance(KtDaMaterial m, float t, float D) {
    NameBuffer n(m.Name);
    return Loaded().GetC1(t, D, m.Kind, n.get(), m.MillUndertoleranceGiven);
}

float KtDaThickness::CalculateEffectiveThickness(KtDaMaterial m, float D) {
    // C1 has to be refreshed before the subtraction. Nominal 10 with C1 0.3 and C2 2 gives 7.7.
    C1 = QueryMillUndertolerance(m, D);
    return NominalThickness - C1 - C2;
}

float KtDaThickness::GetMinThickness(KtDaMaterial m) {
    // Starts from an empty GeneralThickness, so no value of this chain influences the minimum; the
    // category comes from a lookup, not from m.Category.
    GeneralThickness g;
    return g.GetMinThickness(m.QueryCategory(), true);
}

void KtDaThickness::TransferData(GeneralThickness& g) { CopyThicknesses(*this, g); }

void KtDaThickness::ReceiveData(GeneralThickness& g) { CopyThicknesses(g, *this); }

// ---- KtDaShell ----

KtDaShell::KtDaShell()
    : DesignPressure(0), DesignTemperature(0), CalculationPressure(0), TestPressure(0), LiquidPressure(0),
      Reserved1(0), InnerDiameter(0), Reserved2(0), TestKind(1), TestStress(0), ErrorCount(0), Reserved4(0),
      SuppressRoundError(false), RoundFailed(false) {}

KtDaShell::~KtDaShell() = default;

float KtDaShell::CalculateCalculationPressure() {
    float p = DesignPressure;
    // Liquid pressure is added only to a pressure that is not negative: 1.0 with 0.02 gives 1.02,
    // while -0.1 stays -0.1.
    return KtFunc::Ge(p, 0) ? p + LiquidPressure : p;
}

float KtDaShell::CalculateTestPressure() { return CalculateTestPressure(DesignPressure); }

float KtDaShell::CalculateTestPressure(float p) {
    float k = TestKind == 1 ? 1.25f : 1.1f;
    // External pressure takes the factor alone, without the stress ratio, so it needs no valid
    // stresses: -0.1 with TestKind 1 gives 0.125.
    if (!KtFunc::Ge(p, 0)) return std::fabs(p) * k;
    float s = Material.AllowableStress;
    // Written as a negation so that a NaN stress is refused along with zero and negative ones
    // before the division.
    if (!(s > 0) || std::isnan(Material.AllowableStress20))
        throw GeneralException(Material.PartLabel + "设计温度下材料许用应力为零或无效，无法计算试验压力！");
    // The ratio raises the pressure for the strength lost at design temperature: 1.6 * 1.25 * 150
    // / 120 = 2.5.
    return std::fabs(p) * k * Material.AllowableStress20 / s;
}

void KtDaShell::DataError(std::string message) {
    // Messages pile up one per line and nothing is thrown, so a calculation can go on and collect
    // several errors.
    ErrorText += " " + message + "\n";
    ErrorCount += 1;
}
