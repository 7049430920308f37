// The head run: dispatch of every head, cover and cone to the calculation of its kind.
#include "headcal.h"
#include <exception>
#include <string>
#include <vector>
#include "datapackage.h"
#include "filecache.h"
#include "gbktext.h"
#include "generalexception.h"
#include "generalhead.h"
#include "headdispatch.h"
#include "resultfile.h"
#include "runresults.h"
#include "platform.h"

namespace {

constexpr char AbortCaption[] = "出错信息";

void ShowAbort(const std::string& text, const char* suffix) {
    platform::ShowMessage(AbortCaption, text + suffix, platform::Icon::Exclamation, platform::Buttons::Ok);
}

bool IsUsed(const char (&name)[RecordTextSize]) { return name[0] != '\0' && !IsEmptySlotName(name); }

// The records a head refers to. A reference whose index names no used record of the stored name
// gets an input-error line, so that nothing is read from, or written into, a record the head does
// not own.
std::vector<std::string> FindRecords(headdispatch::HeadRecords& r, const headdispatch::KindEntry& kind,
                                     Flange** flanges, Cylinder** cylinders, General** generals) {
    std::vector<std::string> errors;
    const int32_t g = r.head->CylinderIndex;
    r.cylinder = RecordAt(cylinders, CylinderCapacity, g);
    r.general = RecordAt(generals, CylinderCapacity, g);
    if (!r.cylinder || !r.general || !IsUsed(r.cylinder->Name) ||
        MatchingRecordIndex(cylinders, CylinderCapacity, r.head->CylinderName, g) != g) {
        errors.push_back(MissingReferenceLine("与封头相连圆筒", r.head->CylinderName, "圆筒"));
        r.cylinder = nullptr;
        r.general = nullptr;
    }
    if (kind.usesFlange) {
        const int32_t f = r.head->FlangeIndex;
        r.flange = RecordAt(flanges, FlangeCapacity, f);
        // only a bolted cover (types 1 and 2) uses its paired flange; the others do without one
        const bool bolted = r.head->FlatCoverType == 1 || r.head->FlatCoverType == 2;
        if (!r.flange || !IsUsed(r.flange->Name) ||
            MatchingRecordIndex(flanges, FlangeCapacity, r.head->FlangeName, f) != f) {
            if (bolted) errors.push_back(MissingReferenceLine("与平盖配对的法兰", r.head->FlangeName, "法兰"));
            r.flange = nullptr;
        }
    }
    return errors;
}

void ListReferenceErrors(const Head& head, const headdispatch::KindEntry& kind,
                         const std::vector<std::string>& errors) {
    std::string block = std::string("***************") + kind.name + "计算(" + gbk::OneLine(gbk::GetField(head.Name)) +
                        ")***************\n";
    block += "$发现" + std::to_string(errors.size()) + "个数据不合理：\n";
    for (const std::string& e : errors) block += "  " + e + "\n";
    resultfile::Append(resultfile::ListingPath(GeneralHead::ResultModule), block);
}

}  // namespace

extern "C" int HeadCal(Head** heads, Flange** flanges, Cylinder** cylinders, General** generals,
                       const char* /*projectPath*/) {
    filecache::Scope call;  // each data file read once in this call
    resultfile::RemoveModuleFiles(GeneralHead::ResultModule);
    const int32_t n = CountUsedSlots(heads, HeadCapacity);
    for (int32_t i = 0; i < n; ++i) {
        Head* head = heads[i];
        const char* suffix = "封头计算终止!";
        // until it completes, the record holds no results of its input (a throw keeps it so)
        ForgetHeadResults(*head);
        try {
            if (head->Kind < 1) throw GeneralException("未选择封头类型 !");
            const headdispatch::KindEntry* kind = headdispatch::Find(head->Kind);
            if (!kind) continue;  // kinds above 10
            suffix = kind->suffix;
            headdispatch::HeadRecords records{head, nullptr, nullptr, nullptr};
            std::vector<std::string> errors = FindRecords(records, *kind, flanges, cylinders, generals);
            if (!errors.empty()) {
                ListReferenceErrors(*head, *kind, errors);
                headdispatch::WriteBackNoResult(*head);
                continue;
            }
            if (!kind->calculate) {
                headdispatch::ListNotCalculated(*head, *kind);
                continue;
            }
            if (kind->calculate(records)) NoteHeadResults(*head);
        } catch (const GeneralException& e) {
            ShowAbort(e.Message(), suffix);
            return -1;
        } catch (const std::exception& e) {
            ShowAbort(e.what(), suffix);
            return -1;
        } catch (...) {
            ShowAbort("未知错误", suffix);
            return -1;
        }
    }
    return 0;
}
