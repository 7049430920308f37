#pragma once
// The running numbers with which the cylinder, head, nozzle and flange forms name new entries
// ("圆筒2", "封头2", "N2", "法兰2"); they live as long as the program and restart at 2 with a new
// project.
struct NewEntryNumbers {
    int Cylinder = 2, Head = 2, Nozzle = 2, Flange = 2;
};

extern NewEntryNumbers EntryNumbers;

// The cylinder and head forms' names for their counters.
extern int& CylinderNameCounter;
extern int& HeadNameCounter;
