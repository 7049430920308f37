#pragma once
// The answer of a design to a rounding of its nominal thickness. Internal to shellcalc.
#include "generalexception.h"
#include "generalthickness.h"

// True when dn is a rounded thickness. A failed rounding (dn < 0) gives false where the caller
// only notes it (RoundFailed set); otherwise it ends the calculation with `message`.
inline bool RoundingHeld(GeneralThickness& t, float dn, const char* message) {
    if (!(dn < 0)) return true;
    if (t.SuppressRoundError) {
        t.RoundFailed = true;
        return false;
    }
    throw GeneralException(message);
}
