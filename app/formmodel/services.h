#pragma once
// What the input forms get from outside: the data folder of the installation, the material
// lookups of both material standards and the stiffening-ring sections. Message boxes go through
// corelib's platform layer (platform::ShowMessage).
#include <string>
#include <vector>

namespace formmodel {

// The installation's data folder; list and table files are named within it.
class DataFolder {
public:
    virtual ~DataFolder() = default;
    // "../data/" + name for the program, which runs with its BIN folder current.
    virtual std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    void SetFolder(const std::string& folder) { folder_ = folder; }
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_ = "../data";
};

// One answer of a material lookup: status 0 when found, else reason holds the text to show.
struct MaterialAnswer {
    int status = 1;
    float value = 0;                 // the queried property at the temperature, MPa
    float yieldStrength = 0;         // room-temperature yield strength of the row, MPa
    float tensileStrength = 0;       // room-temperature tensile strength of the row, MPa
    float elasticModulus = 0;        // at the temperature, MPa
    float expansionCoefficient = 0;  // mean linear expansion coefficient at the temperature
    std::string reason;              // GBK
};

class MaterialLookup {
public:
    virtual ~MaterialLookup() = default;
    // standard 0 GB/T 4732.2-2024, 1 GB/T 150.2-2024; kind a material query kind; row a stress row.
    virtual MaterialAnswer Query(int standard, int kind, int row, const std::string& name, float temperature,
                                 float thickness) = 0;
};

// The gasket list: the names of the gasket file's records in file order, and the m, y and modulus
// texts of a name (the first record bearing it).
struct GasketData {
    std::string m, y, modulus;
};

class GasketList {
public:
    virtual ~GasketList() = default;
    virtual std::vector<std::string> Names() = 0;
    virtual bool Find(const std::string& name, GasketData& out) = 0;
};

// Section properties of one ring-section size: H (mm), P, Q, A (cm²), I (cm⁴), E (cm).
struct SectionProperties {
    float h = 0, p = 0, q = 0, a = 0, i = 0, e = 0;
};

class RingSections {
public:
    virtual ~RingSections() = default;
    // The sizes of section type 0..7 in file order; nothing for another type.
    virtual std::vector<std::string> Sizes(int type) = 0;
    // The properties of a size; false when no record holds it.
    virtual bool Properties(const std::string& designation, SectionProperties& out) = 0;
    // The governing thickness (mm) of a size of a section type, for the ring material lookup.
    virtual float Thickness(const std::string& type, const std::string& size) = 0;
};

}  // namespace formmodel

namespace formmodel {

// The material lookups of the installation's tables (m61A for GB/T 4732.2, m61 for GB/T 150.2).
class StandardMaterialLookup : public MaterialLookup {
public:
    MaterialAnswer Query(int standard, int kind, int row, const std::string& name, float temperature,
                         float thickness) override;
};

}  // namespace formmodel
