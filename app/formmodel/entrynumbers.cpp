#include "entrynumbers.h"

NewEntryNumbers EntryNumbers;
int& CylinderNameCounter = EntryNumbers.Cylinder;
