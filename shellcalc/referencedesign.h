#pragma once
// The reference design beside a check: it runs after the check's verdict is known, so an
// exception it raises is kept until the check has been listed, then thrown again so that the
// run ends as the failure demands. Only a rounding failure is silent (the design returns -1
// and sets RoundFailed; no exception).
#include <functional>
#include <string>
#include "shellexport.h"

class SHELL_API ReferenceDesign {
public:
    // Runs the design; a GeneralException is kept (the first of a check's reference designs)
    // and gives false. Other exceptions pass through.
    bool Run(const std::function<void()>& design);

    bool Failed() const { return failed_; }
    const std::string& Reason() const { return reason_; }

    // The listing line that says why a reference value is missing: "$  <what>无法计算：<reason>".
    std::string Line(const std::string& what) const;
    // Line(what) after a failure, else nothing.
    std::string LineIfFailed(const std::string& what) const;
    // The reference-thickness line of a checked part: the thickness, the reason it is missing,
    // or nothing after a rounding failure.
    std::string ThicknessLine(float nominal, bool roundFailed) const;
    // The same under its "@【提示】" heading; nothing when there is no line.
    std::string Hint(float nominal, bool roundFailed) const;
    // Throws the kept exception again; nothing when the design did not fail.
    void Rethrow() const;

private:
    bool failed_ = false;
    std::string reason_;
};
