/*
 * Turns the stored Nozzle records into the working records on which the calculation steps run.
 * GetNozzleInputData walks the slots in order and hands each used one to Map, which copies the
 * input, splits the signed design pressure into an internal or external case and finally has
 * TypeOf choose the reinforcement type. Map writes input fields only, so results already held by a
 * Cam03 are not cleared.
 */
#include "cam03.h"
#include <climits>
#include "gbktext.h"
#include "nozzle.h"

Cam03::Cam03() = default;
Cam03::~Cam03() = default;

namespace {

// The pressure case matters for cylinders alone; a spherical shell keeps its type under external
// pressure too. Dense forms 1 to 4 become TypeMSA to TypeMSD (2 to 5).
int TypeOf(const Nozzle& n, bool internal) {
    switch (n.ShellForm) {
    case 0:
        return internal ? TypeMC : TypeMO;
    case 1:
        if (n.SphereReinforcement == 1) return TypeMS;
        // a stored form number beyond the int range stays outside the known types
        return n.DenseType >= INT_MAX ? INT_MAX : n.DenseType + 1;
    default:
        // cones, other heads and unknown shell forms: the shell-form check rejects the last
        return TypeMO;
    }
}

void Map(const Nozzle& n, Cam03& c) {
    gbk::CopyField(c.NozzleSymbol, n.Name);
    c.ShellForm = n.ShellForm;
    gbk::CopyField(c.ShellName, n.ShellName);
    c.LiquidHeadPressure = n.LiquidHeadPressure > 0 ? +n.LiquidHeadPressure : 0.0f;
    const float p = n.DesignPressure;
    // The sign selects the case, and zero counts as internal. The liquid head is added to internal
    // pressure only: 1.0 with a head of 0.05 gives 1.05, while −0.1 gives an external pressure of
    // 0.1 whatever the head.
    if (p >= 0) {
        c.InternalPressure = p + c.LiquidHeadPressure;
        c.ExternalPressure = 0;
        c.InternalCase = true;
        c.ExternalCase = false;
    } else {
        // a pressure that is not a number counts as external and fails the pressure check
        c.ExternalPressure = -p;
        c.InternalPressure = 0;
        c.InternalCase = false;
        c.ExternalCase = true;
    }
    c.DesignTemperature = n.DesignTemperature;
    c.MinOperatingTemperature = n.MinOperatingTemperature;
    c.MaxOperatingTemperature = n.MaxOperatingTemperature;
    // unticked loads are not part of the design, whatever the fields still hold
    const bool loads = n.HasExternalLoads != 0;
    c.Mx = loads ? +n.Mx : 0.0f;
    c.My = loads ? +n.My : 0.0f;
    c.Mz = loads ? +n.Mz : 0.0f;
    c.Px = loads ? +n.Px : 0.0f;
    c.Py = loads ? +n.Py : 0.0f;
    c.Pz = loads ? +n.Pz : 0.0f;
    c.WorstCaseLoads = n.WorstCaseLoads;

    gbk::CopyField(c.ShellMaterialName, n.ShellMaterialName);
    c.ShellMaterialType = n.ShellMaterialType;
    c.Di = n.ShellInnerDiameter;
    c.Tns = n.ShellNominalThickness;
    c.ShellC1ByUser = n.ShellNegTolByUser;
    c.C1 = n.ShellNegativeTolerance;
    c.C2 = n.ShellCorrosionAllowance;
    c.ShellSm = n.ShellAllowableStress;
    c.ShellReL = n.ShellYieldStrength;
    c.ShellRm = n.ShellTensileStrength;
    c.ShellAlpha = n.ShellExpansionCoefficient;
    c.ShellLength = n.ShellReinforcedLength;
    c.ShellExtCalcThickness = n.ShellCalcThickness;
    // Doubles as input and result: the area replacement may overwrite it with its own estimate, or
    // with 0 for a dense piece.
    c.A3 = n.WeldArea;
    // Attachment 2 becomes 0; 1 stays 1, the value the area formulas test for a set-in nozzle.
    c.SetIn = n.Attachment == 2 ? 0 : +n.Attachment;

    gbk::CopyField(c.NozzleMaterialName, n.NozzleMaterialName);
    c.NozzleMaterialType = n.NozzleMaterialType;
    c.Don = n.NozzleOuterDiameter;
    c.Tnn = n.NozzleNominalThickness;
    c.Ln = n.NozzleReinforcedLength;
    c.NozzleC1ByUser = n.NozzleNegTolByUser;
    c.C1n = n.NozzleNegativeTolerance;
    c.C2n = n.NozzleCorrosionAllowance;
    c.Smn = n.NozzleAllowableStress;
    c.ReLn = n.NozzleYieldStrength;
    c.Rmn = n.NozzleTensileStrength;
    c.AlphaR = n.NozzleExpansionCoefficient;

    c.Dof = n.DenseOuterDiameter;
    c.Lt = n.DenseTransitionWidth;
    c.a1 = n.DenseAngle1;
    c.L1 = n.DenseBevelWidth1;
    c.a2 = n.DenseAngle2;

    // Has to follow the pressure split above, which sets InternalCase.
    c.Type = TypeOf(n, c.InternalCase);
}

}  // namespace

int GetNozzleInputData(Nozzle* const* records, Cam03* cams) {
    if (!records || !cams) return 0;
    for (int k = 0; k < NozzleSlotCount; ++k) {
        const Nozzle* n = records[k];
        // Used slots must be contiguous: with slots 0, 1 and 3 filled, the result is 2 and slot 3
        // is not read.
        if (!n || IsEmptySlotName(n->Name)) return k;
        Map(*n, cams[k]);
    }
    return NozzleSlotCount;
}
