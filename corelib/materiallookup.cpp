#include "materiallookup.h"
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include "gbktext.h"
#include "installpath.h"
#include "materialtables.h"
#include "numtext.h"
#include "platform.h"
#include "filecache.h"
#include "filehelpers.h"

namespace {

using materialtables::InterpolateMaterialCurve;

// The files and messages of one material standard.
struct StandardFiles {
    materialtables::StandardTableFiles files;
    const char* namesMissing;
    const char* rowsMissing;
    const char* rowsMissingCaption;
    platform::Icon rowsMissingIcon;
};

const StandardFiles kGb4732 = {materialtables::kGb4732Files,
                               "未找到matnA.db文件，打开文件matnA.db失败！",
                               "未找到m61A.db文件，打开文件m61A.db失败！",
                               "出错信息",
                               platform::Icon::Warning};

const StandardFiles kGb150 = {materialtables::kGb150Files,
                              "未找到matn.db文件，打开文件matn.db失败！",
                              "未找到m61.db文件，打开文件m61.db失败！",
                              "",
                              platform::Icon::None};

const char* KindText(int kind) {
    switch (kind) {
        case 1: return "板材许用应力";
        case 2: return "管材许用应力 ";
        case 3: return "锻件许用应力";
        case 4: return "螺栓许用应力";
        case 11: return "板材温度下屈服强度";
        case 12: return "管材温度下屈服强度";
        case 13: return "锻件温度下屈服强度";
        case 14: return "螺栓温度下屈服强度";
        case 21: return "板材持久强度极限";
        case 22: return "管材持久强度极限";
        case 23: return "锻件持久强度极限";
        case 24: return "螺栓持久强度极限";
        default: return "";
    }
}

const char* RowText(int row) { return row == 0 ? "高应力" : row == 1 ? "低应力" : ""; }

// A table's name within the data folder, as a damage report names it.
const char* DataName(const char* file) { return file + std::strlen("data/"); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string DropLast(const std::string& text, size_t n) { return text.size() > n ? text.substr(0, text.size() - n) : std::string(); }

}  // namespace

std::string MaterialNotFoundReason(int kind, const std::string& name, float temperature, float size) {
    return numtext::Printf("没找到数据原因:没有找到材料名称\n 材料类型 %d ,%-18s\n , 材料名称 %-20s\n,  所求温度  (℃) %4.1f\n, 所求尺寸  (mm) %4.1f\n",
                           kind, KindText(kind), name.c_str(), temperature, size);
}

namespace {

std::string LookupName(int kind, const std::string& passed) {
    std::string name = passed;
    if (kind == 2 || kind == 12) name = materialtables::StripTubeStandardSuffix(passed);
    if (Contains(passed, "正火") || Contains(passed, "热轧")) name = DropLast(passed, 6);
    if (Contains(passed, "#")) name = DropLast(passed, 1);
    return name;
}

// Density of a category 1 or 2 grade.
float SteelDensity(const std::string& upperName) {
    struct Group {
        float density;
        const char* names[8];
    };
    static const Group groups[] = {
        {7890, {"06NI7DR", "06NI9DR"}},
        {7700, {"S21953"}},
        {7750, {"S11306", "S11348", "S11972"}},
        {7800, {"S22153", "S22253", "S22053", "S22294", "S23043", "S25554", "S25073", "S51740"}},
        {7840, {"S35656"}},
        {7900, {"S31668", "S30403", "S30409", "S30450", "S30859"}},
        {7930, {"S30408", "S30458", "S30453", "S30478"}},
        {7980, {"S30908", "S31008", "S31703"}},
        {8000, {"S31252", "S31608", "S31603", "S31609", "S31658", "S31708", "S39042"}},
        {8030, {"S32168", "S32169", "S34778", "S34779"}},
        {8040, {"S31653"}},
    };
    for (const Group& g : groups)
        for (const char* n : g.names)
            if (n && upperName == n) return g.density;
    return 7850;
}

// Density by category; a category outside 1 to 7 has none (0).
float Density(int category, const std::string& upperName) {
    switch (category) {
        case 1:
        case 2: return SteelDensity(upperName);
        case 3: return 4510;
        case 4: return 2700;
        case 5: return 8940;
        case 6: return 8900;
        case 7: return 6590;
        default: return 0;
    }
}

// A file of fixed-size records, read whole through the file cache (once per module-entry call).
class RecordFile {
public:
    explicit RecordFile(const std::string& path) : file_(filecache::Read(path)) {}
    explicit RecordFile(filecache::FileBytes file) : file_(std::move(file)) {}
    bool IsOpen() const { return file_.Opened(); }
    bool Complete() const { return file_.State == filecache::FileState::Read; }
    long Bytes() const { return static_cast<long>(file_.Text().size()); }
    // the record of size bytes at offset; false past the end
    bool ReadAt(long offset, void* record, size_t size) const {
        const long bytes = Bytes();
        if (offset < 0 || offset > bytes || static_cast<size_t>(bytes - offset) < size) return false;
        std::memcpy(record, file_.Text().data() + offset, size);
        return true;
    }
    template <typename T>
    bool Read(long index, T* record) const {
        if (index < 0 || index > Bytes() / static_cast<long>(sizeof(T))) return false;
        return ReadAt(index * static_cast<long>(sizeof(T)), record, sizeof(T));
    }

private:
    filecache::FileBytes file_;
};

// The row table of one lookup: rows 1 .. n-1 with n from the header, never past the file's end.
class RowTable {
public:
    RowTable(const std::string& path) : file_(path) {
        MaterialTableRecord header;
        if (!file_.Read(0, &header)) return;
        int16_t n;
        std::memcpy(&n, &header, sizeof n);
        long held = file_.Bytes() / static_cast<long>(sizeof(MaterialTableRecord));
        n_ = n < held ? n : held;
    }
    bool IsOpen() const { return file_.IsOpen(); }
    bool Complete() const { return file_.Complete(); }
    long End() const { return n_; }
    bool Row(long i, MaterialTableRecord* r) { return i >= 1 && i < n_ && file_.Read(i, r); }
    bool SameKey(long i, int32_t key) {
        MaterialTableRecord r;
        return Row(i, &r) && r.Key == key;
    }
    // the index of a row with the key, or 0
    long Find(int32_t key) {
        long lo = 1, hi = n_ - 1;
        for (int step = 0; step < 10000 && lo <= hi; ++step) {
            long mid = lo + (hi - lo) / 2;
            MaterialTableRecord r;
            if (!Row(mid, &r)) return 0;
            if (r.Key == key) return mid;
            if (r.Key < key) lo = mid + 1;
            else hi = mid - 1;
        }
        return 0;
    }

private:
    RecordFile file_;
    long n_ = 0;
};

// The name table as the lookups search it: the upper-cased names of the header's count + 2
// records after the header (fewer when the file ends), each with the number of its first record.
struct NameIndex {
    bool opened = false;
    bool complete = false;
    std::unordered_map<std::string, int> numbers;
};

NameIndex ParseNames(const filecache::FileBytes& file) {
    NameIndex index;
    index.opened = file.Opened();
    index.complete = file.State == filecache::FileState::Read;
    const RecordFile names(file);
    MaterialNameRecord header;
    if (!names.Read(0, &header)) return index;
    int64_t limit = int64_t(header.Number) + 2;
    for (int64_t i = 1; i <= limit; ++i) {
        MaterialNameRecord r;
        if (!names.Read(static_cast<long>(i), &r)) break;
        size_t len = 0;
        while (len < sizeof r.Name && r.Name[len] != ' ' && r.Name[len] != '\0') ++len;
        index.numbers.emplace(materialtables::UpperName(std::string(r.Name, len)), r.Number);  // the first wins
    }
    return index;
}

struct Damage {
    std::string file;
    long record;
};

class Lookup {
public:
    Lookup(const StandardFiles& files, int kind, int row, const char* name, float temperature, float size,
           MaterialLookupResult* out)
        : s_(files), kind_(kind), row_(row), passed_(name ? name : ""), tempPassed_(temperature),
          sizePassed_(size), t_(temperature), size_(size), out_(out) {}

    int16_t Run() {
        out_->ExpansionCoefficient = 0;
        out_->ElasticModulus = 0;
        out_->Source = StandardTables;
        gbk::SetField(out_->Reason, "   ");
        if (kind_ >= 11 && kind_ <= 14 && t_ < 20) t_ = 20;
        name_ = LookupName(kind_, passed_);
        upper_ = materialtables::UpperName(name_);
        root_ = filecache::Installation();

        int status;
        try {
            if (!FindNumber()) return MaterialNotFound;  // no name table: message shown
            status = MaterialNotFound;
            int32_t key;
            if (haveNumber_ && materialtables::MakeKey(kind_, row_, number_, &key)) {
                RowTable rows(root_ + "/" + s_.files.rows);
                if (!rows.Complete()) incomplete_ = true;
                if (!rows.IsOpen()) {
                    shownMessage_ = true;
                    platform::ShowMessage(s_.rowsMissingCaption, s_.rowsMissing, s_.rowsMissingIcon, platform::Buttons::Ok);
                    return MaterialNotFound;
                }
                long found = rows.Find(key);
                if (found > 0) status = FromRows(rows, key, found);
            }
            if (status == MaterialNotFound) status = FromUserLibrary();
        } catch (const Damage& d) {
            status = MaterialTableDamaged;
            damage_ = d;
        }
        if (status != MaterialFound) Fail(status);
        if (!(out_->ExpansionCoefficient >= 1e-10f && out_->ExpansionCoefficient <= 0.1f)) out_->ExpansionCoefficient = 0;
        if (!(out_->ElasticModulus >= 10)) out_->ElasticModulus = 0;
        return static_cast<int16_t>(status);
    }

private:
    // Name table: the material number of the grade. False when the table cannot be opened.
    bool FindNumber() {
        const auto names = filecache::Parsed<NameIndex>(root_ + "/" + s_.files.names, "material names", ParseNames);
        if (!names->complete) incomplete_ = true;
        if (!names->opened) {
            shownMessage_ = true;
            platform::ShowMessage("出错信息", s_.namesMissing, platform::Icon::Warning, platform::Buttons::Ok);
            return false;
        }
        auto hit = names->numbers.find(upper_);
        if (hit != names->numbers.end()) {
            haveNumber_ = true;
            number_ = hit->second;
        }
        return true;
    }

    bool TubeRule(const char* standard) const {
        return (kind_ == 2 || kind_ == 12) && Contains(passed_, standard) && Contains(passed_, "S3");
    }

    // The upper thickness of a row as the tube rules let it count.
    float RowMax(const MaterialTableRecord& r) const {
        if (s_.files.gb150 && TubeRule("(GB24593)")) return 8.0f;
        if (TubeRule("(GB14976)")) return 30.0f;
        return r.MaxSize;
    }

    MaterialTableRecord Row(RowTable& rows, long i) {
        MaterialTableRecord r;
        if (!rows.Row(i, &r)) throw Damage{DataName(s_.files.rows), i};
        return r;
    }

    // The row of the grade holding the thickness. Bands include their upper bound (">3~16",
    // ">16~36"): a thickness on a boundary belongs to the band that ends there, the grade's first
    // row also holds its lower bound. Of overlapping bands (the tube rules) the last one holding it
    // is taken; a thickness between two bands takes the band above. Outside every band: status 2
    // on the grade's first row (thinner, or not a number) or its last row (thicker).
    long SelectThicknessRow(RowTable& rows, int32_t key, long found, int* status) {
        long first = found;
        for (long steps = 0; steps <= rows.End() && rows.SameKey(first - 1, key); ++steps) --first;
        long holding = 0, above = 0, last = first;
        for (long i = first, steps = 0; steps <= rows.End(); ++i, ++steps) {
            if (i > first && !rows.SameKey(i, key)) break;
            const MaterialTableRecord r = Row(rows, i);
            last = i;
            const bool fromBelow = size_ > r.MinSize || (i == first && size_ == r.MinSize);
            if (fromBelow && size_ <= RowMax(r)) holding = i;
            if (above == 0 && size_ <= RowMax(r)) above = i;
        }
        if (holding > 0) return holding;
        if (!(size_ >= Row(rows, first).MinSize)) {
            *status = MaterialSizeOutOfRange;
            return first;
        }
        if (above > 0) return above;
        *status = MaterialSizeOutOfRange;
        return last;
    }

    int FromRows(RowTable& rows, int32_t key, long found) {
        // size 0: the lower bound of the grade's first row
        if (size_ == 0) {
            long i = found;
            for (int step = 0; step < 9 && rows.SameKey(i - 1, key); ++step) --i;
            size_ = Row(rows, i).MinSize;
        }
        // the row of the thickness, chosen over all rows of the grade so that it does not depend
        // on which of them the search landed on
        int status = MaterialFound;
        long cur = SelectThicknessRow(rows, key, found, &status);
        MaterialTableRecord r = Row(rows, cur);
        if (status == MaterialFound) {
            // GB/T 4732.2 tests the upper bound only; a temperature that is not finite fails both
            bool inRange = std::isfinite(t_) && (s_.files.gb150 ? (t_ >= r.MinTemperature && t_ <= r.MaxTemperature)
                                                          : (t_ <= r.MaxTemperature));
            if (!inRange) status = MaterialTemperatureOutOfRange;
        }
        // row data
        gbk::SetField(out_->DeliveryState, gbk::GetField(r.DeliveryState));
        gbk::SetField(out_->ProductStandard, gbk::GetField(r.ProductStandard));
        out_->TensileStrength = r.TensileStrength;
        out_->YieldStrength = r.YieldStrength;
        out_->MinTemperature = r.MinTemperature;
        out_->MaxTemperature = r.MaxTemperature;
        out_->RowMinSize = r.MinSize;
        out_->RowMaxSize = RowMax(r);
        out_->Category = static_cast<int16_t>(static_cast<uint16_t>(r.Category));
        out_->Density = Density(out_->Category, upper_);
        // thickness range of the grade, at most 10 rows
        long first = cur;
        for (int step = 0; step < 9 && rows.SameKey(first - 1, key); ++step) --first;
        long last = first;
        for (int step = 0; step < 9 && rows.SameKey(last + 1, key); ++step) ++last;
        out_->MinSize = Row(rows, first).MinSize;
        out_->MaxSize = RowMax(Row(rows, last));
        if (kind_ >= 10 && kind_ <= 19) {
            out_->YieldMinSize = out_->MinSize;
            out_->YieldMaxSize = out_->MaxSize;
        }
        if (status != MaterialFound) return status;

        // the value at the temperature
        int gridPoints = 0;
        const float* grid = materialtables::GridTemperatures(r.GridCode, kind_, s_.files.gb150, &gridPoints);
        if (r.ValueCount < 1 || r.ValueCount > materialtables::kMaxTableValues || r.ValueCount > gridPoints)
            throw Damage{DataName(s_.files.rows), cur};
        if (kind_ < 10 && t_ < 20) out_->Value = r.Values[0];
        else out_->Value = InterpolateMaterialCurve(r.ValueCount, grid, r.Values, t_);

        // elastic modulus and expansion coefficient from the curve files
        int c = r.ModulusCurve < 1 ? 1 : r.ModulusCurve;
        if (c < 40) out_->ElasticModulus = FromCurve(s_.files.modulus, c, t_) * 1000.0f;
        c = r.ExpansionCurve < 1 ? 1 : r.ExpansionCurve;
        if (c < 30) {
            if (number_ == 413 || number_ == 414) {
                out_->ExpansionCoefficient = (t_ >= 21 && t_ <= 288) ? 17.1e-6f : 0.0f;
            } else if ((c == 23 || c == 24) && t_ > 426) {
                out_->ExpansionCoefficient = 0;
            } else {
                out_->ExpansionCoefficient = FromCurve(s_.files.expansion, ExpansionCurveNumber(c), t_) * 1e-6f;
            }
        }
        return MaterialFound;
    }

    int ExpansionCurveNumber(int c) const {
        if (haveNumber_ && number_ >= 250 && number_ <= 277 && t_ > 425) return c + 11;
        return c == 25 ? 34 : c;
    }

    // Curve c of a curve file at temperature t (raised to the curve's first temperature); 0 when
    // the file or the curve cannot be read and above the curve's last point.
    float FromCurve(const char* file, int c, float t) {
        RecordFile curves(root_ + "/" + file);
        if (!curves.Complete()) incomplete_ = true;
        PropertyCurveRecord r;
        if (!curves.IsOpen() || !curves.Read(c - 1, &r)) return 0;
        if (!(r.Count >= 1 && r.Count <= materialtables::kMaxCurvePoints)) throw Damage{DataName(file), c};
        int k = static_cast<int>(r.Count);
        if (t < r.Temperatures[0]) t = r.Temperatures[0];
        return InterpolateMaterialCurve(k, r.Temperatures, r.Values, t);
    }

    // The record's own table of count points.
    float OwnTable(int count, const float* ts, const float* vs, long record) {
        if (count < 1 || count > materialtables::kMaxCurvePoints) throw Damage{DataName(s_.files.user), record};
        return InterpolateMaterialCurve(count, ts, vs, t_);
    }

    int FromUserLibrary() {
        RecordFile lib(root_ + "/" + s_.files.user);
        if (!lib.Complete()) incomplete_ = true;
        if (!lib.IsOpen()) return MaterialNotFound;
        long records = lib.Bytes() / static_cast<long>(sizeof(UserMaterialRecord));
        for (long i = 0; i < records; ++i) {
            UserMaterialRecord u;
            if (!lib.Read(i, &u)) break;
            if (u.Kind != kind_ || materialtables::UpperName(gbk::GetField(u.Name)) != upper_) continue;
            if (!(size_ == 0 || (size_ >= u.MinSize && size_ <= u.MaxSize))) {
                NoteMismatch(numtext::Printf("没找到数据原因:用户库材料尺寸超限\n材料类型%d,%-18s\n,材料名称%-20s\n,所求尺寸(mm)%4.1f\n,尺寸下限(mm)%4.1f\n,尺寸上限(mm)%4.1f\n",
                                             kind_, KindText(kind_), passed_.c_str(), sizePassed_, u.MinSize, u.MaxSize));
                continue;
            }
            if (!(t_ >= u.MinTemperature && t_ <= u.MaxTemperature)) {
                NoteMismatch(numtext::Printf("没找到数据原因:用户库材料温度超限\n材料类型%d,%-18s\n,材料名称%-20s\n,所求温度(℃)%4.1f\n,温度下限(℃)%4.1f\n,温度上限(℃)%4.1f\n",
                                             kind_, KindText(kind_), passed_.c_str(), tempPassed_, u.MinTemperature, u.MaxTemperature));
                continue;
            }
            if (u.Category == 2 && u.StressRow != row_) {
                NoteMismatch(numtext::Printf("没找到数据原因:用户库材料应力类别错\n材料名称%-20s,\n用户库材料应力类别%-10s,\n所求应力类别%-10s\n",
                                             passed_.c_str(), RowText(u.StressRow), RowText(row_)));
                continue;
            }
            out_->Source = UserLibrary;
            gbk::SetField(out_->DeliveryState, gbk::GetField(u.DeliveryState));
            gbk::SetField(out_->ProductStandard, gbk::GetField(u.ProductStandard));
            out_->TensileStrength = u.TensileStrength;
            out_->YieldStrength = u.YieldStrength;
            out_->MinTemperature = u.MinTemperature;
            out_->MaxTemperature = u.MaxTemperature;
            out_->RowMinSize = out_->MinSize = u.MinSize;
            out_->RowMaxSize = out_->MaxSize = u.MaxSize;
            out_->Category = u.Category;
            out_->Density = u.Density;
            out_->Value = OwnTable(u.ValueCount, u.ValueTemperatures, u.Values, i + 1);
            if (u.ModulusCurve >= 39) {
                out_->ElasticModulus = OwnTable(u.ModulusCount, u.ModulusTemperatures, u.Moduli, i + 1);
            } else {
                out_->ElasticModulus = FromCurve(s_.files.modulus, u.ModulusCurve < 1 ? 1 : u.ModulusCurve, t_) * 1000.0f;
            }
            if (u.ExpansionCurve >= 39) {
                out_->ExpansionCoefficient = OwnTable(u.ExpansionCount, u.ExpansionTemperatures, u.Expansions, i + 1);
            } else {
                int c = u.ExpansionCurve < 1 ? 1 : u.ExpansionCurve;
                out_->ExpansionCoefficient = FromCurve(s_.files.expansion, ExpansionCurveNumber(c), t_) * 1e-6f;
            }
            return MaterialFound;
        }
        return MaterialNotFound;
    }

    // The first reason a user record of the grade and kind was passed over.
    void NoteMismatch(const std::string& text) {
        if (mismatch_.empty()) mismatch_ = text;
    }

    void Fail(int status) {
        out_->TensileStrength = 0;
        out_->YieldStrength = 0;
        out_->ExpansionCoefficient = 0;
        out_->ElasticModulus = 0;
        out_->Value = 0;
        out_->Category = 0;
        out_->Density = 0;
        gbk::SetField(out_->ProductStandard, "   ");
        std::string reason;
        switch (status) {
            case MaterialNotFound:
                reason = !mismatch_.empty()
                             ? mismatch_
                             : MaterialNotFoundReason(kind_, upper_, tempPassed_, sizePassed_);
                break;
            case MaterialSizeOutOfRange:
                reason = numtext::Printf("没找到数据原因:尺寸超限\n材料类型%d,%-18s\n,材料名称%-20s\n,所求尺寸(mm)%4.1f\n,材料尺寸下限(mm)%4.1f\n,材料尺寸上限(mm)%4.1f\n",
                                         kind_, KindText(kind_), passed_.c_str(), sizePassed_, out_->MinSize, out_->MaxSize);
                break;
            case MaterialTemperatureOutOfRange:
                reason = numtext::Printf("没找到数据原因:温度超限\n材料类型%d,%-18s\n,材料名称%-20s\n,所求温度(℃)%4.1f\n,材料温度下限(℃)%4.1f\n,材料温度上限(℃)%4.1f\n",
                                         kind_, KindText(kind_), passed_.c_str(), tempPassed_, out_->MinTemperature, out_->MaxTemperature);
                break;
            default:
                reason = numtext::Printf("没找到数据原因:材料数据文件损坏\n文件%s,记录%ld\n,材料名称%-20s\n", damage_.file.c_str(),
                                         damage_.record, passed_.c_str());
                break;
        }
        gbk::SetField(out_->Reason, reason);
    }

public:
    // May the answer be given again to the same question within this module-entry call? Not when
    // a message was shown (it would not be shown again) or a file could not be read (it is tried
    // again by the next lookup).
    bool Repeatable() const { return !shownMessage_ && !incomplete_; }

private:
    bool shownMessage_ = false;
    bool incomplete_ = false;
    const StandardFiles& s_;
    const int kind_;
    const int row_;
    const std::string passed_;  // the name as passed
    const float tempPassed_;
    const float sizePassed_;
    float t_;     // the temperature of the lookup
    float size_;  // the thickness of the lookup
    MaterialLookupResult* out_;
    std::string name_, upper_, root_;
    bool haveNumber_ = false;
    int number_ = -1;
    std::string mismatch_;
    Damage damage_;
};

int16_t RunOnce(const StandardFiles& files, int16_t kind, int16_t row, const char* name, float temperature, float size,
                MaterialLookupResult* out, bool* repeatable) {
    *repeatable = false;
    try {
        Lookup lookup(files, kind, row, name, temperature, size, out);
        const int16_t status = lookup.Run();
        *repeatable = lookup.Repeatable();
        return status;
    } catch (...) {
        // out of memory while formatting: report a failure rather than let it cross the boundary
        gbk::SetField(out->Reason, "没找到数据原因:材料数据文件损坏\n");
        out->Value = 0;
        return MaterialTableDamaged;
    }
}

// The answer of one lookup as it can be given again: the status and the bytes of the result the
// lookup wrote (the others stay as the caller had them). Without written runs it only notes that
// the question was asked once.
struct RememberedAnswer {
    int16_t status = 0;
    MaterialLookupResult bytes;
    std::vector<std::pair<size_t, size_t>> written;  // runs of written bytes: offset, length
};

std::string QuestionKey(const StandardFiles& files, int16_t kind, int16_t row, const char* name, float temperature,
                        float size) {
    std::string key = files.files.gb150 ? "m61 " : "m61A ";
    const int16_t ints[] = {kind, row};
    const float floats[] = {temperature, size};
    key.append(reinterpret_cast<const char*>(ints), sizeof ints);
    key.append(reinterpret_cast<const char*>(floats), sizeof floats);  // the bits: -0 and NaNs apart
    key += name ? name : "";
    return key;
}

int16_t Run(const StandardFiles& files, int16_t kind, int16_t row, const char* name, float temperature, float size,
            MaterialLookupResult* out) {
    if (!out) return MaterialNotFound;
    bool repeatable = false;
    if (!filecache::Active()) return RunOnce(files, kind, row, name, temperature, size, out, &repeatable);
    // Within a module-entry call the same question is asked many times (every rounding step asks
    // for the category and the thickness bounds again): the tables do not change meanwhile, so
    // the answer is worked out once and given again.
    const std::string key = QuestionKey(files, kind, row, name, temperature, size);
    const auto known = std::static_pointer_cast<RememberedAnswer>(filecache::Remembered(key));
    if (!known) {
        // asked for the first time: answered, and only noted (most questions are not asked again)
        filecache::Remember(key, std::make_shared<RememberedAnswer>());
        return RunOnce(files, kind, row, name, temperature, size, out, &repeatable);
    }
    if (!known->written.empty()) {
        unsigned char* to = reinterpret_cast<unsigned char*>(out);
        const unsigned char* from = reinterpret_cast<const unsigned char*>(&known->bytes);
        for (const auto& [at, length] : known->written) std::memcpy(to + at, from + at, length);
        return known->status;
    }
    MaterialLookupResult asked = *out;
    const int16_t status = RunOnce(files, kind, row, name, temperature, size, out, &repeatable);
    if (!repeatable) return status;
    // Which bytes does the lookup write? Those it gives the same value from a result holding the
    // complement of every byte the caller's held.
    auto answer = std::make_shared<RememberedAnswer>();
    unsigned char* other = reinterpret_cast<unsigned char*>(&answer->bytes);
    const unsigned char* before = reinterpret_cast<const unsigned char*>(&asked);
    for (size_t i = 0; i < sizeof asked; ++i) other[i] = static_cast<unsigned char>(~before[i]);
    bool again = false;
    const int16_t second = RunOnce(files, kind, row, name, temperature, size, &answer->bytes, &again);
    if (!again || second != status) return status;
    const unsigned char* got = reinterpret_cast<const unsigned char*>(out);
    for (size_t i = 0; i < sizeof asked;) {
        if (other[i] != got[i]) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < sizeof asked && other[end] == got[end]) ++end;
        answer->written.emplace_back(i, end - i);
        i = end;
    }
    answer->bytes = *out;
    answer->status = status;
    if (answer->written.empty()) answer->written.emplace_back(0, 0);  // a lookup that writes nothing
    filecache::Remember(key, answer);
    return status;
}

float FirstTemperature(const char* path, double offset) {
    if (!path || !(offset >= 0 && offset <= 2.0e9)) return 0;
    RecordFile file(path);
    PropertyCurveRecord r;
    if (!file.IsOpen() || !file.ReadAt(static_cast<long>(offset), &r, sizeof r)) return 0;
    return r.Temperatures[0];
}

}  // namespace

int16_t m61A(int16_t kind, int16_t row, char* name, float temperature, float size, MaterialLookupResult* out) {
    return Run(kGb4732, kind, row, name, temperature, size, out);
}

int16_t m61(int16_t kind, int16_t row, char* name, float temperature, float size, MaterialLookupResult* out) {
    return Run(kGb150, kind, row, name, temperature, size, out);
}

float get_EDB_LOW_TEMP(int32_t curve, const char* path) {
    return FirstTemperature(path, (double(curve) - 1.0) * sizeof(PropertyCurveRecord));
}

float get_ALPHADB_LOW_TEMP(float curve, char* path) {
    float offset = (curve - 1.0f) * 170.0f;
    return FirstTemperature(path, std::isfinite(offset) ? std::trunc(offset) : -1.0);
}
