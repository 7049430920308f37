#pragma once
// The standard container flange tables of the installation, read only: the Access database
// dbmaterial.mdb of the data folder when the installation has one, otherwise one CSV file per
// table in the folder dbmaterial (header row, quoted texts, UTF-8, as mdb-export writes them).
// No query text is built: a table is read whole and its rows are filtered here.
#include <memory>
#include <string>
#include <vector>
#include "services.h"

namespace flangedata {

// A table as text (GBK): its column names and its rows, cells in column order.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

class FlangeDatabase {
public:
    virtual ~FlangeDatabase() = default;
    // Reads the named table; false, with a reason in error, when it cannot be read.
    virtual bool ReadTable(const std::string& name, Table& out, std::string& error) = 0;
};

// dbmaterial.mdb through libmdb.
class MdbFlangeDatabase : public FlangeDatabase {
public:
    explicit MdbFlangeDatabase(std::string file) : file_(std::move(file)) {}
    bool ReadTable(const std::string& name, Table& out, std::string& error) override;

private:
    std::string file_;
};

// <folder>/<table>.csv.
class CsvFlangeDatabase : public FlangeDatabase {
public:
    explicit CsvFlangeDatabase(std::string folder) : folder_(std::move(folder)) {}
    bool ReadTable(const std::string& name, Table& out, std::string& error) override;

private:
    std::string folder_;
};

// The tables of the installation's data folder: the .mdb when it exists, else the CSV folder.
std::unique_ptr<FlangeDatabase> InstalledFlangeDatabase(const formmodel::DataFolder& data);

// Splits CSV text (UTF-8; commas, double-quoted cells with doubled quotes, line ends LF or CRLF,
// line ends inside quotes kept) into rows of cells, converted to GBK.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

// The three standards of the standard flange dialog.
struct StandardFlangeTable {
    const char* text;       // "NB/T 47021-2012"
    const char* table;      // "JB_T_4701_2000Table1"
    const char* dnColumn;   // key columns
    const char* pnColumn;
    int foundCode;          // 1, 2, 3
};
extern const StandardFlangeTable StandardFlangeTables[3];

// The used values of one row: whole numbers by column position, and the bolt designation.
struct StandardFlangeRow {
    int outerDiameter = 0, boltCircle = 0, thickness = 0, neckHeight = 0, neckSmall = 0, neckLarge = 0, boltCount = 0;
    std::string boltDesignation;
};

// Looks the row of nominal diameter dn and nominal pressure pn up in the table of standard
// (0..2): a row matches when its DN cell read as a number equals dn as "%.15g" writes it, and
// its PN cell read as a number equals pn as "%.2f" writes it; the first match is taken. Returns
// the table's found code, 0 when no row matches, -1 when the table, a key column or a used cell
// cannot be read (error then names the table).
int LookupStandardFlange(FlangeDatabase& db, int standard, double pn, double dn, StandardFlangeRow& row,
                         std::string& error);

// The bolt size of a designation: its first run of digits ("M20" gives "20", "M8x1" gives "8");
// empty when it holds none.
std::string BoltSizeOf(const std::string& designation);

}  // namespace flangedata
