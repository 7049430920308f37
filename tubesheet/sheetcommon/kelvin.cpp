// Kelvin functions of order zero by their power series, and the moment combinations f1..f4.
#include <cmath>
#include "floatingsheet.h"

namespace {
constexpr double kTermBound = 1e-10;
// The series converge long before this many terms; past it a sum is not a number.
constexpr int kMaxTerms = 400;

// The sum of the terms t(first), t(first + 1), ... with t(k) = t(k − 1)·ratio(k): each term from
// the one before it, not from its own power and factorials (the series are summed at every scan
// radius of every trial thickness); it ends after the first term of at most the bound.
template <class Ratio>
double Series(int first, double term, const Ratio& ratio) {
    double sum = 0;
    for (int k = first; k < first + kMaxTerms; ++k) {
        if (k > first) term *= ratio(k);
        sum += term;
        if (!(std::fabs(term) > kTermBound)) return sum;
    }
    return std::nan("");
}

double Square(double v) { return v * v; }
}  // namespace

double FloatingHeadTubeSheet::factorial(int n) {
    double f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

// (−1)^k (x/2)^4k / ((2k)!)², k ≥ 0
double FloatingHeadTubeSheet::ber(double x) {
    const double q = std::pow(x / 2, 4);
    return Series(0, 1.0, [&](int k) { return -q / Square(2.0 * k * (2 * k - 1)); });
}

// (−1)^k 2k (x/2)^(4k−1) / ((2k)!)², k ≥ 1
double FloatingHeadTubeSheet::ber_prime(double x) {
    const double q = std::pow(x / 2, 4);
    return Series(1, -std::pow(x / 2, 3) / 2, [&](int k) { return -q * k / (k - 1) / Square(2.0 * k * (2 * k - 1)); });
}

// ber′(x)/x: (−1)^k 2k 0.5^(4k−1) x^(4k−2) / ((2k)!)², k ≥ 1
double FloatingHeadTubeSheet::x_ber_prime(double x) {
    const double q = std::pow(x / 2, 4);
    return Series(1, -x * x / 16, [&](int k) { return -q * k / (k - 1) / Square(2.0 * k * (2 * k - 1)); });
}

// (−1)^(k−1) (x/2)^(4k−2) / ((2k−1)!)², k ≥ 1
double FloatingHeadTubeSheet::bei(double x) {
    const double q = std::pow(x / 2, 4);
    return Series(1, x * x / 4, [&](int k) { return -q / Square((2.0 * k - 1) * (2 * k - 2)); });
}

// (−1)^k (2k+1) (x/2)^(4k+1) / ((2k+1)!)², k ≥ 0
double FloatingHeadTubeSheet::bei_prime(double x) {
    const double q = std::pow(x / 2, 4);
    return Series(0, x / 2, [&](int k) { return -q * (2 * k + 1) / (2 * k - 1) / Square((2.0 * k + 1) * (2 * k)); });
}

// bei′(x)/x: (−1)^k (2k+1) 0.5^(4k+1) x^4k / ((2k+1)!)², k ≥ 0
double FloatingHeadTubeSheet::x_bei_prime(double x) {
    const double q = std::pow(x / 2, 4);
    return Series(0, 0.5, [&](int k) { return -q * (2 * k + 1) / (2 * k - 1) / Square((2.0 * k + 1) * (2 * k)); });
}

double FloatingHeadTubeSheet::f1(double x) {
    const double beiOverX = x != 0 ? bei_prime(x) / x : x_bei_prime(x);
    return ber(x) - (1 - static_cast<double>(TubeSheetPoissonRatio)) * beiOverX;
}

double FloatingHeadTubeSheet::f2(double x) {
    const double berOverX = x != 0 ? ber_prime(x) / x : x_ber_prime(x);
    return bei(x) + (1 - static_cast<double>(TubeSheetPoissonRatio)) * berOverX;
}

double FloatingHeadTubeSheet::f3(double x) {
    const double beiOverX = x != 0 ? bei_prime(x) / x : x_bei_prime(x);
    const double nu = TubeSheetPoissonRatio;
    return nu * ber(x) + (1 - nu) * beiOverX;
}

double FloatingHeadTubeSheet::f4(double x) {
    const double berOverX = x != 0 ? ber_prime(x) / x : x_ber_prime(x);
    const double nu = TubeSheetPoissonRatio;
    return nu * bei(x) - (1 - nu) * berOverX;
}
