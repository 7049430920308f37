// The arithmetic check of filled reports: printed workings against their results, verdicts
// against their comparisons, signs under absolute values.
#include <gtest/gtest.h>
#include "filledreportcheck.h"

namespace {

using filledreportcheck::Row;

Row Formal(const std::string& label, const std::string& symbol, const std::string& calc, const std::string& result) {
    return {{label}, {symbol}, {calc}, {result}};
}

std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += s + "\n";
    return out;
}

TEST(FilledReportClaims, WorkingsAgainstTheirResults) {
    struct Case {
        const char* calc;
        const char* result;
        bool holds;
    } cases[] = {
        // 0.5 × 5.218 × 800/(140 - 0.25 × 5.218) = 2087.2/138.6955 = 15.049
        {u8"δ = pD/(2[σ] - 0.5p)\n= 0.5 × 5.218 × 800/(140 - 0.25 × 5.218)", "15.05 mm", true},
        {u8"δ = pD/(2[σ] - 0.5p)\n= 0.5 × 5.218 × 800/(140 - 0.25 × 5.218)", "15.85 mm", false},
        // π × 1364.0 × 6.48 × 69.0 = 1915970 (1364.0 and 69.0 to a tenth, 6.48 to a hundredth)
        {u8"W = πbDy\n= π × 1364.0 × 6.48 × 69.0", "1915970.0 N", true},
        {u8"W = πbDy\n= π × 1364.0 × 6.48 × 69.0", "2327201.0 N", false},
        // 0.55 × 94 × √(0.1/140) = 51.7 × 0.026726 = 1.3817
        {u8"δ = 0.55d√(p/[σ])\n= 0.55 × 94 × √(|0.1|/140)", "1.38 mm", true},
        {u8"δ = 0.55d√(p/[σ])\n= 0.55 × 94 × √(|0.1|/140)", "6 mm", false},
        // 0.5(94 × 17.4 + 2 × 17.4 × 7 × (1 - 0.741)) = 0.5(1635.6 + 63.0924) = 849.346
        {u8"A = 0.5(dδ + 2δδ_{et}(1 - f_{r}))\n= 0.5(94 × 17.4000 + 2 × 17.4000 × 7.000 × (1 - 0.741))", "849.35 mm2", true},
        {u8"A = 0.5(dδ + 2δδ_{et}(1 - f_{r}))\n= 0.5(94 × 17.4000 + 2 × 17.4000 × 7.000 × (1 - 0.741))", "817.80 mm2", false},
        // a unit with its exponent as the reader sees it: 0.5(135 × 6 + 2 × 6 × 7.5 × 0.2) = 0.5 × 828 = 414
        {u8"= 0.5(135 × 6.0000 + 2 × 6.0000 × 7.500 × (1 - 0.800))", u8"414.00 mm^{2}", true},
        {u8"= 0.5(135 × 6.0000 + 2 × 6.0000 × 7.500 × (1 - 0.800))", u8"405.00 mm^{2}", false},
        // superscripts as the reader marks them: 1.1 × (800 × 10)^0.5 = 1.1 × 89.4427 = 98.387
        {u8"L = 1.1(Dδ)^{0.5}\n= 1.1 × (800 × 10)^{0.5}", "98.39 mm", true},
        // π × 25^2 × 3/4 = 1472.62; 2π: 2 × π × 10 = 62.83; 30° cos: 100 × 2/((2 × 60 - 100)cos30°) = 200/17.3205 = 11.547
        {u8"= π × 25^{2} × 3/4", "1472.62 mm2", true},
        {u8"= 2π × 10", "62.83", true},
        {u8"= 100 × 2/((2 × 60 - 100)cos30°)", "11.547 mm", true},
        // e^(0.5 × 0.2/100) - 1 = 0.0010005; × 500 = 0.50025
        {u8"= 500 × (e^{0.5 × 0.2/100} - 1)", "0.5003 mm", true},
        // min/max, ln: ln(1 + 2 × 10.5/800) = ln(1.02625) = 0.025911; 1.25/0.025911 = 48.24
        {u8"= max(0.3, 0.25 × 2)", "0.5", true},
        {u8"= 1.25/ln(1 + 2 × 10.5/800)", "48.24 MPa", true},
        {u8"= 1.25/ln(1 + 2 × 10.5/800)", "49.24 MPa", false},
        // inputs rounded to four decimals: 0.3333 × 3 = 0.9999 against a result 1 of unrounded values
        {u8"= 0.3333 × 3", "1", true},
        // a line of symbols is no substitution; a "given" value is no working
        {u8"M_{x} = L/(0.5D_{o}δ_{e})^{0.5}\nL = 3000, D_{o} = 1012", "18.471", true},
        {u8"σ_{hc}/R_{eL}^{t} = 28.59/300", "2", true},
        {u8"p_{T} = 0.15（给定）", "0.15 MPa", true},
        // a value the user typed carries "#" behind it and is read all the same
        {u8"= min(1, 160.00#/200.00)", "0.800", true},
        {u8"= min(1, 160.00#/200.00)", "1.000", false},
        {u8"= 2.2 × 130.00#", "292.60 MPa", false},
    };
    for (const Case& c : cases) {
        const auto faults = filledreportcheck::ClaimFaults(Formal(u8"项目", "x", c.calc, c.result));
        EXPECT_EQ(faults.empty(), c.holds) << c.calc << " / " << c.result << "\n" << Joined(faults);
    }
}

TEST(FilledReportClaims, ChainsInOneLine) {
    struct Case {
        const char* line;
        bool holds;
    } cases[] = {
        // 67861/200000 = 0.339305; 0.3393 × 28.59 = 9.7006
        {u8"η = E_{t}/E^{t} = 67861/200000 = 0.3393; σ_{hc} = η·σ_{he} = 0.3393 × 28.59 = 9.70 MPa", true},
        {u8"η = E_{t}/E^{t} = 67861/200000 = 0.3393; σ_{hc} = η·σ_{he} = 0.3393 × 28.59 = 28.59 MPa", false},
        {u8"f_{r} = min(1, S_{mn}/S_{m}) = min(1, 193.00/173.00) = 1.000", true},
        {u8"f_{r} = min(1, S_{mn}/S_{m}) = 193.00/173.00 = 1.000", false},
        {u8"p_{T} = 1.25p[σ]/[σ]^{t} = 1.25 × 0.1 × 140/120 = 0.1458", true},
        {u8"= 3 - 1 = 2 = 2.5", false},
    };
    for (const Case& c : cases) {
        const auto faults = filledreportcheck::ClaimFaults(Row{{u8"试验压力"}, {c.line}});
        EXPECT_EQ(faults.empty(), c.holds) << c.line << "\n" << Joined(faults);
    }
    // the fault names the row, the working, the printed and the computed result
    const auto faults = filledreportcheck::ClaimFaults(
        Formal(u8"计算厚度", u8"δ", u8"= 0.5 × 5.218 × 800/(140 - 0.25 × 5.218)", "15.85 mm"));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(u8"计算厚度: "), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find(u8"[0.5 × 5.218 × 800/(140 - 0.25 × 5.218) = 15.85 mm], computed 15.0488"), std::string::npos)
        << faults[0];
}

TEST(FilledReportClaims, VerdictsAgainstTheirComparisons) {
    struct Case {
        const char* calc;
        const char* verdict;
        bool holds;
    } cases[] = {
        {u8"S ≤ 2.2S_{min}\n163.17 ≤ 292.60", u8"合格", true},
        {u8"S ≤ 2.2S_{min}\n163.17 ≤ 292.60", u8"不合格", false},
        {u8"S ≤ 2.2S_{min}\n303.17 ≤ 292.60", u8"合格", false},
        {u8"S ≤ 2.2S_{min}\n303.17 ≤ 292.60", "Fail", true},
        {u8"S ≤ 2.2S_{min}\n163.17 ≤ 292.60", "Pass", true},
        {u8"S ≤ 2.2S_{min}\n163.17 ≤ 292.60", "UnSafe", false},
        // every comparison of the row must hold for a pass
        {u8"|p_{c}| ≤ [p], δ_{e} ≥ δ_{min}\n|-0.1| ≤ 0.1234, 5.7 ≥ 6", u8"合格", false},
        {u8"|p_{c}| ≤ [p], δ_{e} ≥ δ_{min}\n|-0.1| ≤ 0.1234, 5.7 ≥ 3", u8"合 格", true},
        // equal as printed: either verdict may stand
        {u8"σ ≤ [σ]\n140 ≤ 140", u8"不合格", true},
        {u8"σ ≤ [σ]\n140.0 ≤ 140", u8"合格", true},
        // a sign written by the sheet: the relation that holds, against the condition when it fails
        {u8"A_{s} ≥ A_{s,req}\n235.9 < 392.7", u8"不合格", true},
        {u8"A_{s} ≥ A_{s,req}\n235.9 < 392.7", u8"合格", false},
        {u8"A_{s} ≥ A_{s,req}\n800 > 392.7", u8"合格", true},
        {u8"σ_{h} ≤ σ_{ha}\n11.333 > 2.8844", "Fail", true},
        {u8"σ_{h} ≤ σ_{ha}\n11.333 > 12.8844", "Fail", false},
        {u8"|p_{c}| ≤ [p], δ_{e} ≥ δ_{min}\n|-0.1| ≤ 0.1234, 5.7 < 6", u8"不合格", true},
        {u8"|p_{c}| ≤ [p], δ_{e} ≥ δ_{min}\n|-0.1| > 0.1234, 5.7 ≥ 6", u8"合格", false},
        {u8"A_{s} ≥ A_{s,req}\n1362.8 < 235.9", u8"不合格", false},
    };
    for (const Case& c : cases) {
        const auto faults = filledreportcheck::ClaimFaults(Formal(u8"应力校核", "", c.calc, c.verdict));
        EXPECT_EQ(faults.empty(), c.holds) << c.calc << " / " << c.verdict << "\n" << Joined(faults);
    }
    // the concise style: the condition in the label, the verdict beside it
    EXPECT_TRUE(filledreportcheck::ClaimFaults(Row{{u8"外压校核 (|p_{c}| ≤ [p])"}, {u8"合格"}}).empty());
}

TEST(FilledReportClaims, SignsUnderAbsoluteValues) {
    struct Case {
        Row row;
        bool holds;
    } cases[] = {
        {Formal(u8"换热管轴向应力", u8"|σ_{t}|", "", "2.6544 MPa"), true},
        {Formal(u8"换热管轴向应力", u8"|σ_{t}|", "", "-2.6544 MPa"), false},
        {Formal(u8"换热管轴向应力", u8"|σ_{t}|", "", "-0 MPa"), false},
        {Formal(u8"换热管轴向应力", u8"σ_{t}", "", "-2.6544 MPa"), true},
        {Row{{u8"换热管轴向应力 |σ_{t}|"}, {"-2.6544 MPa"}}, false},
        {Row{{u8"换热管轴向压应力 |σ_{t}| (MPa)"}, {"1.2   -8.9746   3   4"}}, false},
        {Row{{u8"换热管轴向压应力 |σ_{t}| (MPa)"}, {"1.2   8.9746   3   4"}}, true},
        {Row{{u8"应力"}, {u8"|σ_{t}| = -2.6544 MPa"}}, false},
        {Row{{u8"应力"}, {u8"|σ_{t}| = |-2.6544| = 2.6544 MPa"}}, true},
    };
    for (const Case& c : cases) {
        const auto faults = filledreportcheck::ClaimFaults(c.row);
        EXPECT_EQ(faults.empty(), c.holds) << c.row.front().text << " / " << c.row.back().text << "\n" << Joined(faults);
    }
}

// A document as the templates write it: superscripts as \super groups (and raised groups when
// nested), read back as the reader sees them; the faults come with the other faults of Faults.
TEST(FilledReportClaims, ReadFromTheDocument) {
    auto cell = [](const std::string& t) { return "\\pard\\intbl\\ql " + t + "\\cell\n"; };
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg936\n\\trowd\\cellx100\\cellx200\\cellx300\\cellx400\n" + cell("Length") + cell("L") +
        cell("L = 1.1(D{\\sub i}\\u948?){\\super 0.5}\\line = 1.1 \\u215? (800 \\u215? 10){\\super 0.5}") +
        cell("98.39 mm") + "\\pard\\intbl\\row\n\\trowd\\cellx100\\cellx200\\cellx300\\cellx400\n" + cell("Area") +
        cell("A") + cell("A = x\\line = 2 \\u215? 3{\\up7\\fs14 2}") + cell("20 mm2") + "\\pard\\intbl\\row\n}";
    const auto rows = filledreportcheck::Rows(rtf, true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][2].text, u8"L = 1.1(D_{i}δ)^{0.5}\n= 1.1 × (800 × 10)^{0.5}");
    EXPECT_EQ(filledreportcheck::Rows(rtf)[0][2].text, u8"L = 1.1(Diδ)0.5\n= 1.1 × (800 × 10)0.5");
    // 2 × 3^2 = 18, printed 20
    const std::string text = filledreportcheck::FaultText(rtf);
    EXPECT_EQ(text, u8"\n  Area: a printed result that its working does not give [2 × 3^{2} = 20 mm2], computed 18");
}

// Formulas without a substitution of their own, read with the values the document prints for
// their symbols (a row's named values first).
TEST(FilledReportClaims, FormulasWithThePrintedValuesOfTheirSymbols) {
    const Row di = Formal(u8"内直径", u8"D_{i}", "", "1000 mm"), dout = Formal(u8"外直径", u8"D_{o}", "", "1100 mm");
    struct Case {
        std::vector<Row> rows;
        bool holds;
    } cases[] = {
        // π(1100² - 1000²)/4 = π·210000/4 = 164934 (whole numbers from 1000 on stand for ±0.5:
        // ±1.2 % here); with 1002.6 in place of Di, π(1210000 - 1005207)/4 = 160844
        {{di, dout, Formal(u8"截面积", u8"A_{c}", u8"A_{c} = π(D_{o}^{2} - D_{i}^{2})/4", u8"164934 mm^{2}")}, true},
        {{di, dout, Formal(u8"截面积", u8"A_{c}", u8"A_{c} = π(D_{o}^{2} - D_{i}^{2})/4", u8"160844 mm^{2}")}, false},
        // a symbol printed with two values is not read: nothing to say
        {{di, dout, Formal(u8"内直径", u8"D_{i}", "", "1002.6 mm"),
          Formal(u8"截面积", u8"A_{c}", u8"A_{c} = π(D_{o}^{2} - D_{i}^{2})/4", u8"160844 mm^{2}")},
         true},
        // the values the row names: 1110/(0.5 × 1381 × 15)^0.5 = 1110/101.772 = 10.9067
        {{Formal(u8"长度参数", u8"M_{x}", u8"M_{x} = L/(0.5D_{o}δ_{e})^{0.5}\nL = 1110, D_{o} = 1381, δ_{e} = 15, δ = 14.48",
                 "10.907")},
         true},
        {{Formal(u8"长度参数", u8"M_{x}", u8"M_{x} = L/(0.5D_{o}δ_{e})^{0.5}\nL = 1110, D_{o} = 1381, δ_{e} = 5.7", "18.471")},
         false},
        // one of the alternatives gives it: b0 = 10 > 6.4, 2.53·√10 = 8.0006
        {{Formal("b0", u8"b_{0}", "", "10 mm"),
          Formal(u8"垫片有效密封宽度", "b", u8"b = b_{0} (b_{0} ≤ 6.4), b = 2.53√b_{0} (b_{0} > 6.4)", "8.00 mm")},
         true},
        {{Formal(u8"系数", u8"F_{S}", u8"F_{S} = 2.0 (σ_{hc} ≤ 0.55R_{eL}^{t}); 1.667 (σ_{hc} ≥ R_{eL}^{t})", "1.667")}, true},
        {{Formal(u8"系数", u8"F_{S}", u8"F_{S} = 2.0 (σ_{hc} ≤ 0.55R_{eL}^{t}); 1.667 (σ_{hc} ≥ R_{eL}^{t})", "1.8")}, false},
        // an angle printed in degrees: 2(0.5 × 1000 × 12/cos 30°)^0.5 = 2 × 83.26 = 166.5
        {{Formal(u8"半顶角", u8"α", "", u8"30 °"), Formal(u8"厚度", u8"δ_{rn}", "", "12 mm"),
          Formal(u8"直径", u8"D_{L}", "", "1000 mm"),
          Formal(u8"锥壳加强段长度", u8"L_{1}", u8"L_{1} = 2(0.5D_{L}δ_{rn}/cosα)^{0.5}", "166.5 mm")},
         true},
        // a 0 printed for a value the run did not work out is no claim
        {{Formal(u8"长度参数", u8"M_{x}", u8"M_{x} = L/(0.5D_{o}δ_{e})^{0.5}\nL = 1110, D_{o} = 1381, δ_{e} = 15", "0")}, true},
        // an alternative that cannot be read (C is printed nowhere): the formula is not read
        {{Formal(u8"系数", u8"C_{x}", u8"C_{x} = min(409C/389, 0.9); 0.25C", "0.5915")}, true},
    };
    for (const Case& c : cases) {
        const auto faults = filledreportcheck::FormulaFaults(c.rows);
        EXPECT_EQ(faults.empty(), c.holds) << c.rows.back().at(2).text << " / " << c.rows.back().at(3).text << "\n"
                                           << Joined(faults);
    }
    // the companion documents of a report give what the document does not print
    const filledreportcheck::Names shell = {{u8"D_{i}", filledreportcheck::Exact(1000)},
                                            {u8"D_{o}", filledreportcheck::Exact(1100)}};
    const std::vector<Row> loads = {Formal(u8"截面积", u8"A_{c}", u8"A_{c} = π(D_{o}^{2} - D_{i}^{2})/4", u8"160844 mm^{2}")};
    EXPECT_TRUE(filledreportcheck::FormulaFaults(loads).empty());
    EXPECT_EQ(filledreportcheck::FormulaFaults(loads, nullptr, &shell).size(), 1u);
}

}  // namespace
