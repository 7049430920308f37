/*
 * Reads the list files of the data folder and fills the lists and section fields of the forms from
 * them. ReadWhole gives empty text for a file it cannot read, so a missing name or size file ends
 * in a shorter or empty list instead of an error. Ring sections use two tables: optt.dat holds the
 * sizes of a type, and optype1.dat the properties of one designation, which
 * ShowRingSectionProperties converts for the edits. The texts read here are not kept, so a changed
 * file takes effect at the next call.
 */
#include "listhelpers.h"
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include "binding.h"
#include "gasketfile.h"
#include "gbktext.h"
#include "generalthickness.h"
#include "installpath.h"
#include "numtext.h"
#include "platform.h"

namespace {

constexpr std::size_t MaxNameBytes = 19;      // a listed name holds at most 19 bytes
constexpr int MaxUserNames = 160;             // user materials added to one list
constexpr std::size_t UserRecordSize = 580;   // one record of the user material library
// The name takes bytes 2 to 21 of a record and the two-byte kind follows at 22.
constexpr std::size_t UserNameOffset = 2;
constexpr std::size_t UserNameSize = 20;
constexpr std::size_t UserKindOffset = 22;
constexpr std::size_t MaxSizeLineBytes = 19;  // a section size designation

struct SizeGroup {
    // A group starts where the one before it ends, for example 26 + 13 = 39 and 39 + 115 = 154. A
    // line added to or taken out of optt.dat therefore shifts the start of the groups after it.
    int first, count;
};
// First line (0-based) and number of lines of each section type in optt.dat.
constexpr SizeGroup SizeGroups[8] = {{0, 26}, {26, 13}, {39, 115}, {154, 115}, {269, 71}, {340, 71}, {411, 41}, {452, 45}};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The whole file; empty when it cannot be read.
std::string ReadWhole(const std::string& path) {
    std::string bytes;
    installpath::ReadFileBytes(path, bytes);
    return bytes;
}

// The kind of material list a path names: 1 plate, 2 pipe, 3 forging, 4 bolt (the lists with user
// materials), 5 any other list.
int ListKind(const std::string& path) {
    // Lowered so that plateA.txt and PLATEA.TXT give the same kind. The name may stand anywhere in
    // the path.
    std::string p = Lower(path);
    if (p.find("platea.txt") != std::string::npos) return 1;
    if (p.find("tubea.txt") != std::string::npos) return 2;
    if (p.find("forgea.txt") != std::string::npos) return 3;
    if (p.find("bolta.txt") != std::string::npos) return 4;
    return 5;
}

// The length comes from gbk::PrefixOnBoundary instead of being maxBytes itself, because a GBK
// character can take two bytes.
std::string Cut(const std::string& s, std::size_t maxBytes) {
    return s.substr(0, gbk::PrefixOnBoundary(s.data(), s.size(), maxBytes));
}

}  // namespace

std::vector<std::string> ReadNameList(const std::string& path) {
    std::vector<std::string> names;
    std::string all = ReadWhole(path);
    std::size_t i = 0;
    while (i < all.size()) {
        while (i < all.size() && std::isspace(static_cast<unsigned char>(all[i]))) ++i;
        std::size_t start = i;
        while (i < all.size() && !std::isspace(static_cast<unsigned char>(all[i]))) ++i;
        if (i > start) names.push_back(Cut(all.substr(start, i - start), MaxNameBytes));
    }
    return names;
}

int FillMaterialComboBox(formmodel::Control& box, const std::string& path, const std::string& current,
                         const formmodel::DataFolder& data) {
    box.ClearItems();
    int kind = ListKind(path);
    int result = NotListed;
    std::vector<std::string> items;
    std::string previous;
    bool first = true;
    for (const std::string& name : ReadNameList(path)) {
        // Compares with the name just before, not with the whole list: A, A, B, A gives A, B, A.
        if (!first && name == previous) continue;
        first = false;
        previous = name;
        // The position counts listed items, so repeats left out do not shift it. Only names of the
        // list file are compared; a current name found only among the user materials gives
        // NotListed.
        if (result == NotListed && name == current) result = static_cast<int>(items.size());
        items.push_back(name);
    }
    int separator = -1;
    if (kind <= 4) {
        separator = static_cast<int>(items.size());
        items.push_back(MaterialListSeparator);
        std::string lib = ReadWhole(data.Path("matuA.db"));
        std::vector<std::string> users;
        // Takes whole records only: a library of 1200 bytes gives the records at 0 and 580, and
        // its last 40 bytes are ignored.
        for (std::size_t off = 0; off + UserRecordSize <= lib.size(); off += UserRecordSize) {
            if (static_cast<int>(users.size()) >= MaxUserNames) break;
            int16_t k;
            // Copied byte by byte because a record in the text buffer need not be aligned for an
            // int16_t.
            std::memcpy(&k, lib.data() + off + UserKindOffset, 2);
            // A user material belongs to the list by its kind, or that kind plus 10 or 20: a plate
            // list takes 1, 11 and 21.
            if (k != kind && k != kind + 10 && k != kind + 20) continue;
            std::string name = gbk::ReadField(lib.data() + off + UserNameOffset, UserNameSize);
            // User names are checked against all user names so far, unlike the list file's names.
            // Repeats do not count towards MaxUserNames.
            if (std::find(users.begin(), users.end(), name) != users.end()) continue;
            users.push_back(name);
            items.push_back(name + "#");
        }
    }
    box.SetItems(items);
    // Done after SetItems, since the separator has a position in the box only once the items are
    // in.
    box.SetItemEnabled(separator, false);  // the separator is no material to pick
    return result;
}

std::vector<std::string> RingSectionSizes(int type, const formmodel::DataFolder& data) {
    std::vector<std::string> sizes;
    // Keeps the index into SizeGroups within its eight entries.
    if (type < 0 || type > 7) return sizes;
    std::string all = ReadWhole(data.Path("optt.dat"));
    const SizeGroup g = SizeGroups[type];
    int line = 0;
    std::size_t i = 0;
    while (i < all.size() && line < g.first + g.count) {
        std::size_t end = all.find('\n', i);
        // The last line may come without a line end.
        if (end == std::string::npos) end = all.size();
        std::string text = all.substr(i, end - i);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (line >= g.first) sizes.push_back(Cut(text, MaxSizeLineBytes));
        ++line;
        i = end + 1;
    }
    return sizes;
}

void FillRingSectionCombo(int type, formmodel::Control& box, const formmodel::DataFolder& data) {
    box.ClearItems();
    box.SetItems(RingSectionSizes(type, data));
}

// Scans the table seven words at a time: designation, H, p, q, a, i, e. That order differs from
// the parameters, where q comes after i. When nothing matches, the outputs are 0 but H keeps its
// earlier value.
bool stiff::stiff1(int, const std::string& designation, float& p, float& a, float& i, float& q, float& e) {
    p = a = i = q = e = 0;
    std::istringstream words(ReadWhole(data_.Path("optype1.dat")));
    std::string word[7];
    // Every record takes seven words; the bound is the file itself, read once.
    while (true) {
        int n = 0;
        while (n < 7 && (words >> word[n])) ++n;
        // An incomplete record at the end counts as the end of the table.
        if (n < 7) return false;
        if (word[0] != designation) continue;
        H = static_cast<float>(numtext::ParseLeading(word[1]));
        p = static_cast<float>(numtext::ParseLeading(word[2]));
        q = static_cast<float>(numtext::ParseLeading(word[3]));
        a = static_cast<float>(numtext::ParseLeading(word[4]));
        i = static_cast<float>(numtext::ParseLeading(word[5]));
        e = static_cast<float>(numtext::ParseLeading(word[6]));
        return true;
    }
}

bool InstalledRingSections::Properties(const std::string& designation, formmodel::SectionProperties& out) {
    stiff s(data_);
    formmodel::SectionProperties r;
    if (!s.stiff1(0, designation, r.p, r.a, r.i, r.q, r.e)) return false;
    r.h = s.H;
    // Written only after a successful lookup, so the caller's values survive a failure.
    out = r;
    return true;
}

float InstalledRingSections::Thickness(const std::string& type, const std::string& size) {
    GeneralThickness thickness;
    return thickness.GetRingThickness(type.c_str(), size.c_str());
}

std::vector<std::string> InstalledGaskets::Names() {
    std::vector<std::string> names;
    for (const gasketfile::GasketEntry& e : gasketfile::ReadGasketFile(data_.Path("GasketA.txt"))) names.push_back(e.name);
    return names;
}

bool InstalledGaskets::Find(const std::string& name, formmodel::GasketData& out) {
    std::vector<gasketfile::GasketEntry> list = gasketfile::ReadGasketFile(data_.Path("GasketA.txt"));
    const gasketfile::GasketEntry* e = gasketfile::FindGasketEntry(list, name);
    if (!e) return false;
    out = {e->m, e->y, e->modulus};
    return true;
}

std::vector<BoltSize> ReadBoltSizes(const std::string& path) {
    std::vector<BoltSize> out;
    std::istringstream words(ReadWhole(path));
    BoltSize b;
    while (words >> b.size && words >> b.rootDiameter) out.push_back(b);
    return out;
}

namespace {
// The order matters: the position of a name here is the picture number SectionPictureOf returns.
const char* const SectionTypeNames[] = {"扁钢", "T形钢", "等边角钢", "反置等边角钢", "不等边角钢", "反置不等边角钢", "槽钢", "工字钢"};
}

int SectionPictureOf(const std::string& type) {
    for (int k = 0; k < 8; ++k)
        if (type == SectionTypeNames[k]) return k;
    return 2;
}

void ShowRingSectionProperties(formmodel::Form& form, formmodel::RingSections* rings, const char* sizeBox,
                               const char* area, const char* inertia, const char* c, const char* d) {
    std::string designation = form[sizeBox].Text();
    // Emptied before the checks, so the early returns below leave no values of an earlier size.
    for (const char* e : {area, inertia, c, d}) form[e].SetText("");
    if (designation.empty() || designation == " " || !rings) return;
    formmodel::SectionProperties s;
    if (!rings->Properties(designation, s)) {
        platform::ShowMessage("警告", "型钢规格“" + designation + "”在截面特性表中没有找到，请输入截面数据。",
                              platform::Icon::Warning, platform::Buttons::Ok);
        return;
    }
    // For example a = 10, i = 0.5, e = 2.5 and h = 100 show area 1000, inertia 5000, C 25 and D
    // 100 - 25 = 75.
    float a = 100 * s.a, i = 10000 * s.i, cc = 10 * s.e, dd = s.h - cc;
    form[area].SetText(formmodel::ShowNumber(a));
    form[inertia].SetText(formmodel::ShowNumber(i));
    form[c].SetText(formmodel::ShowNumber(cc));
    form[d].SetText(formmodel::ShowNumber(dd));
}
