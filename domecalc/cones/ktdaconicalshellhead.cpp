// The head run's calculation of a cone.
#include "ktdaconicalshellhead.h"
#include "general.h"
#include "head.h"
#include "ktdaconicalshellcalc.h"

namespace headdispatch {

bool CalculateCone(HeadRecords& r) {
    KtDaConicalShellCalc cone;
    cone.Calculate(r.head, r.cylinder, r.general);
    if (cone.InputRejected) WriteBackNoResult(*r.head);
    return !cone.InputRejected;
}

}  // namespace headdispatch
