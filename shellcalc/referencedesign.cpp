#include "referencedesign.h"
#include "gbktext.h"
#include "generalexception.h"
#include "resultfile.h"

bool ReferenceDesign::Run(const std::function<void()>& design) {
    try {
        design();
        return true;
    } catch (const GeneralException& e) {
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

std::string ReferenceDesign::Hint(float nominal, bool roundFailed) const {
    if (failed_) return "\n@【提示】\n" + Line("参考厚度");
    if (roundFailed) return "";
    return resultfile::ReferenceHint(nominal);
}

void ReferenceDesign::Rethrow() const {
    if (failed_) throw GeneralException(reason_);
}
