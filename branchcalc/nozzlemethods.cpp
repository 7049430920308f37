#include "nozzlemethods.h"
#include "areareplacement.h"
#include "cam03.h"
#include "cylinderopening.h"
#include "sphereopening.h"

namespace {

// Internal pressure by type: MC the cylinder opening, MS the flush nozzle, the dense forms their
// check (MSA and MSD with a redesign search).
const NozzleMethod kInternalMethods[7] = {
    {AnalyseCylinderOpening, RedesignCylinderNozzle},  // MC
    {SphereFlushNozzleCheck, RedesignFlushNozzle},  // MS
    {SphereDenseCheck, RedesignDensePiece},         // MSA
    {SphereDenseCheck, nullptr},                    // MSB
    {SphereDenseCheck, nullptr},                    // MSC
    {SphereDenseCheck, RedesignDensePiece},         // MSD
    {SphereDenseCheck, nullptr},                    // MO: the dense check, as any other type
};

}  // namespace

NozzleMethod ChooseNozzleMethod(const Cam03& c) {
    if (c.ExternalCase) return {AreaReplacementMethod, nullptr};
    if (c.Type < 0 || c.Type > 6) return {nullptr, nullptr};
    return kInternalMethods[c.Type];
}
