#include "headdispatch.h"
#include <string>
#include "gbktext.h"
#include "generaldishedhead.h"
#include "generalellipsoidalhead.h"
#include "generalhead.h"
#include "generalsphericalshell.h"
#include "generaltorisphericalhead.h"
#include "flange.h"
#include "head.h"
#include "ktdaconicalshellhead.h"
#include "ktdaflathead.h"
#include "recordenums.h"
#include "resultfile.h"

namespace headdispatch {

namespace {

bool CalculateHemispherical(HeadRecords& r) {
    GeneralSphericalShell shell;
    const int rejected = shell.Calculate(r.head, r.general);
    r.head->CalculatedThickness = shell.Thickness.CalculatedThickness;
    return rejected == 0;
}

// The calculated thickness of a spherical-cap head: the smaller of the two sides when both were
// calculated, else the side that was; unchanged when neither was.
bool CalculateSphericalCap(HeadRecords& r) {
    GeneralTorisphericalHead cap;
    const int rejected = cap.Calculate(r.head, r.cylinder, r.general);
    const float tc = cap.InternalThickness.CalculatedThickness, tv = cap.ExternalThickness.CalculatedThickness;
    if (tc != 0 && tv != 0) {
        r.head->CalculatedThickness = tv < tc ? tv : tc;
    } else if (tc != 0) {
        r.head->CalculatedThickness = tc;
    } else if (tv != 0) {
        r.head->CalculatedThickness = tv;
    }
    return rejected == 0;
}

// Ellipsoidal and dished heads: under internal pressure the thickness against plastic collapse
// is written back, not the buckling-governed one.
template <class H>
bool CalculateKnuckled(HeadRecords& r) {
    H head;
    const int rejected = head.Calculate(r.head, r.general);
    r.head->CalculatedThickness =
        head.DesignPressure > 0 ? head.Thickness.StressThickness : head.Thickness.CalculatedThickness;
    return rejected == 0;
}

// A flat cover: types 1 and 2 come with their paired flange; any other type reads a flange record
// it makes no use of, a default one when its reference names none.
bool CalculateFlatCover(HeadRecords& r) {
    Flange unpaired;
    KtDaFlatHeadCalc cover;
    cover.Calculate(r.head, r.flange ? r.flange : &unpaired, r.cylinder, r.general);
    return !cover.InputRejected;
}

// One line a kind: the calculations of the kinds not yet built stay nullptr.
const KindEntry Kinds[] = {
    {HeadKind::Hemispherical, "半球形封头", "球形封头计算终止!", false, CalculateHemispherical},
    {HeadKind::Ellipsoidal, "椭圆形封头", "椭圆形封头计算终止!", false, CalculateKnuckled<GeneralEllipsoidalHead>},
    {HeadKind::Dished, "碟形封头", "碟形封头计算终止!", false, CalculateKnuckled<GeneralDishedHead>},
    {HeadKind::SphericalCap, "球冠形封头", "球冠形封头计算终止!", false, CalculateSphericalCap},
    {HeadKind::FlatCover, "平盖", "平盖计算终止!", true, CalculateFlatCover},
    {HeadKind::ConeNoKnuckle, "两端无折边锥壳", "锥形封头计算终止!", false, CalculateCone},
    {HeadKind::ConeLargeEndKnuckle, "大端有折边锥壳", "锥形封头计算终止!", false, CalculateCone},
    {HeadKind::ConeSmallEndKnuckle, "小端有折边锥壳", "锥形封头计算终止!", false, CalculateCone},
    {HeadKind::ConeBothKnuckles, "两端有折边锥壳", "锥形封头计算终止!", false, CalculateCone},
    {HeadKind::EccentricCone, "偏心锥壳", "锥形封头计算终止!", false, CalculateCone},
};

}  // namespace

const KindEntry* Find(int32_t kind) {
    for (const KindEntry& e : Kinds) {
        if (e.kind == kind) return &e;
    }
    return nullptr;
}

void WriteBackNoResult(Head& head) {
    head.CalculatedThickness = 0.0f;
    if (head.Kind >= HeadKind::ConeNoKnuckle && head.Kind <= HeadKind::EccentricCone) {
        for (int k = 0; k < 4; ++k) head.ConeSegmentCalculatedThickness[k] = 0.0f;
    }
}

void ListNotCalculated(const Head& head, const KindEntry& kind) {
    resultfile::Append(resultfile::ListingPath(GeneralHead::ResultModule),
                       std::string("$") + kind.name + "(" + gbk::OneLine(gbk::GetField(head.Name)) +
                           ")：本版本不含此类封头的计算，未计算\n\n");
}

}  // namespace headdispatch
