#pragma once
// The parts of the valid vessel of each row, and the walks of the form models.
#include "datapackage.h"

// Cylinders under internal pressure with extra loads and under external pressure with small and
// large rings, with extra loads and without rings; one more under internal pressure, checked.
void AddCylinders(DataPackage& vessel, int which);
// Vessel 0: a head of every calculated kind on those cylinders, under internal and external
// pressure. Vessel 1: cones of every calculated kind and flat covers, bolted, welded, ribbed.
void AddHeads(DataPackage& vessel, int which);
void AddConesAndCovers(DataPackage& vessel);
// Nozzles on cylinders under external and internal pressure, with loads, and flush on a sphere.
void AddNozzles(DataPackage& vessel, int which);
// A checked integral flange on the internal-pressure cylinder, in both vessels.
void AddFlanges(DataPackage& vessel, int which);

void WalkCylinderForm(DataPackage& records);
