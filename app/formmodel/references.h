#pragma once
// References from one record to another as the forms store them: a list's text beside the slot
// holder that the pick set. Between loading a page and storing it, another form may have renamed,
// added or deleted records; what is stored must still name the record the user chose.
#include <cstdint>
#include <string>
#include <vector>
#include "datapackage.h"
#include "formmodel.h"

namespace formmodel {

enum class ReferenceKind { Cylinder, Flange };

// A reference by value (the record fields are packed).
struct StoredReference {
    std::string name;
    int32_t index = -1;
};

// The reference that storing a list's text and its holder writes, given the reference the record
// holds now (before). An empty text is no reference: emptyIndex. A text naming a used record of
// the kind keeps the holder when the holder names that record, else takes the first slot bearing
// the text (a delete may have shifted the records since the pick). A text naming no used record
// (a name changed in another form since the page was loaded, or a typed text) leaves the record's
// reference as it is when that still names a used record; otherwise it is stored with index -1.
StoredReference ReferenceToStore(const DataPackage& package, ReferenceKind kind, const std::string& text,
                                 int32_t holder, const StoredReference& before, int32_t emptyIndex);

// Stores a list's reference into a record's packed name field, the record holding before until
// now; returns the index to write beside the name.
int32_t StoreListReference(const DataPackage& package, ReferenceKind kind, const std::string& text, int32_t holder,
                           const StoredReference& before, int32_t emptyIndex, char (&name)[RecordTextSize]);

// The shell name a nozzle stores for a list's text, by name alone (location 1 a cylinder, 2 a
// head): the text, unless it names no shell of that location while the name stored before does
// (an empty text is stored: the shell was cleared).
std::string ShellNameToStore(const DataPackage& package, int32_t location, const std::string& text,
                             const std::string& before);

// The names of the used cylinders (flanges) whose property is property, in slot order, but for
// the name except (empty: none left out).
std::vector<std::string> CylinderNamesOfProperty(const DataPackage& package, int32_t property,
                                                 const std::string& except = std::string());
std::vector<std::string> FlangeNamesOfProperty(const DataPackage& package, int32_t property);

// A list of other records shown again: it offers the names as they are now and keeps its text.
void OfferNames(Control& box, const std::vector<std::string>& names);

// The reference a record's packed fields hold.
StoredReference ReferenceOf(const char (&name)[RecordTextSize], int32_t index);

}  // namespace formmodel
