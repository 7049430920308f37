/*
 * Looks up dimensions and bolting of standard container flanges in tables held as text. A database
 * object, backed by an Access file or by CSV files, fills a Table with GBK header and cells.
 * LookupStandardFlange then finds the key columns by name, compares the rows numerically and takes
 * the other values by fixed column position. Both readers empty the output first and return false
 * with a reason in error, so a failed read leaves no partial table.
 */
#include "flangedata.h"
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mdbtools.h>
#include "gbktext.h"
#include "installpath.h"
#include "numtext.h"

namespace flangedata {

// The index is the standard number and must stay in step with UsedColumns. The column names are
// compared byte for byte with the table header, so they must be in the same encoding.
const StandardFlangeTable StandardFlangeTables[3] = {
    {"NB/T 47021-2012", "JB_T_4701_2000Table1", "公称直径", "公称压力", 1},
    {"NB/T 47022-2012", "JB_T_4702_2000Table1", "公称直径", "公称压力", 2},
    {"NB/T 47023-2012", "JB_T_4703_2000Table1", "DN", "PN", 3},
};

// One pass over the bytes with a quote state. The flag any records that the current row has begun,
// which tells a blank line (dropped) from a row holding only an empty quoted cell (kept). For
// example, "a," gives two cells, the second empty.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, any = false;
    auto endCell = [&] {
        // Conversion waits for the complete cell, so a multi-byte character is never split.
        row.push_back(gbk::FromUtf8(cell));
        cell.clear();
    };
    auto endRow = [&] {
        endCell();
        rows.push_back(row);
        row.clear();
        any = false;
    };
    std::size_t i = 0;
    // Left in place, the mark would become part of the first column name and a search for that
    // name would fail.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;  // a byte-order mark
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            endCell();
            any = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any || !cell.empty()) endRow();
        } else {
            cell += c;
            any = true;
        }
    }
    // The last row may lack a line end.
    if (any || !cell.empty()) endRow();
    return rows;
}

bool CsvFlangeDatabase::ReadTable(const std::string& name, Table& out, std::string& error) {
    out = Table();
    std::string bytes;
    // The name is checked before it becomes part of a path, so a refused name opens no file.
    if (!installpath::IsPlainFileName(name) || !installpath::ReadFileBytes(folder_ + "/" + name + ".csv", bytes)) {
        error = "不能读取法兰数据表 " + name + "。";
        return false;
    }
    std::vector<std::vector<std::string>> rows = ParseCsv(bytes);
    if (rows.empty()) {
        error = "法兰数据表 " + name + " 没有表头。";
        return false;
    }
    out.header = rows.front();
    out.rows.assign(rows.begin() + 1, rows.end());
    return true;
}

bool MdbFlangeDatabase::ReadTable(const std::string& name, Table& out, std::string& error) {
    out = Table();
    // The error is set in advance for every failure path below and cleared only on success.
    error = "不能读取法兰数据库 " + file_ + " 中的数据表 " + name + "。";
    MdbHandle* mdb = mdb_open(installpath::Resolve(file_).c_str(), MDB_NOFLAGS);
    if (!mdb) return false;
    bool ok = false;
    if (mdb_read_catalog(mdb, MDB_TABLE)) {
        // The library takes a writable, zero-terminated name, hence the copy.
        std::vector<char> tableName(name.begin(), name.end());
        tableName.push_back('\0');
        if (MdbTableDef* table = mdb_read_table_by_name(mdb, tableName.data(), MDB_TABLE)) {
            if (mdb_read_columns(table) && mdb_rewind_table(table) == 0) {
                const unsigned cols = table->num_cols;
                // The bindings keep raw pointers into these buffers and into lengths, so neither
                // may be resized until the last row is fetched.
                std::vector<std::vector<char>> bound(cols, std::vector<char>(MDB_BIND_SIZE + 1, '\0'));
                std::vector<int> lengths(cols, 0);
                for (unsigned c = 0; c < cols; ++c) {
                    auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
                    out.header.push_back(gbk::FromUtf8(col->name));
                    mdb_bind_column(table, static_cast<int>(c) + 1, bound[c].data(), &lengths[c]);
                }
                // Bounded by the table's own row count.
                for (unsigned long n = 0; n <= table->num_rows && mdb_fetch_row(table); ++n) {
                    std::vector<std::string> row;
                    for (unsigned c = 0; c < cols; ++c) {
                        int len = lengths[c] < 0 ? 0 : std::min(lengths[c], MDB_BIND_SIZE);
                        row.push_back(gbk::FromUtf8(std::string(bound[c].data(), static_cast<std::size_t>(len))));
                    }
                    out.rows.push_back(row);
                }
                ok = true;
            }
            mdb_free_tabledef(table);
        }
    }
    mdb_close(mdb);
    if (ok) error.clear();
    return ok;
}

// The choice rests on the file's existence alone: an .mdb that is present but unreadable makes
// ReadTable fail and does not fall back to CSV.
std::unique_ptr<FlangeDatabase> InstalledFlangeDatabase(const formmodel::DataFolder& data) {
    std::string mdb = data.Path("dbmaterial.mdb");
    if (installpath::Exists(mdb)) return std::make_unique<MdbFlangeDatabase>(mdb);
    return std::make_unique<CsvFlangeDatabase>(data.Path("dbmaterial"));
}

namespace {

// A whole cell read as a number (blanks around it allowed); false when it holds none.
bool CellNumber(const std::string& cell, double& v) {
    const char* s = cell.c_str();
    char* end = nullptr;
    errno = 0;
    v = numtext::ParseC(s, &end);
    // No characters consumed means an empty or non-numeric cell. After the number only blanks may
    // follow, so "16 " passes and "16 mm" does not.
    if (end == s || errno == ERANGE || !std::isfinite(v)) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

bool CellInteger(const std::vector<std::string>& row, std::size_t position, int& v) {
    double d;
    // The limit keeps the cast within the range of int.
    if (position >= row.size() || !CellNumber(row[position], d) || !(std::fabs(d) < 1e9)) return false;
    v = static_cast<int>(d);
    return true;
}

int ColumnOf(const Table& t, const char* name) {
    for (std::size_t i = 0; i < t.header.size(); ++i)
        if (t.header[i] == name) return static_cast<int>(i);
    return -1;
}

// Zero-based cell positions in a row. They do not follow the header, so a column inserted in a
// table shifts every value after it.
struct Positions {
    int outer, circle, thickness, neckHeight, neckSmall, neckLarge, bolt, count;  // -1: not used
};
const Positions UsedColumns[3] = {
    {2, 3, 7, -1, -1, -1, 9, 10},
    {2, 3, 7, -1, 9, -1, 13, 14},
    {2, 3, 7, 9, 12, 13, 16, 17},
};

}  // namespace

// Fills row only on success; on 0 or -1 the caller's values stay as they were.
int LookupStandardFlange(FlangeDatabase& db, int standard, double pn, double dn, StandardFlangeRow& row,
                         std::string& error) {
    if (standard < 0 || standard > 2) return 0;
    const StandardFlangeTable& s = StandardFlangeTables[standard];
    Table t;
    if (!db.ReadTable(s.table, t, error)) return -1;
    int dnCol = ColumnOf(t, s.dnColumn), pnCol = ColumnOf(t, s.pnColumn);
    if (dnCol < 0 || pnCol < 0) {
        error = std::string("法兰数据表 ") + s.table + " 没有 " + (dnCol < 0 ? s.dnColumn : s.pnColumn) + " 列。";
        return -1;
    }
    // Both keys go through text and back so that they can be compared exactly with numbers parsed
    // from cells. A computed pressure of 0.6000000001 becomes "0.60" and then equals a cell "0.6".
    const double dnKey = numtext::ParseLeading(numtext::Format("%.15g", dn));
    const double pnKey = numtext::ParseLeading(numtext::Format("%.2f", pn));
    for (const std::vector<std::string>& r : t.rows) {
        double d, p;
        // Rows too short for the keys, or with non-numeric keys, are passed over, whereas a
        // matching row with bad data ends the search with -1.
        if (static_cast<std::size_t>(std::max(dnCol, pnCol)) >= r.size()) continue;
        if (!CellNumber(r[dnCol], d) || !CellNumber(r[pnCol], p) || d != dnKey || p != pnKey) continue;
        const Positions& u = UsedColumns[standard];
        StandardFlangeRow found;
        // Dimensions marked -1 are skipped and stay 0. The bolt cell is text, so only its presence
        // is checked, which the read of r[u.bolt] below relies on.
        bool ok = CellInteger(r, u.outer, found.outerDiameter) && CellInteger(r, u.circle, found.boltCircle) &&
                  CellInteger(r, u.thickness, found.thickness) && CellInteger(r, u.count, found.boltCount) &&
                  (u.neckHeight < 0 || CellInteger(r, u.neckHeight, found.neckHeight)) &&
                  (u.neckSmall < 0 || CellInteger(r, u.neckSmall, found.neckSmall)) &&
                  (u.neckLarge < 0 || CellInteger(r, u.neckLarge, found.neckLarge)) &&
                  static_cast<std::size_t>(u.bolt) < r.size();
        if (!ok) {
            error = std::string("法兰数据表 ") + s.table + " 中公称直径 " + r[dnCol] + "、公称压力 " + r[pnCol] +
                    " 的一行数据不全或不是整数。";
            return -1;
        }
        found.boltDesignation = r[u.bolt];
        row = found;
        return s.foundCode;
    }
    return 0;
}

std::string BoltSizeOf(const std::string& designation) {
    std::size_t b = designation.find_first_of("0123456789");
    if (b == std::string::npos) return std::string();
    // For "M8x1" b is 1 and e is 2, giving one character; for "M20" no non-digit follows, so the
    // rest of the text is taken.
    std::size_t e = designation.find_first_not_of("0123456789", b);
    return designation.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

}  // namespace flangedata
