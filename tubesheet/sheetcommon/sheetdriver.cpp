#include "sheetdriver.h"
#include <cstdio>
#include <exception>
#include "generalfunc.h"
#include "platform.h"
#include "resultfile.h"

namespace sheetcommon {

void RemoveEntryFiles(int module) {
    resultfile::RemoveModuleFiles(module);
    for (const char* f : {"../tem/kq5.m25", "../tem/kq5.x25", "../tem/kq5.m26", "../tem/kq5.x26", "../tem/kq5.m27",
                          "../tem/kq5.x27"})
        std::remove(f);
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
    try {
        design();
    } catch (const GeneralException&) {
        return 0;  // no reference thickness within the tables: the check stands without the note
    }
    *referenceThickness = designedThickness();
    if (!resultfile::Append(resultfile::ListingPath(module), resultfile::ReferenceHint(*referenceThickness) + "\n"))
        return 1;
    // the report shows it too: the check's sheet is the last one of the file so far
    if (!resultfile::Append(resultfile::SheetPath(module), GeneralFunc::Out(191, *referenceThickness))) return 1;
    return 0;
}

}  // namespace sheetcommon
