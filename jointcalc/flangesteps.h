#pragma once
// The steps of one flange calculation over its work record, in the order FlangeCalculate runs
// them: input transfer, input checks, gasket and bolt loads, the trial loop with the flange
// factors and stresses, the data sheets and the write-back.
#include <string>
#include "flangework.h"
#include "jointexport.h"

struct Flange;
struct Cylinder;
struct General;

constexpr int FlangeModule = 4;
constexpr double Pi = 3.141592653589793;
constexpr double QuarterPi = 0.7853981633974483;

// Input transfer and write-back.
JOINT_API void GetFlangeInputData(const Flange& flange, const General& general, const Cylinder& cylinder, output& w);
JOINT_API void StoreFlangeResults(Flange& flange, const output& w);
// The nominal bolt diameter of a size text: its first run of decimal digits, read whole; 0 when
// there is none or it does not fit an int ("M20" 20, "20*2.5" 20, "M100" 100, "ABC" 0).
JOINT_API int BoltNominalDiameterOf(const char* sizeText);

// The heading line of a flange's block in the listing: the title with the flange's name,
// "***********按整体法兰校核(F1)***********".
JOINT_API std::string FlangeHeading(const Flange& flange, const std::string& title);
// The heading over a flange's input errors: "***********法兰计算(F1)***********".
JOINT_API std::string FlangeInputHeading(const Flange& flange);

// Input checks: 1 when any failed (its messages are in the listing), else 0.
JOINT_API int CheckFlangeInputData(const Flange& flange, const General& general, const Cylinder& cylinder, output& w);
JOINT_API int CheckReverseFlangeRatio(const Flange& flange, const General& general, const Cylinder& cylinder,
                                      const output& w);

// The flange material at a temperature and thickness (GB/T 150.2 tables, lower stress row):
// MaterialLookupStatus, with the value, modulus and reason text in r.
struct MaterialLookupResult;
JOINT_API short LookUpFlangeMaterial(const output& w, double temperature, double thickness, MaterialLookupResult& r);

// Gasket and bolt loads, once per flange.
JOINT_API int CalculateGasket(output& w);
JOINT_API int CalculateBoltLoads(output& w);
// Basic seating width b0 by seat shape and column (1 column I, any other column II).
JOINT_API double GasketBasicWidth(int seatShape, int column, double N, double w, double T);
// Minimum bolt spacing for the nominal bolt diameter, mm.
JOINT_API double MinBoltSpacingFor(int d);

// Hub factors of an integral flange hub (F, V, f) and of a loose hub (FL, VL), from
// A = δ1/δ0 - 1 and C = 43.68·(h/h0)^4.
struct HubFactorSet { double F, V, f, FL, VL; };
JOINT_API HubFactorSet HubFactors(double A, double C);

// One trial thickness (output.TrialThickness): the factors and moments, then the stresses, the
// allowable hub stress and the stiffness index of that trial.
JOINT_API int CalculateFlangeFactors(output& w, double GivenDesignMoment);
JOINT_API void CalculateTrialStresses(output& w);
JOINT_API void CalculateAllowableHubStress(output& w);
JOINT_API void CalculateStiffnessIndex(output& w);
// Does the trial fail any of its stress or stiffness limits? NaN fails.
JOINT_API bool TrialFails(const output& w);
// Copies the values of the current trial into the reported group.
JOINT_API void CaptureReportedGroup(output& w);

// The design or check procedure of one flange with its listing: FlangeRunResult.
JOINT_API int DesignOrCheckFlange(Flange& flange, output& w, double GivenDesignMoment);
// The most trials of one thickness search.
constexpr int MaxThicknessTrials = 1000;

// The two data sheets of one calculated flange.
JOINT_API void GenerateFlangeDataSheet(const output& w, double GivenDesignMoment);
// The English line of field 124 for a gasket name.
JOINT_API std::string GasketNameEnglishLine(const std::string& gasketName);
