#pragma once
// The parts of the valid vessel of each row, and the walks of the form models.
#include "datapackage.h"

// Cylinders under internal pressure with extra loads and under external pressure with small and
// large rings, with extra loads and without rings; more under internal pressure, checked and
// designed; the shell, channel and floating channel of the exchangers.
void AddCylinders(DataPackage& vessel, int which);
// Vessel 0: a head of every calculated kind on those cylinders, under internal and external
// pressure. Vessel 1: cones of every calculated kind and flat covers, bolted, welded, ribbed.
void AddHeads(DataPackage& vessel, int which);
void AddConesAndCovers(DataPackage& vessel);
// Nozzles on cylinders under external and internal pressure, with loads, and flush on a sphere.
void AddNozzles(DataPackage& vessel, int which);
// The worked flange, checked, on the internal-pressure cylinder and on the exchangers' channel.
void AddFlanges(DataPackage& vessel, int which);
// Vessel 1: the program tests' sample tubesheet of each exchanger between its shell and channel:
// U-tube (type b), floating head and packed floating head (type a, flanged to the channel).
void AddUTubeSheet(DataPackage& vessel, int which);
void AddFloatingHeadSheet(DataPackage& vessel, int which);
void AddPackedFloatingHeadSheet(DataPackage& vessel, int which);

// The walks of the form models: every page of every listed record loaded and stored back.
void WalkCylinderForm(DataPackage& records);
void WalkHeadForm(DataPackage& records);
void WalkNozzleForm(DataPackage& records);
void WalkFlangeForm(DataPackage& records);
void WalkUTubeSheetForm(DataPackage& records);
void WalkFloatingHeadSheetForm(DataPackage& records);
void WalkPackedFloatingHeadSheetForm(DataPackage& records);
void WalkFixedSheetForm(DataPackage& records);
