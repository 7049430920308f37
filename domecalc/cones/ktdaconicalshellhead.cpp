// The head run's calculation of a cone.
#include "ktdaconicalshellhead.h"
#include "general.h"
#include "head.h"
#include "ktdaconicalshellcalc.h"
#include "ktfunc.h"

namespace headdispatch {

void CalculateCone(HeadRecords& r) {
    if (!KtFunc::Ge(r.general->DesignPressure, 0) || r.head->HasExtraLoad) {
        ListNotCalculated(*r.head, *Find(r.head->Kind));
        return;
    }
    KtDaConicalShellCalc cone;
    cone.Calculate(r.head, r.cylinder, r.general);
    if (cone.InputRejected) WriteBackNoResult(*r.head);
}

}  // namespace headdispatch
