#pragma once
#include <list>
#include <string>
#include "domeexport.h"
#include "ktdaconicalshellset.h"
#include "newm71.h"

struct Head;
struct Cylinder;
struct General;

// The entry object of one cone: reads the head, its large-end cylinder and their general data
// into a segment set, checks the input, lets the set calculate and writes the segments'
// calculated thicknesses back into the head.
class DOME_API KtDaConicalShellCalc {
public:
    KtDaConicalShellCalc();
    ~KtDaConicalShellCalc();

    std::list<KtDaConicalShellSet> Sets;  // one set, made by GetInputData
    int ConeKind;                         // Head.Kind − 5
    float HalfApexAngle;                  // degrees, as entered
    float HalfApexAngle2;                 // of the eccentric cone
    int ErrorCount;
    std::string ErrorText;
    NewM71 Charts;                        // elastic modulus of the ring materials
    // The input was rejected (errors listed, or the listing could not be opened).
    bool InputRejected;
    // The segment or ring count the record holds lies outside its range: the set holds one
    // segment, and the input check lists the count.
    std::string CountError;

    static constexpr int kMaxSegments = 4;
    static constexpr int kMaxRings = 3;

    // The whole cone: 0 when the input was rejected, else the number of segments less one.
    int Calculate(Head* head, Cylinder* cylinder, General* general);
    void GetInputData(Head* head, Cylinder* cylinder, General* general);
    // 1 when the input is rejected (error block in ../tem/m02) or the listing cannot be opened.
    int CheckInputData();
    void DataError(const std::string& message);
    void ClassifyShortCone();
    // D_L/D_S limit of a short cone at 45° to 60°.
    float GetDiameterRatioLimit(float alpha);
    int PutResults(Head* head, Cylinder* cylinder, General* general);

    KtDaConicalShellSet& Set() { return Sets.front(); }

private:
    void CheckEndCylinder(KtDaCylinder& c, const char* prefix);
    void CheckSegment(KtDaConicalShell& s);
    void CheckRing(KtDaConicalShell& s, int k, float previousPosition);
};
