#pragma once
// The shell data a nozzle shares with the shell it sits in: one table of the exchanged fields,
// read one way by the copy-in (shell records into the nozzle) and the other way by the
// write-back (nozzle into the shell records). A cylinder exchanges with its General and Cylinder
// records, a head with its Head record and the General record of its connected cylinder, a cone
// with one segment of its Head record's segment arrays.
#include <cstdint>
#include "datapackage.h"

// The records of one exchange. general may be missing (a head whose connected cylinder cannot be
// found): the pressure, temperature and diameter are then skipped both ways.
struct ShellRecords {
    ::General* general = nullptr;
    ::Cylinder* cylinder = nullptr;  // a cylinder shell
    ::Head* head = nullptr;          // a head shell (when cylinder is nullptr)
    bool cone = false;               // the head's cone column, for segment
    int segment = 0;                 // 0..3
};

// Nozzle.ShellForm of a head kind: 1 hemispherical, 2 cones (6 to 10), 3 every other kind.
int32_t ShellFormOfHeadKind(int32_t kind);

// The number of cone segments whose arrays a cone head has in use: Head.ConeSegmentCount within
// 0..4.
int UsableConeSegments(const ::Head& head);

// Copies the shell's column into the nozzle, with the in-only Nozzle.MaterialStandard and
// Nozzle.ShellForm (0 for a cylinder, 2 for a cone column, else by the head's kind); a
// hemispherical head gives twice its sphere radius as the diameter.
void CopyShellDataIn(::Nozzle& nozzle, const ShellRecords& shell);

// Writes the nozzle's fields of the shell's column back into the shell records; the material
// standard, the shell form and the head's kind are never written.
void WriteShellDataOut(const ::Nozzle& nozzle, const ShellRecords& shell);
