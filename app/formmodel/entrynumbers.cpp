/*
 * Defines the shared counters; both references alias fields of EntryNumbers.
 */
#include "entrynumbers.h"

NewEntryNumbers EntryNumbers;
int& CylinderNameCounter = EntryNumbers.Cylinder;
int& HeadNameCounter = EntryNumbers.Head;
