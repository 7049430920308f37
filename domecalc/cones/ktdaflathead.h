#pragma once
#include <array>
#include <string>
#include "domeexport.h"
#include "ktda.h"
#include "ktdacylinder.h"
#include "ktdaflange.h"
#include "referencedesign.h"
#include "resultfile.h"

struct Head;
struct Flange;
struct Cylinder;
struct General;

// One flat cover of the head run: the fourteen cover types in five groups (bolted 1-2,
// self-sealing 3-5, with a knuckle 6, welded 7-13, ribbed 14). It checks its input, computes the
// structure coefficient K and designs or checks the thickness, and writes its listing block and
// data sheets. Lengths in mm, pressures and stresses in MPa, forces in N.
class DOME_API KtDaFlatHead : public KtDaShell {
public:
    KtDaFlatHead();
    ~KtDaFlatHead() override;

    std::string ModeText;                 // "设计" or "校核"
    bool TestPressureComputed = false;    // Calculate worked pT out (else the user gave it)
    ReferenceDesign Reference;            // check: what stopped the reference design
    int CoverType = 1;                    // 1..14
    float CalculationDiameter = 0;        // Dc
    std::array<float, 2> Coefficient{{0, 0}};  // K0 (pre-tightening), K1 (operating)
    bool SlopeOk = false;                 // type 6: slope not steeper than 1:3
    float KnuckleLength = 0;              // type 6: L
    float RingOuterDiameter = 0;          // type 14: central ring outer diameter
    int RibCount = 0;
    float RibThickness = 0;
    float RibHeight = 0;
    std::string RibMaterialName;
    float RibAllowableStress = 0;
    float EquivalentDiameter = 0;         // type 14: d
    float RibFlangeWidth = 0;             // type 14: π·D/n
    float RibSectionModulus = 0;
    float RequiredRibSectionModulus = 0;
    float RingSectionModulus = 0;
    float PlainRibSectionModulus = 0;
    bool HasPassPartition = false;
    float GrooveDepth = 0;
    bool IsChannelCover = false;
    float AllowedDeflection = 0;          // [y]
    float Deflection = 0;                 // y
    KtDaCylinder AttachedCylinder;        // types 6 to 13
    KtDaFlange CoverFlange;               // types 1 and 2
    KtDaThickness PlateThickness;         // the cover chain before the channel-cover rule
    KtDaThickness ChannelThickness;       // the chain of the channel-cover rule
    float CentralRingHeight = 0;
    float CentralRingThickness = 0;
    float StraightThickness = 0;          // type 9: δf
    float StraightEffectiveThickness = 0;
    // types 7 to 13: the curve parameter of the last chart reading, δes/δs (type 9: δef/δs, the
    // straight section's effective thickness over the cylinder's calculated one), and where it
    // lay: -1 below the chart's first curve (1.0), 0 on the chart, 1 beyond its last curve (2.0);
    // the abscissa δs/(Di/2) of that reading
    float ChartRatio = 0;
    int ChartRatioBeyond = 0;
    float ChartAbscissa = 0;

    // The chart files of the welded covers, relative to BIN.
    static const char ChartA[];
    static const char ChartB[];

    // 0: every input check passed; 1: a check failed (the error block is listed) or the listing
    // cannot be opened.
    int CheckInputData();
    void CalculatePressures();
    int Calculate();  // 1 when the input check rejected the cover, else 0

    void Design();
    void Check();
    void DesignThickness(KtDaThickness& t, KtDaMaterial& m, int state);
    std::array<float, 2> CalculateCoefficient(KtDaThickness cover, KtDaThickness cylinder);
    std::array<float, 2> CalculateBoltedCoefficient();
    std::array<float, 2> CalculateKnuckleCoefficient(KtDaThickness cover, KtDaThickness cylinder);
    float GetCoefficientByChartA();
    float GetCoefficientByChartB();
    float CalculateThickness(KtDaMaterial m, int state, std::array<float, 2> k);
    float CalculateNominalThickness(KtDaThickness& t, KtDaMaterial& m);
    float CalculateEffectiveThickness(KtDaThickness& t, KtDaMaterial m);
    void QueryMaterialProperties(KtDaMaterial& m, KtDaThickness t);
    bool CheckRoundedThickness(float nominal);
    int CheckRibSection(KtDaThickness t);
    void CheckCentralRing();
    void CheckChannelCover();

    // δe ≥ max(δ, δmin) of the cover chain; false on a value that is not a number.
    bool CoverPasses();
    // The verdict of a check: the cover passes and, for a ribbed cover, its ribs suffice.
    bool Passes();
    // y ≤ [y] of the channel-cover rule.
    bool DeflectionPasses() const;

    int ShowResultOnScreen();
    int GenerateDataSheet();
    resultfile::TestPressureRow TestPressureRow() const;
    int GenerateEnglishDataSheet();

    bool Bolted() const { return CoverType == 1 || CoverType == 2; }
    bool Welded() const { return CoverType >= 6 && CoverType <= 13; }
    bool ChannelRule() const { return Bolted() && IsChannelCover && HasPassPartition; }

    // The "$" line of a chart reading whose ratio lies beyond the chart; empty on the chart.
    std::string ChartRatioNote() const;
    // the name of the chart's curve parameter in the listing: "δes/δs", for type 9 "δef/δs"
    const char* ChartRatioName() const;

private:
    float GetCoefficientByChart(const char* file);
    // A check of the attached cylinder keeps the thickness the engineer gave (the cylinder as
    // built), not the one its own formula needs.
    void KeepGivenCylinderThickness(float given);
    // Type 14 design: t's δn raised plate by plate until the ribs suffice; false when the
    // rounding failed quietly.
    bool RaiseForRibs(KtDaThickness& t, KtDaMaterial& m);
    int StressRow() const { return Bolted() ? 2 : 0; }
};

// The entry object of one flat cover: reads the four records, runs the cover, writes back.
class DOME_API KtDaFlatHeadCalc {
public:
    KtDaFlatHeadCalc();
    ~KtDaFlatHeadCalc();

    KtDaFlatHead FlatHead;
    bool InputRejected = false;  // the input check rejected the cover: nothing was calculated

    void Calculate(Head* head, Flange* flange, Cylinder* cylinder, General* general);
    void GetInputData(Head* head, Flange* flange, Cylinder* cylinder, General* general);
    void PutResults(Head* head, Flange* flange, Cylinder* cylinder, General* general);
};
