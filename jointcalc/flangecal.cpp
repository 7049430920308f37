// The flange run: every used flange on its cylinder, each calculated over its own work record.
#include "flangecal.h"
#include <exception>
#include <string>
#include "datapackage.h"
#include "filecache.h"
#include "flangesteps.h"
#include "gbktext.h"
#include "resultfile.h"
#include "runresults.h"

namespace {

// A line about a flange that is not calculated, under the flange's own heading.
void ListFlangeLine(const Flange& flange, const std::string& text) {
    resultfile::Append(resultfile::ListingPath(FlangeModule), FlangeInputHeading(flange) + gbk::OneLine(text) + "\n");
}

}  // namespace

std::string FlangeHeading(const Flange& flange, const std::string& title) {
    return "***********" + title + "(" + gbk::OneLine(gbk::GetField(flange.Name)) + ")***********\n";
}

std::string FlangeInputHeading(const Flange& flange) { return FlangeHeading(flange, "法兰计算"); }

extern "C" int FlangeCal(Flange** flanges, Cylinder** cylinders, General** generals, const char* projectPath) {
    filecache::Scope call;  // each data file read once in this call
    resultfile::RemoveModuleFiles(FlangeModule);
    const int32_t count = CountUsedSlots(flanges, FlangeCapacity);
    for (int32_t k = 0; k < count; ++k) {
        Flange* flange = flanges[k];
        // the cylinder by its index only while it still bears the name chosen with it: a cylinder
        // deleted, renamed or never chosen is no cylinder of this flange, whatever now sits there
        const int32_t c = MatchingRecordIndex(cylinders, CylinderCapacity, flange->CylinderName, flange->CylinderIndex);
        Cylinder* cylinder = RecordAt(cylinders, CylinderCapacity, c);
        General* general = cylinder ? RecordAt(generals, CylinderCapacity, c) : nullptr;
        if (!cylinder || !general) {
            ForgetFlangeResults(*flange);
            ListFlangeLine(*flange, MissingReferenceLine("与法兰相连圆筒", flange->CylinderName, "圆筒"));
            continue;
        }
        FlangeCalculate(flange, cylinder, general, projectPath, 0.0);
    }
    return 0;
}

extern "C" int FlangeCalculate(Flange* flange, Cylinder* cylinder, General* general, const char* /*projectPath*/,
                               double GivenDesignMoment) {
    // no exception leaves the entry: one that stops this flange is listed and the run goes on
    try {
        // until a calculation stores its results, the record holds none of its input
        ForgetFlangeResults(*flange);
        output record;
        GetFlangeInputData(*flange, *general, *cylinder, record);
        if (CheckFlangeInputData(*flange, *general, *cylinder, record) == 1) return InputRejectedOrDesigned;
        if (CheckReverseFlangeRatio(*flange, *general, *cylinder, record) == 1) return InputRejectedOrDesigned;
        const int r = DesignOrCheckFlange(*flange, record, GivenDesignMoment);
        if (r < BoltAreaInsufficient) {
            GenerateFlangeDataSheet(record, GivenDesignMoment);
            StoreFlangeResults(*flange, record);
            NoteFlangeResults(*flange, *general, *cylinder);
        }
        return r;
    } catch (const std::exception& e) {
        ListFlangeLine(*flange, std::string("计算出错：") + e.what());
    } catch (...) {
        ListFlangeLine(*flange, "计算出错");
    }
    return InputRejectedOrDesigned;
}
