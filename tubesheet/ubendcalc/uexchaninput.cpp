// The U-tube tubesheet object: name tables, error collection and the input from the records.
#include <cmath>
#include <cstring>
#include "datapackage.h"
#include "sheetfields.h"
#include "sheetmath.h"
#include "uexchantubesheet.h"

// Fills the tubesheet object from the first tubesheet record of the package and from the cylinders
// and flanges that record refers to. ConnectionType decides which side's data is taken and which
// flange supplies the rim moments. Values from the records come first, a flange hub may then
// replace a cylinder's thickness and modulus, and the rigidities are derived last from whatever
// stands. The checks, the analysis and the listing all read these same fields.
UexchanTubeSheet::UexchanTubeSheet() {
    sheetcommon::FillNameTables(*this);
}

UexchanTubeSheet::~UexchanTubeSheet() = default;

void UexchanTubeSheet::DataError(std::string message) {
    // Messages pile up one per line instead of ending the run, so a single pass can report several
    // errors.
    ErrorText += message + "\n";
    ++ErrorCount;
}

namespace {


// An integral flange (form 4) bolted to the rim stands in for its cylinder: the mean hub
// thickness and the flange's modulus.
bool HubStandsIn(const Flange* f, float* thickness, float* modulus) {
    // On false both outputs keep the cylinder's values. On true a hub of 30 mm tapering to 14 mm
    // counts as a 22 mm cylinder.
    if (!f || f->Form != 4) return false;
    *thickness = (f->NeckLargeEndThickness + f->NeckSmallEndThickness) * 0.5f;
    *modulus = f->ElasticModulusDesign;
    return true;
}

}  // namespace

void UexchanTubeSheet::GetInputData(DataPackage* pkg) {
    const TubeSheet* ts = pkg ? pkg->TubeSheet[0] : nullptr;
    // Without a package or a record the fields stay as they were.
    if (!ts) return;
    const sheetcommon::ShellAndChannel found = sheetcommon::TakeTubeSheetRecord(*this, *pkg, *ts);
    const Cylinder* shell = found.shell;
    const Cylinder* channel = found.channel;
    const int cf = pkg->MatchingFlangeIndex(ts->ChannelFlangeName, ts->ChannelFlangeIndex);
    const int sf = pkg->MatchingFlangeIndex(ts->ShellFlangeName, ts->ShellFlangeIndex);
    // A negative index means that no flange matched; the pointer is then null and the Found flag
    // tells the input check.
    const Flange* channelFlange = cf >= 0 ? pkg->Flange[cf] : nullptr;
    const Flange* shellFlange = sf >= 0 ? pkg->Flange[sf] : nullptr;
    ChannelFlangeFound = channelFlange != nullptr;
    ShellFlangeFound = shellFlange != nullptr;
    if (channelFlange) ChannelFlangeResults = FlangeResultsOf(*pkg, *channelFlange);
    if (shellFlange) ShellFlangeResults = FlangeResultsOf(*pkg, *shellFlange);
    // Types 3 and 4 take the outer diameter from the tubesheet record, while types 5 and 8 get it
    // further down from the bolted flange.
    if (ConnectionType == 3 || ConnectionType == 4) {
        FlangeThicknessDifference = ts->FlangeThicknessDifference;
        FlangeOuterDiameter = ts->OuterDiameter;
    } else if (ConnectionType == 5 || ConnectionType == 8) {
        FlangeThicknessDifference = ts->FlangeThicknessDifference;
    }

    UTubeStraightLength = ts->UTubeStraightLength;

    if (ConnectionType == 1 && channelFlange) GasketLoadDiameter = channelFlange->GasketLoadDiameter;

    // Shell side.
    if (shell) {
        ShellCylinderPoissonRatio = shell->PoissonRatio;
        if (ConnectionType == 2 || ConnectionType == 3 || ConnectionType == 5 || ConnectionType == 8) {
            ShellCylinderThickness = shell->EffectiveThickness;
            ShellCylinderResults = CylinderResultsOf(*pkg, *shell);
            ShellCylinderElasticModulus = shell->ElasticModulusT;
        }
    }
    // Must come before the rigidity is computed, which uses the replaced thickness and modulus.
    // The Poisson ratio stays that of the cylinder. The results count as Current because the
    // values no longer come from the cylinder's record.
    if (ConnectionType == 8 && HubStandsIn(shellFlange, &ShellCylinderThickness, &ShellCylinderElasticModulus))
        ShellCylinderResults = StoredResults::Current;
    // The ratio was copied above for whatever type, so it is cleared again where the shell takes
    // no part in the edge stiffness.
    if (!(ConnectionType == 2 || ConnectionType == 3 || ConnectionType == 5 || ConnectionType == 8))
        ShellCylinderPoissonRatio = 0;
    else
        ShellCylinderRigidity = sheetcommon::CylinderRigidity(ShellCylinderElasticModulus, ShellCylinderThickness, ShellCylinderPoissonRatio);

    // Channel side.
    const bool channelSide = ConnectionType == 2 || ConnectionType == 4 || ConnectionType == 5 || ConnectionType == 8;
    if (channel && channelSide) {
        ChannelCylinderThickness = channel->EffectiveThickness;
        ChannelCylinderResults = CylinderResultsOf(*pkg, *channel);
        ChannelCylinderElasticModulus = channel->ElasticModulusT;
        ChannelCylinderPoissonRatio = channel->PoissonRatio;
    }
    if (ConnectionType == 5 && HubStandsIn(channelFlange, &ChannelCylinderThickness, &ChannelCylinderElasticModulus))
        ChannelCylinderResults = StoredResults::Current;
    if (channelSide)
        ChannelCylinderRigidity = sheetcommon::CylinderRigidity(ChannelCylinderElasticModulus, ChannelCylinderThickness, ChannelCylinderPoissonRatio);

    // The flange bolted to the rim.
    const Flange* rimFlange = ConnectionType == 5 ? channelFlange : ConnectionType == 8 ? shellFlange : nullptr;
    if (rimFlange) {
        // One ring is the bolted flange with its own modulus, the other is the plate's rim and
        // gets the plate's modulus. The thickness of that rim is left to CalKf.
        if (ConnectionType == 5) {
            ChannelFlangeThickness = rimFlange->EffectiveThickness;
            ShellFlangeElasticModulus = ElasticModulusDesign;
            ChannelFlangeElasticModulus = rimFlange->ElasticModulusDesign;
        } else {
            ShellFlangeThickness = rimFlange->EffectiveThickness;
            ShellFlangeElasticModulus = rimFlange->ElasticModulusDesign;
            ChannelFlangeElasticModulus = ElasticModulusDesign;
        }
        FlangeOuterDiameter = rimFlange->OuterDiameter;
        BoltAreaRequired = rimFlange->BoltAreaRequired;
        MomentArmLG = rimFlange->MomentArmLG;
        BoltAllowableStressRoom = rimFlange->BoltAllowableStressRoom;
        OperatingMoment = rimFlange->OperatingMoment;
        FlangeFactorY = rimFlange->FactorY;
        FlangeAllowableStress = rimFlange->AllowableStressDesign;
        // Area times arm times stress: 5000 mm² * 40 mm * 200 MPa gives 40000000 N.mm.
        BoltUpMoment = BoltAreaRequired * MomentArmLG * BoltAllowableStressRoom;
    }

    // Mean circumference times wall thickness: a 25 mm tube with a 2 mm wall has π * 23 * 2, about
    // 144.5 mm² of metal.
    TubeMetalArea = static_cast<float>(sheetcommon::kPi * (TubeOuterDiameter - TubeThickness) * TubeThickness);
    // A positive nominal thickness selects mode 1; zero or less selects mode 0.
    RunMode = NominalThickness > 0 ? 1 : 0;
}
