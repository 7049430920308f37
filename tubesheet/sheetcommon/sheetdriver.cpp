#include "sheetdriver.h"
#include <cstdio>
#include <exception>
#include "generalfunc.h"
#include "platform.h"
#include "referencedesign.h"
#include "resultfile.h"

namespace sheetcommon {

void RemoveEntryFiles(int module) {
    resultfile::RemoveModuleFiles(module);
    resultfile::RemoveTubeCaseFiles();
}

bool GuardedStep(const std::function<void()>& step, const char* suffix) {
    std::string text;
    try {
        step();
        return true;
    } catch (const GeneralException& e) {
        text = e.Message();
    } catch (const std::exception& e) {
        text = std::string("计算程序内部错误：") + e.what() + "，";
    } catch (...) {
        text = "计算程序内部错误，";
    }
    platform::ShowMessage("出错信息", text + suffix, platform::Icon::Exclamation, platform::Buttons::Ok);
    return false;
}

int RunDriver(int runMode, int module, const std::function<void()>& check, const std::function<void()>& design,
              const std::function<void()>& writeResults, const std::function<float()>& designedThickness,
              float* referenceThickness) {
    if (runMode <= 0) {
        design();
        writeResults();
        return 0;
    }
    check();
    writeResults();
    // The check is listed; a reference design that stops with an exception gets its reason in
    // place of the note and then ends the tubesheet part with that exception.
    ReferenceDesign reference;
    const bool designed = reference.Run(design);
    if (designed) *referenceThickness = designedThickness();
    bool listed =
        resultfile::Append(resultfile::ListingPath(module), reference.Hint(*referenceThickness, false) + "\n");
    // the report shows it too: the check's sheet is the last one of the file so far
    if (designed && listed)
        listed = resultfile::Append(resultfile::SheetPath(module), GeneralFunc::Out(191, *referenceThickness));
    reference.Rethrow();
    return listed ? 0 : 1;
}

}  // namespace sheetcommon
