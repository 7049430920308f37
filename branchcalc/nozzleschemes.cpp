/*
 * Writes the report lines for a nozzle scheme found by a search and for the verdict on the given
 * design.
 */
#include "nozzleschemes.h"
#include "cam03.h"
#include "nozzleformat.h"

std::string ReportLine(const char* label, const std::string& value) {
    return std::string("    ") + label + value + "\n";
}

void WriteNozzleScheme(Cam03& c) {
    c.ReportText << "    -- 第 " << std::to_string(c.SchemeCount) << " 组设计方案：\n"
                 << ReportLine("接管外直径Don = ", FormatFixed(c.Don, 1))
                 << ReportLine("接管厚度tnn   = ", FormatFixed(c.Tnn, 1))
                 << ReportLine("接管长度Ln   >= ", FormatFixed(c.Ln, 1)) << "    结果：\n"
                 << "    合格" << FormatRatioMargin(c.CheckRatio) << "\n";
}

// The margin is shown only for complete input without an error code and a ratio above 1; every
// other state gets the no-result line.
void WriteGivenDesignVerdict(Cam03& c) {
    if (c.InputComplete && c.ErrorCode == 0 && c.CheckRatio > 1.0f)
        c.ReportText << "$    原方案校核结论：不合格" << FormatRatioMargin(c.CheckRatio) << "\n\n";
    else
        c.ReportText << "$    原方案没有计算结果(数据有问题,查图失败等)。\n\n";
}
