// Stand-ins for the external-pressure and extra-load methods of the cylinder until their own
// definitions join the library; those replace these weak ones at link time.
#include "generalcylinder.h"
#include "generalexception.h"

namespace {
// Being noreturn, it lets the int methods below end without a return value. The exception leaves
// their arguments and the cylinder untouched.
[[noreturn]] void NotAvailable() { throw GeneralException("本程序尚未提供该圆筒计算，"); }
}  // namespace

// A strong definition wins over a weak one without a duplicate-symbol error. A linker doesn't
// fetch an archive member merely to replace a weak definition it already has, so the strong one
// must be in an object that is linked in anyway.
#define PENDING __attribute__((weak))
PENDING int GeneralCylinder::InternalPressureExtraLoadCheck() { NotAvailable(); }
PENDING int GeneralCylinder::InternalPressureExtraLoadDesign(GeneralThickness&, GeneralMaterial&, GeneralCylinderExtraLoad&) { NotAvailable(); }
PENDING int GeneralCylinder::ExternalPressureCal() { NotAvailable(); }
PENDING int GeneralCylinder::ExternalPressureCheck() { NotAvailable(); }
PENDING int GeneralCylinder::ExternalPressureDesign1(GeneralThickness&, GeneralMaterial&, GeneralExternalPressureData&, NewM71&) { NotAvailable(); }
PENDING int GeneralCylinder::ExternalPressureDesign2(GeneralThickness&, GeneralMaterial&, GeneralExternalPressureData&, NewM71&) { NotAvailable(); }
PENDING int GeneralCylinder::ExternalPressureSmallRingCheck() { NotAvailable(); }
PENDING int GeneralCylinder::ExternalPressureLargeRingCheck() { NotAvailable(); }
PENDING int GeneralCylinder::ExternalPressureExtraLoadCheck() { NotAvailable(); }
PENDING int GeneralCylinder::ExternalPressureExtraLoadDesign(GeneralThickness&, GeneralMaterial&, GeneralCylinderExtraLoad&, NewM71&) { NotAvailable(); }
// Throws where ShowResultOnScreenA reports failure by returning 1, so a caller that tests only the
// return value doesn't catch this case.
PENDING int GeneralCylinder::ShowResultOnScreenB() { NotAvailable(); }
PENDING int GeneralCylinder::GenerateDataSheetB() { NotAvailable(); }
