// Kelvin functions of order zero by their power series, and the moment combinations f1..f4.
#include <cmath>
#include "floatingsheet.h"

namespace {
constexpr double kTermBound = 1e-10;
// The series converge long before this many terms; past it a sum is not a number.
constexpr int kMaxTerms = 400;

template <class Term>
double Series(int first, const Term& term) {
    double sum = 0;
    for (int k = first; k < first + kMaxTerms; ++k) {
        const double t = term(k);
        sum += t;
        if (!(std::fabs(t) > kTermBound)) return sum;
    }
    return std::nan("");
}

double Sign(int k) { return k % 2 == 0 ? 1.0 : -1.0; }
}  // namespace

double FloatingHeadTubeSheet::factorial(int n) {
    double f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

double FloatingHeadTubeSheet::ber(double x) {
    return Series(0, [&](int k) {
        if (k == 0 && x == 0) return 1.0;
        const double d = factorial(2 * k);
        return Sign(k) * std::pow(x / 2, 4 * k) / (d * d);
    });
}

double FloatingHeadTubeSheet::ber_prime(double x) {
    return Series(1, [&](int k) {
        const double d = factorial(2 * k);
        return Sign(k) * 2 * k * std::pow(x / 2, 4 * k - 1) / (d * d);
    });
}

double FloatingHeadTubeSheet::x_ber_prime(double x) {
    return Series(1, [&](int k) {
        const double d = factorial(2 * k);
        return Sign(k) * 2 * k * std::pow(0.5, 4 * k - 1) * std::pow(x, 4 * k - 2) / (d * d);
    });
}

double FloatingHeadTubeSheet::bei(double x) {
    return Series(1, [&](int k) {
        const double d = factorial(2 * k - 1);
        return Sign(k - 1) * std::pow(x / 2, 4 * k - 2) / (d * d);
    });
}

double FloatingHeadTubeSheet::bei_prime(double x) {
    return Series(0, [&](int k) {
        const double d = factorial(2 * k + 1);
        return Sign(k) * (2 * k + 1) * std::pow(x / 2, 4 * k + 1) / (d * d);
    });
}

double FloatingHeadTubeSheet::x_bei_prime(double x) {
    return Series(0, [&](int k) {
        if (k == 0 && x == 0) return 0.5;
        const double d = factorial(2 * k + 1);
        return Sign(k) * (2 * k + 1) * std::pow(0.5, 4 * k + 1) * std::pow(x, 4 * k) / (d * d);
    });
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
