// Every form and method, designed and checked: each ends with a result, and a calculated flange
// gets its sheet with the template of its form, with finite numbers throughout.
#include "flangefixture.h"

using namespace flangefixture;

TEST(FlangeForms, EveryFormDesignedAndChecked) {
    const struct { int form; bool hub; const char* templ; } cases[] = {
        {1, true, "M04111a"}, {1, false, "M04111b"}, {2, true, "M04112a"}, {2, false, "M04112b"},
        {3, true, "M04115a"}, {3, false, "M04115b"}, {4, true, "M04113a"}, {5, true, "M04114a"},
        {6, true, "M04316a"}, {7, false, "M04317b"},
    };
    for (const auto& c : cases) {
        for (float thickness : {0.0f, 60.0f}) {
            Installation fx;
            DataPackage d;
            WorkedVessel(d, thickness);
            ShapeForm(*d.Flange[0], c.form, c.hub);
            const int r = FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0);
            SCOPED_TRACE(testing::Message() << "form " << c.form << " hub " << c.hub << " δf " << thickness
                                            << " result " << r << "\n" << gbk::ToUtf8(fx.Listing()));
            ASSERT_GE(r, 1);
            ASSERT_LE(r, 3);
            const std::string sheet = fx.Sheet();
            EXPECT_EQ(sheet.rfind(std::string("0 ") + c.templ + ".rtf\n", 0), 0u);
            for (const char* bad : {"nan", "inf", "NaN"}) {
                EXPECT_FALSE(Has(sheet, bad)) << bad;
                EXPECT_FALSE(Has(fx.Listing(), bad)) << bad;
            }
            if (thickness == 0) {
                EXPECT_GE(+d.Flange[0]->EffectiveThickness, 10.0f);
            }
        }
    }
}

// A given design moment replaces Mo of the integral flange: the bolt part is the "M1=" line and
// the sheet is the stress check.
TEST(FlangeForms, GivenDesignMoment) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d, 60);
    const int r = FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 4e7);
    EXPECT_EQ(r, CheckPassed);
    EXPECT_TRUE(Has(fx.Listing(), "***********按整体法兰校核(F1)***********\nM1=4e+07N*mm; \nt=60mm时： \n"))
        << gbk::ToUtf8(fx.Listing());
    EXPECT_EQ(fx.Sheet().rfind("0 M041M1.rtf\n1 法兰应力校核\n", 0), 0u);
    EXPECT_TRUE(Has(fx.Sheet(), "\n045 40000000\n"));
}
// The loose reverse flange of ShapeForm, checked at 60 mm: Di = 1002 (shell), Df = 800, Db = 900,
// 24 × M24, gasket 820/870.
//   b0 = N/2 = 12.5 > 6.4: b = 2.53·√12.5 = 8.944901, DG = 870 - 2b = 852.110198
//   LG = (900 - 852.110198)/2 = 23.944901, LD = (Di - Db)/2 = 51, LT = (Db - (Di + DG)/2)/2 = -13.527550
//   FD = π/4·1002²·pc = 1261668.66, FT = π/4·(1002² - DG²)·pc = 349234.79, Fp = 2π·b·DG·m·pc
//   Mp = |FD·LD + FT·LT - Fp·LG| = 55951248.9 > Ma·160/178, so Mo = Mp
//   K = Di/Df = 1.2525, Y = 8.753491; σT = Y·Mo/(60²·800) = 170.059 > 160: the check fails
//   Ja = 109.4·Ma/(Ea·60³·0.2·ln K) = 1.86109, Jp = 109.4·Mp/(Ep·60³·0.2·ln K) = 3.29499
// (pc is the float 1.6 widened.)
TEST(FlangeForms, LooseReverseFlangeByHand) {
    Installation fx;
    DataPackage d;
    WorkedVessel(d, 60);
    ShapeForm(*d.Flange[0], 7, false);
    EXPECT_EQ(FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0), CheckFailed);
    const std::string listing = fx.Listing();
    EXPECT_TRUE(Has(listing, "***********按活套法兰校核(F1)***********\n")) << gbk::ToUtf8(listing);
    EXPECT_TRUE(Has(listing, "反向法兰应力计算： \n          环向应力：许用应力: 160MPa          σTr=170.059MPa       \n"
                             "$应力校核不合格。 \n预紧状态下的刚度系数：Ja=1.86109\n操作状态下的刚度系数：Jp=3.29499\n"));
    EXPECT_NEAR(d.Flange[0]->GasketLoadDiameter, 852.110198f, 1e-3);
    EXPECT_NEAR(d.Flange[0]->OperatingMoment, 55951248.9f, 8);
    EXPECT_NEAR(d.Flange[0]->MomentArmLT, -13.527550f, 1e-5);
    EXPECT_TRUE(Has(fx.Sheet(), "\n075 1.252\n"));
}

// The other forms of ShapeForm checked at 60 mm, against the formulas worked by hand. Common to the
// forms on the worked gasket (D1 1015, D2 1055, b0 10 > 6.4): b = 8.000562, DG = 1038.998875,
// LG = 25.500562, Fp = 167134.2, F = π/4·DG²·1.6 = 1356563.2, Wp 1523697.4, Am = Wp/176 =
// 8657.37, Ab 12176.21, W 2041691.5, Ma = W·LG = 5.20643e7; K = 1130/1000 = 1.13: Y 15.905816,
// Z 8.222824, U 17.478880, T 1.866257; h0 = √(1000·12) = 109.5445.
//
// Form 1, loose (h 0): DG = (Di + lip 1060)/2 = 1030, b as above; Wa = π·1030·b·11 = 284776,
//   Fp = 165688.7, Wp = π/4·1030²·1.6 + Fp = 1498853, Am = 8516.21, W 2027858;
//   LD = (1090 − 1000)/2 = 45, LT = LG = 30; Ma = W·30 = 6.08357e7; FD = 1256637,
//   FT = F − FD = 76529.2; Mp = FD·45 + FT·30 + Fp·30 = 6.38151e7 = Mo;
//   σT = Y·Mo/(60²·1000) = 281.953, (σH + σT)/2 = 140.977;
//   Ja = 109.4·Ma/(201000·60³·0.2·ln 1.13) = 6.27137, Jp (191000, Mp) = 6.92293;
//   the search: σT ≤ 160 from t ≥ √(Y·Mo/(160·1000)) = 79.65, Jp ≤ 1 from t ≥ 114.353 → 115;
//   shear on the lip: τ = W/(π·1000·20) = 32.2744, Wp/(π·1000·20) = 23.855.
// Form 2 with a hub, as integral (F = FL, V = VL of A = 2/3, h/h0 = 40/109.5445): FL 2.156151,
//   VL 2.464330, f 1, B1 = Di (20·20 ≤ 1000); e = FL/h0 = 0.0196829, d = 12²·h0·U/VL =
//   111882, L = 60³/d + (60e + 1)/T = 3.099206; LD 45, LT = (45 + LG)/2 = 35.250281;
//   Mp = FD·45 + FT·LT + Fp·LG = 6.43331e7 = Mo; σH = Mo/(L·20²·1000) = 51.8948,
//   σR = (1.33·60e + 1)·Mo/(L·60²·1000) = 14.8229, σT = Y·Mo/(60²·1000) − Z·σR = 162.356;
//   Ja = |52.14·VL·Ma/(L·201000·12²·0.2·h0)| = 3.40393, Jp 4.42627; [σ]H = 1.5·160 = 240.
// Form 3, loose (weld height 10 as h): Di = 1000 + 2·12 = 1024 after the bolt loads; LD =
//   (1090 − 1024)/2 = 33, LT = (33 + LG)/2 = 29.250281; K = 1130/1024 = 1.103516: Y 19.669992;
//   FD = π/4·1024²·1.6 = 1317679, FT = 38883.7; Mp = 4.88828e7 > Ma·160/178 = 4.67994e7, so
//   Mo = Mp; σT = Y·Mo/(60²·1024) = 260.83; Ja = 109.4·Ma/(201000·60³·0.2·ln K) = 6.65942,
//   Jp 6.57984; the search: Ja ≤ 1 from t ≥ 112.883 → 113; shear on D = 1024: 31.7329, 23.682.
// Form 3 with a hub, as integral (weld height 10 as h): h/h0 = 0.0912871, C = 43.68·(h/h0)⁴ =
//   0.0303333: F 0.904792, V 0.466403, f 2.323574, B1 = Di; e = F/h0 = 0.00825958, L = 1.16676;
//   LD = LA + δ1/2 = 35, Mo 5.17667e7: σH = f·Mo/(L·400·1000) = 257.731 > [σ]H = min(240, 1.5·170)
//   = 240, σR 20.4476, σT 60.5827, 139.089, 159.157; Ja 1.14083, Jp 1.1937 (hub rule, 0.3).
// Form 5 (as Form 4 of the worked check at 60): F 0.862914, V 0.315914, f 1.206909, B1 = Di,
//   L = 60³/d + (60e + 1)/T = 1.036575, Mo 5.17667e7: σH = f·Mo/(L·400·1000) = 150.683,
//   σR 22.5925, σT 42.9459, (σH + σR)/2 86.6379, (σH + σT)/2 96.8146; Ja 0.869777,
//   Jp 0.910084; [σ]H = min(240, 1.5·170) = 240; shear on D = Di + 2δ0 = 1024: 31.7329, 23.682.
// Form 6, integral reverse: Di = 1002, Do = 1026, Df 800, Db 900, 24 bolts, gasket 820/870:
//   b 8.944901, DG 852.110198, LG 23.944901, Wp 1065684, Am 6055.02, Ab 8117.48, W 1388905,
//   Ma 3.32572e7; LD = (Do − Db − δ1)/2 = 53, LT = (Db − (Di + DG)/2)/2 = −13.527550;
//   FD = π/4·1002²·1.6 = 1261669, FT = π/4·(1002² − DG²)·1.6 = 349234.8;
//   Mp = |FD·53 + FT·LT − Fp·LG| = 5.84746e7 = Mo; K = 1026/800 = 1.2825: Y 7.944240,
//   Z 4.101707, U 8.729915, T 1.804805; αr = (1 + 0.668·2.2825/Y)/K² = 0.724661, Ur 6.326227,
//   Tr = αr·T·(Z + 0.3)/(Z − 0.3) = 1.514285, Yr = αr·Y = 5.756879; h0 = √(1026·12) =
//   110.9595: F 0.863770, V 0.317584, f 1.222077, e 0.00778456, L = 60³/(12²·h0·Ur/V) +
//   (60e + 1)/Tr = 1.647466; σHr = f·Mo/(L·400·800) = 135.55, σRr = (1.33·60e + 1)·Mo/
//   (L·60²·800) = 19.9801, σTr = Yr·Mo/(60²·800) − Z·σRr·(0.67·60e + 1)/(1.33·60e + 1) =
//   50.5165, σ'Tr = Mo/(60²·800)·(Y − 2K²(1 + 40e)/((K² − 1)L)) = 78.8449; Ja 0.346941,
//   Jp 0.641947; [σ]H = min(240, 2.5·170) = 240.
TEST(FlangeForms, OtherFormsByHand) {
    const struct {
        int form;
        bool hub;
        int result;
        float DG, LD, LT, Mp, Y;
        const char* stresses;
        const char* after;
    } cases[] = {
        {1, false, CheckFailed, 1030, 45, 30, 6.38151e7f, 15.905816f,
         "法兰应力计算： \n          环向应力：许用应力: 160MPa          σT=281.953MPa       \n$应力校核不合格。 \n"
         "预紧状态下的刚度系数：Ja=6.27137\n操作状态下的刚度系数：Jp=6.92293\n",
         "$刚度校核不合格。 \n@满足强度及刚度的法兰有效厚度(mm):115 \n"
         "预紧状态下的切应力：许用应力: 151.2MPa         τ=32.2744MPa       \n"
         "操作状态下的切应力：许用应力: 136MPa         τ=23.855MPa       \n@切应力校核合格。 \n"},
        {2, true, CheckFailed, 1038.998875f, 45, 35.250281f, 6.43331e7f, 15.905816f,
         "法兰应力计算： \n          轴向应力：许用应力: 240MPa          σH=51.8948MPa       \n"
         "          径向应力：许用应力: 160MPa          σR=14.8229MPa       \n"
         "          环向应力：许用应力: 160MPa          σT=162.356MPa       \n"
         "          组合应力：许用应力: 160MPa  (σH+σR)/2=33.3588MPa       \n"
         "          组合应力：许用应力: 160MPa  (σH+σT)/2=107.125MPa       \n$应力校核不合格。 \n"
         "预紧状态下的刚度系数：Ja=3.40393\n操作状态下的刚度系数：Jp=4.42627\n",
         "$刚度校核不合格。 \n"},
        {3, false, CheckFailed, 1038.998875f, 33, 29.250281f, 4.88828e7f, 19.669992f,
         "法兰应力计算： \n          环向应力：许用应力: 160MPa          σT=260.83MPa       \n$应力校核不合格。 \n"
         "预紧状态下的刚度系数：Ja=6.65942\n操作状态下的刚度系数：Jp=6.57984\n",
         "$刚度校核不合格。 \n@满足强度及刚度的法兰有效厚度(mm):113 \n"
         "预紧状态下的切应力：许用应力: 151.2MPa         τ=31.7329MPa       \n"
         "操作状态下的切应力：许用应力: 136MPa         τ=23.682MPa       \n@切应力校核合格。 \n"},
        {3, true, CheckFailed, 1038.998875f, 35, 35.250281f, 5.17667e7f, 15.905816f,
         "法兰应力计算： \n          轴向应力：许用应力: 240MPa          σH=257.731MPa       \n"
         "          径向应力：许用应力: 160MPa          σR=20.4476MPa       \n"
         "          环向应力：许用应力: 160MPa          σT=60.5827MPa       \n"
         "          组合应力：许用应力: 160MPa  (σH+σR)/2=139.089MPa       \n"
         "          组合应力：许用应力: 160MPa  (σH+σT)/2=159.157MPa       \n$应力校核不合格。 \n"
         "预紧状态下的刚度系数：Ja=1.14083\n操作状态下的刚度系数：Jp=1.1937\n",
         "$刚度校核不合格。 \n"},
        {5, true, CheckPassed, 1038.998875f, 35, 35.250281f, 5.17667e7f, 15.905816f,
         "法兰应力计算： \n          轴向应力：许用应力: 240MPa          σH=150.683MPa       \n"
         "          径向应力：许用应力: 160MPa          σR=22.5925MPa       \n"
         "          环向应力：许用应力: 160MPa          σT=42.9459MPa       \n"
         "          组合应力：许用应力: 160MPa  (σH+σR)/2=86.6379MPa       \n"
         "          组合应力：许用应力: 160MPa  (σH+σT)/2=96.8146MPa       \n@应力校核合格。 \n"
         "预紧状态下的刚度系数：Ja=0.869777\n操作状态下的刚度系数：Jp=0.910084\n",
         "@刚度校核合格。 \n预紧状态下的切应力：许用应力: 151.2MPa         τ=31.7329MPa       \n"
         "操作状态下的切应力：许用应力: 136MPa         τ=23.682MPa       \n@切应力校核合格。 \n\n"},
        {6, true, CheckPassed, 852.110198f, 53, -13.527550f, 5.84746e7f, 7.944240f,
         "反向法兰应力计算： \n  法兰颈部轴向应力：许用应力: 240MPa          σHr=135.55MPa       \n"
         "法兰外径处径向应力：许用应力: 160MPa          σRr=19.9801MPa       \n"
         "法兰外径处环向应力：许用应力: 160MPa          σTr=50.5165MPa       \n"
         "          组合应力：许用应力: 160MPa  (σHr+σRr)/2=77.765MPa       \n"
         "          组合应力：许用应力: 160MPa  (σHr+σTr)/2=93.0332MPa       \n"
         "法兰内径处环向应力：许用应力: 160MPa          σ'Tr=78.8449MPa       \n@应力校核合格。 \n"
         "预紧状态下的刚度系数：Ja=0.346941\n操作状态下的刚度系数：Jp=0.641947\n",
         "@刚度校核合格。 \n\n"},  // no shear check for Form 6
    };
    for (const auto& c : cases) {
        Installation fx;
        DataPackage d;
        WorkedVessel(d, 60);
        ShapeForm(*d.Flange[0], c.form, c.hub);
        const int r = FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0);
        const std::string listing = fx.Listing();
        SCOPED_TRACE(testing::Message() << "form " << c.form << "\n" << gbk::ToUtf8(listing));
        EXPECT_EQ(r, c.result);
        const Flange& f = *d.Flange[0];
        EXPECT_NEAR(f.GasketLoadDiameter, c.DG, 1e-3);
        EXPECT_NEAR(f.MomentArmLD, c.LD, 1e-4);
        EXPECT_NEAR(f.MomentArmLT, c.LT, 1e-4);
        EXPECT_NEAR(f.OperatingMoment, c.Mp, c.Mp * 1e-5);
        EXPECT_NEAR(f.FactorY, c.Y, 1e-5);
        EXPECT_TRUE(Has(listing, std::string("t=60mm时： \n") + c.stresses + c.after));
    }
}

// The allowable hub stress by form, with [σ]tr 160 and a weaker shell [σ]n_t 100 (1.5·100 =
// 150, 2.5·100 = 250), and 60 (2.5·60 = 150) for the tapered Form 4.
TEST(FlangeForms, AllowableHubStressByForm) {
    const struct {
        int form, kind;
        double d0, d1, shell, expected;
    } cases[] = {
        {1, 1, 12, 20, 100, 240}, {2, 1, 12, 20, 100, 240},       // 1.5·[σ]tr
        {3, 1, 12, 20, 100, 150}, {5, 1, 12, 20, 100, 150},       // min(1.5·[σ]tr, 1.5·[σ]n_t)
        {4, 1, 12, 20, 100, 240}, {4, 1, 12, 20, 60, 150},        // tapered: min(240, 2.5·[σ]n_t)
        {4, 1, 12, 12, 60, 240},                                  // straight hub: 1.5·[σ]tr
        {6, 1, 12, 20, 60, 150}, {7, 2, 12, 12, 60, 240},
        {1, 2, 12, 20, 100, -1}, {3, 2, 12, 20, 100, -1},         // loose: left as it was
    };
    for (const auto& c : cases) {
        output w;
        w.Form = c.form;
        w.CalcKind = c.kind;
        w.NeckSmallEndThickness = c.d0;
        w.NeckLargeEndThickness = c.d1;
        w.AllowableStressTrial = 160;
        w.ShellAllowableStressDesign = c.shell;
        w.AllowableHubStress = -1;
        CalculateAllowableHubStress(w);
        EXPECT_DOUBLE_EQ(w.AllowableHubStress, c.expected) << c.form << " " << c.kind << " " << c.shell;
    }
}

// External loads and external pressure at 60 mm (the numbers of OtherFormsByHand otherwise).
// M 3e7 N·mm, Fa 2e5 N: Wp = 1523697.4 + 2e5 + 4·3e7/DG (115495.8) = 1839193, Am = Wp/176 =
//   10449.96, W = (Am + 12176.21)/2·196 = 2217365, Ma = W·LG = 5.65441e7;
//   Form 2 loose: R = ln 1.13·60³·1000/24 = 1099959, J = Jr(60, 65) = 2123062, share
//   R/(R + 0.3846·J) = 0.573945; Mp = 6.43331e7 + Fa·45 + 0.573945·4M·45/(1090 − 90) = 6.43331e7
//   + 9e6 + 3.09930e6 = 7.64324e7; σT = Y·Mp/(60²·1000) = 337.7; Ja 5.82895, Jp 8.29171.
//   Form 5: L 1.036575, R = 0.0874·12²·L·h0·1000/V = 4523733, J = Jr(60, 65) + Jh(16, 40) =
//   2170795, share 0.844197; Mp = 5.17667e7 + 2e5·35 + 0.844197·4M·35/(1090 − 70) = 6.22428e7;
//   σH = 1.206909·Mp/(L·400·1000) = 181.177; Ja 0.944616, Jp 1.09426.
// p −0.5 (pc 0.5): Am = Aa = 287262/196 = 1465.62, W = 1336900, Ma = 3.40917e7, FD = π/4·1000²·0.5
//   = 392699, FT = π/4·DG²·0.5 − FD = 31226.9; Mp = (LD − LG)·FD + (LT − LG)·FT, Mo = max(Ma·160/178
//   = 3.06442e7, Mp):
//   Form 2 loose (LD 45, LT 35.250281): Mp = 7657374 + 304452 = 7.96186e6, σT = Y·Mo/(60²·1000)
//   = 135.395, Ja = 109.4·Ma/(201000·60³·0.2·ln 1.13) = 3.51441, Jp (Mp) 0.863736;
//   Form 5 (LD 35): Mp = 3730428 + 304452 = 4.03487e6, σH = f·Mo/(L·400·1000) = 89.1996.
TEST(FlangeForms, ExternalLoadsAndExternalPressureByHand) {
    const struct {
        int form;
        bool hub;
        float p, M, F;
        float Am, Mp, Mo;
        const char* lines;
    } cases[] = {
        {2, false, 1.6f, 3e7f, 2e5f, 10449.96f, 7.64324e7f, 7.64324e7f,
         "环向应力：许用应力: 160MPa          σT=337.7MPa       \n$应力校核不合格。 \n"
         "预紧状态下的刚度系数：Ja=5.82895\n操作状态下的刚度系数：Jp=8.29171\n"},
        {5, true, 1.6f, 3e7f, 2e5f, 10449.96f, 6.22428e7f, 6.22428e7f,
         "轴向应力：许用应力: 240MPa          σH=181.177MPa       \n"},
        {2, false, -0.5f, 0, 0, 1465.62f, 7.96186e6f, 3.06442e7f,
         "环向应力：许用应力: 160MPa          σT=135.395MPa       \n@应力校核合格。 \n"
         "预紧状态下的刚度系数：Ja=3.51441\n操作状态下的刚度系数：Jp=0.863736\n"},
        {5, true, -0.5f, 0, 0, 1465.62f, 4.03487e6f, 3.06442e7f,
         "轴向应力：许用应力: 240MPa          σH=89.1996MPa       \n"},
    };
    for (const auto& c : cases) {
        Installation fx;
        DataPackage d;
        WorkedVessel(d, 60);
        d.General[0]->DesignPressure = c.p;
        Flange& f = *d.Flange[0];
        ShapeForm(f, c.form, c.hub);
        f.BendingMoment = c.M;
        f.AxialForce = c.F;
        FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0);
        const std::string listing = fx.Listing();
        SCOPED_TRACE(testing::Message() << "form " << c.form << " p " << c.p << "\n" << gbk::ToUtf8(listing));
        EXPECT_NEAR(f.BoltAreaRequired, c.Am, 0.01);
        EXPECT_NEAR(f.OperatingMoment, c.Mp, c.Mp * 1e-5);
        EXPECT_NEAR(f.DesignMoment, c.Mo, c.Mo * 1e-5);
        EXPECT_TRUE(Has(listing, c.lines));
        // under external pressure only the required and the actual areas are listed
        if (c.p < 0) {
            EXPECT_TRUE(Has(listing, "当螺栓为36×M24 时： \n需要的螺栓总截面积Am(mm^2)：1465.62 \n"
                                     "实际使用的螺栓总截面积Am(mm^2)：12176.2 \n@螺栓面积校核合格。\n"));
        }
    }
}

// The warnings on the bolt spacing π·1090/n against 2d + 6δf/(m + 0.5) = 48 + 300/2.5 = 168 at
// 50 mm and the minimum 56 of M24: 12 bolts, 285.361 > 168 (and Ab = 12·π/4·20.752² = 4058.74
// < Am 8657.37: result 4 after the warning); 80 bolts, 42.8042 < 56, the check goes on.
TEST(FlangeForms, BoltSpacingWarnings) {
    const struct {
        int bolts, result;
        const char* lines;
    } cases[] = {
        {12, BoltAreaInsufficient,
         "当螺栓为12×M24 时： \n螺栓最大间距(mm)：168 \n实际螺栓间距(mm)：285.361 \n$螺栓间距不宜超过螺栓最大间距。\n"},
        {80, CheckFailed,
         "当螺栓为80×M24 时： \n螺栓最小间距(mm)：56 \n实际螺栓间距(mm)：42.8042 \n$螺栓间距不宜小于螺栓最小间距。\n"},
    };
    for (const auto& c : cases) {
        Installation fx;
        DataPackage d;
        WorkedVessel(d, 50);
        d.Flange[0]->BoltCount = c.bolts;
        EXPECT_EQ(FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0), c.result) << c.bolts;
        EXPECT_TRUE(Has(fx.Listing(), c.lines)) << gbk::ToUtf8(fx.Listing());
    }
}

// A shear height of 2 mm at 60 mm (loads of OtherFormsByHand): the shear verdict fails and the
// minimum height max(1.25·W/(π·D·189), 1.25·Wp/(π·D·170)) is listed; the result stays that of
// the stresses. Form 1 on the lip, D = Di 1000: τ = 2027857.6/(π·1000·2) = 322.744, 238.55,
// minimum 1.25·2027857.6/(π·1000·189) = 4.2690948. Form 5, D = 1000 + 2·12:
// τ = 2041691.5/(π·1024·2) = 317.329, 236.82, minimum 4.19748.
TEST(FlangeForms, ShearCheckThatFails) {
    const struct {
        int form;
        bool hub;
        int result;
        const char* lines;
    } cases[] = {
        {1, false, CheckFailed,
         "预紧状态下的切应力：许用应力: 151.2MPa         τ=322.744MPa       \n"
         "操作状态下的切应力：许用应力: 136MPa         τ=238.55MPa       \n$切应力校核不合格。 \n@最小翻边厚度(mm):4.26909 \n"},
        {5, true, CheckPassed,
         "预紧状态下的切应力：许用应力: 151.2MPa         τ=317.329MPa       \n"
         "操作状态下的切应力：许用应力: 136MPa         τ=236.82MPa       \n$切应力校核不合格。 \n"
         "@最小剪切面计算高度(mm):4.19748 \n"},
    };
    for (const auto& c : cases) {
        Installation fx;
        DataPackage d;
        WorkedVessel(d, 60);
        ShapeForm(*d.Flange[0], c.form, c.hub);
        d.Flange[0]->LipThickness = 2;
        d.Flange[0]->ShearHeight = 2;
        EXPECT_EQ(FlangeCalculate(d.Flange[0], d.Cylinder[0], d.General[0], "", 0), c.result) << c.form;
        EXPECT_TRUE(Has(fx.Listing(), c.lines)) << gbk::ToUtf8(fx.Listing());
    }
}
