#include "sheetmath.h"
#include <cmath>
#include <utility>
#include "generalexception.h"

namespace sheetcommon {

const char* const kLayoutEqualsPlate = "管板布管区面积等于管板面积，请检查管束和管板输入数据 !";
const char* const kSystemHasNoSolution = "管板计算方程组无解，请检查管板输入数据 !";

float CasePressure(int loadCase, float ps, float pt) {
    if (loadCase == 0) return ps;
    if (loadCase == 1) return -pt;
    return ps - pt;
}

bool OppositePressures(float ps, float pt) { return static_cast<double>(ps) * pt < 0.0; }

std::vector<int> GoverningCases(float ps, float pt) {
    if (OppositePressures(ps, pt)) return {2};
    return {0, 1};
}

bool GoverningCasesPass(float ps, float pt, const int shellFail[kLoadCases], const int tubeFail[kLoadCases]) {
    for (int i : GoverningCases(ps, pt))
        if (shellFail[i] > 0 || tubeFail[i] > 0) return false;
    return true;
}

float EquivalentStress(float radial, float hoop) {
    if (static_cast<double>(radial) * hoop >= 0.0) return std::max(std::fabs(radial), std::fabs(hoop));
    return std::fabs(radial - hoop);
}

int StressVerdict(float value, double limit) { return static_cast<double>(value) <= limit ? 0 : 1; }

void SolveLinearSystem(int n, float* a, float* b, float* x) {
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r)
            if (std::fabs(a[r * n + k]) > std::fabs(a[pivot * n + k])) pivot = r;
        if (pivot != k) {
            for (int j = k; j < n; ++j) std::swap(a[k * n + j], a[pivot * n + j]);
            std::swap(b[k], b[pivot]);
        }
        if (a[k * n + k] == 0.0f) throw GeneralException(kSystemHasNoSolution);
        for (int r = k + 1; r < n; ++r) {
            const double f = static_cast<double>(a[r * n + k]) / a[k * n + k];
            for (int j = k; j < n; ++j) a[r * n + j] = static_cast<float>(a[r * n + j] - f * a[k * n + j]);
            b[r] = static_cast<float>(b[r] - f * b[k]);
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        double sum = b[r];
        for (int j = r + 1; j < n; ++j) sum -= static_cast<double>(a[r * n + j]) * x[j];
        x[r] = static_cast<float>(sum / a[r * n + r]);
    }
}

std::string InputErrorBlock(const std::string& banner, int count, const std::string& messages) {
    return banner + "\n$发现" + std::to_string(count) + "个数据不合理：\n  " + messages + "\n\n";
}

}  // namespace sheetcommon
