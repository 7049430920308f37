/*
 * Calculates the given nozzles one after another, writes a text listing as it goes and then
 * collects the data sheets into two further files. Each nozzle has its own Cam03, on which the
 * preparation steps, the chosen method and the redesign search all work. ErrorCode carries a stop
 * reason from step to step, while Status holds the outcome that decides whether a sheet is kept.
 * The steps must run in the order of Prepare, with the method after them. Their text gathers in
 * ReportText and reaches the listing only through CopyReport.
 */
#include "m03.h"
#include <exception>
#include <fstream>
#include <string>
#include <vector>
#include "cam03.h"
#include "filecache.h"
#include "gbktext.h"
#include "generalexception.h"
#include "nozzlecheck.h"
#include "nozzlemethods.h"
#include "nozzleprepare.h"
#include "nozzle.h"
#include "nozzlesheet.h"
#include "numtext.h"
#include "platform.h"
#include "spherecharts.h"
#include "sphereopening.h"
#include "filehelpers.h"

namespace {

// The spherical-shell charts are built in; while they are the sample rows each nozzle on a sphere
// says so in its listing.
const char kSampleChartLine[] =
    "$    注意：球壳开孔补强所用的表10-1、图10-2、图10-3为程序内置的示例数据，不是标准的数值，"
    "本计算结果只用于试用！\n";

std::string StopLine(const char* text) { return std::string("    ") + text + "，本接管计算中止。\n"; }

// str("") alone empties the text but leaves the stream's state flags, so clear() is needed as well
// before the stream is used again.
void Clear(std::stringstream& s) {
    s.str("");
    s.clear();
}

// One nozzle after its header line; the listing gets its report as it goes.
class NozzleRun {
public:
    NozzleRun(Cam03& c, std::ostream& listing) : c_(c), out_(listing) {}

    // The sheet is written once more after the method because a redesign search may have changed
    // Status and the nozzle data. The writer empties both sheet streams first, so this call
    // replaces what Method wrote, and leaves them empty when Status has become StatusAdjusted.
    void Run() {
        if (!Prepare()) return;
        Method();
        WriteNozzleDataSheet(c_);
    }

private:
    Cam03& c_;
    std::ostream& out_;

    // Copies the whole report and does not empty it, so a second call repeats the text unless the
    // report was cleared in between.
    void CopyReport() { out_ << c_.ReportText.str(); }
    // The code's lines and the messages into the report, the report into the listing.
    void StopWithCode(const char* stopText = nullptr) {
        if (stopText) c_.ReportText << StopLine(stopText);
        ReportNozzleError(c_);
        c_.ReportText << c_.Messages.str();
        CopyReport();
    }
    // For stops whose explanation is already in the report. Unlike StopWithCode it fetches no text
    // for the code, but it does set Status.
    void StopWith(int status) {
        CopyReport();
        c_.Status = status;
    }

    // Steps 2 to 10; false when the nozzle stopped.
    bool Prepare() {
        c_.InputComplete = true;
        c_.ErrorCode = 0;
        Clear(c_.Messages);
        Clear(c_.ReportText);

        CheckNozzleInputData(c_);
        if (!c_.InputUsable) {
            c_.ReportText << StopLine("■由于至少一个不可缺省的数据有问题") << c_.Messages.str();
            StopWith(c_.ErrorCode);
            return false;
        }
        // The input has faults but is still usable, so the calculation goes on. Clearing
        // InputComplete is what later makes the outcome StatusAdjusted instead of passed or
        // failed.
        if (c_.ErrorCode > 0) {
            // listed here once; the report goes on without it
            c_.ReportText << "    ■输入数据不完整或不合理：\n" << c_.Messages.str();
            CopyReport();
            Clear(c_.ReportText);
            c_.InputComplete = false;
        }

        CheckExpansion(c_);
        // Codes below 100 do not stop the nozzle here, whereas most later steps stop on any
        // positive code. The comma expression runs the void call and then returns false.
        if (c_.ErrorCode >= 100) return StopWithCode(), false;

        LookupShellMaterial(c_);
        if (c_.ErrorCode > 0) return StopWithCode("■壳体材料数据不完整或不合理"), false;

        CheckShellYieldRatio(c_);
        if (c_.ErrorCode == 602) {
            c_.ReportText << StopLine("■壳体材料不符合10.3.3节屈强比的要求") << "(壳体材料屈强比为"
                          << numtext::Format("%g", c_.ShellYieldRatio) << ", 大于0.8)\n";
            StopWith(602);
            return false;
        }

        CheckShellWidth(c_);
        // Only the internal case gets this text with the two widths; code 604 in the external case
        // falls through to the general stop below.
        if (c_.ErrorCode == 604 && c_.InternalCase) {
            c_.ReportText << StopLine("■平齐接管型补强，壳体补强宽度不符合[10.1.1c) / 10.1.2c)]要求")
                          << "(需要的补强宽度为" << numtext::Format("%g", c_.RequiredShellLength)
                          << ", 实际的补强宽度为" << numtext::Format("%g", c_.ShellLength) << ")\n";
            StopWith(604);
            return false;
        }
        if (c_.ErrorCode > 0) return StopWithCode(), false;

        CheckShellThickness(c_);
        if (c_.ErrorCode == 100) {
            c_.ReportText << StopLine("■壳体厚度不足, 不能进行开孔补强计算") << "(计算厚度为"
                          << numtext::Format("%g", c_.ShellCalcThickness) << ", 有效厚度为"
                          << numtext::Format("%g", c_.ShellEffThickness) << ")\n";
            StopWith(100);
            return false;
        }
        if (c_.ErrorCode > 0) return StopWithCode(), false;

        PrepareNozzle(c_);
        if (c_.ErrorCode > 0) return StopWithCode("■接管几何尺寸/材料参数不合理且程序智能调整失败"), false;
        return true;
    }

    // Steps 11 and 12.
    void Method() {
        c_.ReportDetail = 2;
        if (c_.Type < 0 || c_.Type > 6) {
            out_ << "    ■暂时只能计算MC/MS/MSA/MSB/MSC/MSD/MO等补强型式。\n";
            c_.Status = StatusUnknownType;
            return;
        }
        // The result pairs a check function with a redesign function, and either may be null:
        // without a check the nozzle stops here, without a redesign Verdict only reports the
        // failure.
        const NozzleMethod method = ChooseNozzleMethod(c_);
        if (!method.check) {
            c_.ReportText << StopLine("■本版本不含此补强型式的计算");
            StopWith(StatusNoMethod);
            return;
        }
        if ((method.check == SphereFlushNozzleCheck || method.check == SphereDenseCheck) && SphereChartsAreSample())
            c_.ReportText << kSampleChartLine;
        method.check(c_);
        // the internal-pressure methods list the text of their stop code themselves
        if (c_.ErrorCode > 0 && c_.ExternalCase) {
            ReportNozzleError(c_);
            c_.ReportText << c_.Messages.str();
        }
        // With complete input a positive code becomes the status itself, a ratio up to and
        // including 1.0 passes, and anything else fails. A ratio that is not a number fails too,
        // since its comparison is false.
        if (c_.InputComplete) {
            if (c_.ErrorCode > 0) {
                StopWith(c_.ErrorCode);
            } else if (c_.CheckRatio <= 1.0f) {
                // Status has to be set before the sheet is written: the writer produces nothing
                // unless it reads passed or failed.
                c_.Status = StatusPassed;
                WriteNozzleDataSheet(c_);
                CopyReport();
                return;
            } else {
                StopWith(StatusFailed);
                WriteNozzleDataSheet(c_);
            }
        } else {
            StopWith(StatusAdjusted);
        }
        Verdict(method);
    }

    void Verdict(const NozzleMethod& method) {
        if (c_.Status == StatusFailed) out_ << "    ■校核不合格";
        else if (c_.ErrorCode > 0) out_ << "    ■校核时查图/表失败(超范围)";
        else return;
        // the searches redesign internal-pressure nozzles only
        if (c_.ExternalCase || !method.redesign) {
            out_ << "\n    该补强型式暂无法修改接管参数再计算\n";
            return;
        }
        out_ << "，将尝试修改接管参数再计算 ...\n";
        method.redesign(c_);
        // A search that found schemes and moved Status away from failed ends as StatusAdjusted, so
        // the nozzle gives no sheet. With no scheme found the status stays as the search left it.
        if (c_.SchemeCount == 0) out_ << "    ...没有找到计算合格的接管参数方案\n";
        else if (c_.SchemeCount > 0 && c_.Status != StatusFailed) c_.Status = StatusAdjusted;
        CopyReport();
    }
};

// An exception ends only this nozzle: it is shown in a message box, the status becomes
// StatusAborted, the half-made sheets are emptied, and the caller goes on with the next one.
void RunOne(Cam03& c, std::ostream& listing) {
    listing << "管口 " << gbk::OneLine(gbk::GetField(c.NozzleSymbol)) << " 计算:\n";
    std::string failure;
    try {
        NozzleRun(c, listing).Run();
        return;
    } catch (const GeneralException& e) {
        failure = e.Message();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
    }
    platform::ShowMessage("出错信息", failure + "接管计算终止!", platform::Icon::Warning);
    c.Status = StatusAborted;
    Clear(c.SheetCn);
    Clear(c.SheetEn);
}

// A nozzle left out of the run: its heading and a line naming the shell that is gone.
void ListShellGone(Cam03& c, const Nozzle& n, std::ostream& listing) {
    listing << "管口 " << gbk::OneLine(gbk::GetField(c.NozzleSymbol)) << " 计算:\n";
    const char* kind = n.Location == 1 ? "圆筒" : n.Location == 2 ? "封头" : "壳体";
    listing << "$    ■开孔所在的" << kind << "“" << gbk::OneLine(gbk::GetField(n.ShellName))
            << "”已不存在，本接管不进行计算，请重新选择开孔部位及壳体名称。\n";
    c.Status = StatusShellGone;
}

}  // namespace

int RunNozzleCalculations(Nozzle* const* nozzles, const unsigned char* shellGone) {
    const std::string root = GetForwardPath_N(1);
    std::vector<Cam03> cams(NozzleSlotCount);
    // With no nozzle the function returns before any file is opened, so the files of an earlier
    // run stay untouched.
    const int count = GetNozzleInputData(nozzles, cams.data());
    if (count <= 0) return NozzleRunNoNozzle;

    std::ofstream listing(root + "/tem/m03", std::ios::binary | std::ios::trunc);
    if (!listing) return NozzleRunNoListing;
    listing << "=========================== 开孔补强/柱壳开孔应力分析计算 ===========================\n";
    for (int k = 0; k < count; ++k) {
        // cams, nozzles and shellGone are read with the same index, so all three must list the
        // nozzles in the same order. A null shellGone means that each one is calculated.
        if (shellGone && shellGone[k]) ListShellGone(cams[k], *nozzles[k], listing);
        else RunOne(cams[k], listing);
    }
    listing << "=====================================================================================\n";
    listing.close();

    // Both files are truncated even when no nozzle qualifies, which leaves them empty rather than
    // holding old sheets.
    std::ofstream cn(root + "/tem/kq5.m03", std::ios::binary | std::ios::trunc);
    std::ofstream en(root + "/tem/kq5.x03", std::ios::binary | std::ios::trunc);
    if (!cn || !en) return NozzleRunNoSheets;
    for (int k = 0; k < count; ++k) {
        const Cam03& c = cams[k];
        if (c.Status != StatusPassed && c.Status != StatusFailed) continue;
        cn << c.SheetCn.str();
        en << c.SheetEn.str();
    }
    return NozzleRunDone;
}

extern "C" int M03(Nozzle** nozzles) { return M03Except(nozzles, nullptr); }

extern "C" int M03Except(Nozzle** nozzles, const unsigned char* shellGone) {
    filecache::Scope call;  // each data file read once in this call
    try {
        return RunNozzleCalculations(nozzles, shellGone);
    } catch (...) {
        // nothing leaves the entry; the listing may be incomplete
        return NozzleRunNoListing;
    }
}
