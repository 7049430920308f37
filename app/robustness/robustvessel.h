#pragma once
// The parts of the valid vessel of each row, and the walks of the form models.
#include "datapackage.h"

// Cylinders under internal pressure with extra loads and under external pressure with small and
// large rings, with extra loads and without rings.
void AddCylinders(DataPackage& vessel);
// A head of every calculated kind on those cylinders, under internal and external pressure.
void AddHeads(DataPackage& vessel);

void WalkCylinderForm(DataPackage& records);
