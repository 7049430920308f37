#pragma once
// The buckling evaluation of a cylinder under external pressure at the thickness held in the
// chain, shared by the external-pressure designs and the combined-load design. Internal to
// shellcalc.
#include "generalcylinder.h"

namespace externalbuckling {

// Mx, A, the chart moduli, the buckling stresses, the factor of safety and the allowable
// external pressure of the shell (t.NominalThickness, t.EffectiveThickness, e.Do). With
// `search`, a value that cannot be computed stops with a message; a check leaves it to fail its
// comparison.
void Evaluate(const GeneralCylinder& cyl, GeneralThickness& t, GeneralMaterial& m, GeneralExternalPressureData& e,
              NewM71& c, bool search, bool markLengthIndependent);

// The shell data for nominal thickness dn: yield strengths, C1, effective thickness and Do.
void TakeThickness(const GeneralCylinder& cyl, GeneralThickness& t, GeneralMaterial& m, GeneralExternalPressureData& e,
                   float dn);

}  // namespace externalbuckling
