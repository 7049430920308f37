#pragma once
#include "jointexport.h"

struct Flange;
struct Cylinder;
struct General;

extern "C" {
// The flange run: every used flange of the project, in slot order. Each argument points to the
// first of ten record pointers of its group (flanges slot 60, cylinders slot 10, generals
// slot 0); projectPath is handed on and not read. Writes ../tem/m04, ../tem/kq5.m04 and
// ../tem/kq5.x04 afresh. Always 0: a flange that fails is listed and the next one runs.
JOINT_API int FlangeCal(Flange** flanges, Cylinder** cylinders, General** generals, const char* projectPath);

// One flange on its cylinder: FlangeRunResult. A non-zero GivenDesignMoment (N·mm) replaces the
// design moment of Forms 3, 4 and 5 and drops the bolt part of the listing.
JOINT_API int FlangeCalculate(Flange* flange, Cylinder* cylinder, General* general, const char* projectPath,
                              double GivenDesignMoment);
}
