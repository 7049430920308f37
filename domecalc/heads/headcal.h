#pragma once
#include "domeexport.h"

struct Head;
struct Flange;
struct Cylinder;
struct General;

extern "C" {
// The head run: every head, cover and cone of the project, in slot order. Each argument points to
// the first of ten record pointers of its group (heads slot 20, flanges slot 60, cylinders
// slot 10, generals slot 0); projectPath is accepted and not used. Writes ../tem/m02,
// ../tem/kq5.m02 and ../tem/kq5.x02 afresh. 0 when every head was passed through its
// calculation (input errors are listed, not returned); -1 when a calculation stopped with an
// error, which has been shown in a message box; the heads after it are not calculated.
DOME_API int HeadCal(Head** heads, Flange** flanges, Cylinder** cylinders, General** generals,
                     const char* projectPath);
}
