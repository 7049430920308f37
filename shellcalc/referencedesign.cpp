/*
 * Runs design steps whose failure must not cut short the surrounding check, and turns the kept
 * failure text into listing lines. Run comes first, the line builders next, and Rethrow last
 * because it leaves by exception once a failure is held.
 */
#include "referencedesign.h"
#include "gbktext.h"
#include "generalexception.h"
#include "resultfile.h"

bool ReferenceDesign::Run(const std::function<void()>& design) {
    try {
        design();
        return true;
    } catch (const GeneralException& e) {
        // Later failures still return false but keep the first reason; a later success does not
        // clear it.
        if (!failed_) {
            failed_ = true;
            reason_ = e.Message();
        }
        return false;
    }
}

std::string ReferenceDesign::Line(const std::string& what) const {
    return "$  " + what + "无法计算：" + gbk::OneLine(reason_) + "\n";
}

std::string ReferenceDesign::LineIfFailed(const std::string& what) const { return failed_ ? Line(what) : ""; }

std::string ReferenceDesign::ThicknessLine(float nominal, bool roundFailed) const {
    if (failed_) return Line("参考厚度");
    if (roundFailed) return "";
    return resultfile::ReferenceLine(nominal);
}

std::string ReferenceDesign::Hint(float nominal, bool roundFailed) const {
    const std::string line = ThicknessLine(nominal, roundFailed);
    return line.empty() ? "" : "\n@【提示】\n" + line;
}

void ReferenceDesign::Rethrow() const {
    if (failed_) throw GeneralException(reason_);
}
