#pragma once
// The list helpers of the input forms: material and ring-section lists filled from the list files
// of the data folder, and the section properties of a ring section.
#include <string>
#include <vector>
#include "formmodel.h"
#include "services.h"

// The item between the standard and the user materials of a list; it cannot be picked.
inline constexpr const char* MaterialListSeparator = "***************";

// Sentinel position of FillMaterialComboBox for a current name that is not listed.
constexpr int NotListed = 1000;

// Fills box from the list file at path (names separated by blanks or line ends, a name repeated
// right after itself listed once); the lists of GB/T 4732.2 (plateA, tubeA, forgeA, boltA) go on
// with the separator "***************" and the user materials of their type, marked "#".
// Returns the position of current in the box, NotListed when it is not listed.
int FillMaterialComboBox(formmodel::Control& box, const std::string& path, const std::string& current,
                         const formmodel::DataFolder& data = formmodel::DataFolder());

// The names of a list file in file order (no separator, no user materials).
std::vector<std::string> ReadNameList(const std::string& path);

// Section sizes of ring-section type 0..7 from optt.dat; empty for another type or a missing file.
std::vector<std::string> RingSectionSizes(int type, const formmodel::DataFolder& data = formmodel::DataFolder());

// Fills box with the sizes of section type 0..7; another type leaves it empty.
void FillRingSectionCombo(int type, formmodel::Control& box,
                          const formmodel::DataFolder& data = formmodel::DataFolder());

// The section property table optype1.dat.
class stiff {
public:
    explicit stiff(const formmodel::DataFolder& data = formmodel::DataFolder()) : data_(data) {}
    float H = 0;  // section height of the last lookup
    // Looks up the designation's record; the outputs receive P, A, I, Q, E in this order and H the
    // object. Returns false, leaving the outputs 0, when no record matches or the file is missing.
    bool stiff1(int notUsed, const std::string& designation, float& p, float& a, float& i, float& q, float& e);

private:
    formmodel::DataFolder data_;
};


// The ring sections of the installation: optt.dat, optype1.dat and the thickness rule of the
// section designations.
class InstalledRingSections : public formmodel::RingSections {
public:
    explicit InstalledRingSections(const formmodel::DataFolder& data = formmodel::DataFolder()) : data_(data) {}
    std::vector<std::string> Sizes(int type) override { return RingSectionSizes(type, data_); }
    bool Properties(const std::string& designation, formmodel::SectionProperties& out) override;
    float Thickness(const std::string& type, const std::string& size) override;

private:
    formmodel::DataFolder data_;
};

// The gasket list of the installation (GasketA.txt through corelib's reader).
class InstalledGaskets : public formmodel::GasketList {
public:
    explicit InstalledGaskets(const formmodel::DataFolder& data = formmodel::DataFolder()) : data_(data) {}
    std::vector<std::string> Names() override;
    bool Find(const std::string& name, formmodel::GasketData& out) override;

private:
    formmodel::DataFolder data_;
};

// The records of the bolt list rdboltA.txt: a size designation and its root diameter, as texts,
// whole records only, in file order.
struct BoltSize {
    std::string size, rootDiameter;
};
std::vector<BoltSize> ReadBoltSizes(const std::string& path);

// The picture of a ring-section type name in the image list: its position among the eight type
// names, 2 for any other text.
int SectionPictureOf(const std::string& type);

// The section properties of the size shown in sizeBox, into the area, inertia, C and D edits
// (mm², mm⁴, mm): A·100, I·10⁴, E·10 and H − C. A size that no record holds empties the four with
// a warning; no size (empty or a blank) empties them.
void ShowRingSectionProperties(formmodel::Form& form, formmodel::RingSections* rings, const char* sizeBox,
                               const char* area, const char* inertia, const char* c, const char* d);
