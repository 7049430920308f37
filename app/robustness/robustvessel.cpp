// The parts of the valid vessel that the robustness rounds start from, and the walk of the
// cylinder form model.
#include "robustvessel.h"
#include <cstring>
#include "cylinderform.h"
#include "fixedsheetform.h"
#include "flangeform.h"
#include "headform.h"
#include "gbktext.h"
#include "listhelpers.h"
#include "nozzlefixture.h"
#include "nozzleform.h"
#include "platform.h"
#include "sampletubesheet.h"
#include "tubesheetform.h"
#include "workedflange.h"

namespace {

const char ShellName[] = "壳程圆筒";
const char ChannelName[] = "管箱圆筒";
const char FloatingChannelName[] = "浮动管箱";
const char ChannelFlangeName[] = "管箱法兰";

// Typed properties of Q345R plate at 100 °C after the sample tables; C1 = 0.3 entered, C2 = 1.
template <class R>
void Q345R(R& r) {
    r.TestKind = 1;
    r.CorrosionAllowance = 1;
    r.NegativeToleranceGiven = 1;
    r.NegativeTolerance = 0.3f;
    r.MaterialType = 1;
    gbk::SetField(r.MaterialName, "Q345R");
    r.AllowableStressT = 189;
    r.AllowableStress20 = 189;
    r.YieldStrength20 = 345;
    r.YieldStrengthT = 315;
    r.ElasticModulusT = 197000;
}

Cylinder& ShellOf(DataPackage& d, int i, const char* name, float p, float di) {
    General& g = *d.General[i];
    g.DesignPressure = p;
    g.DesignTemperature = 100;
    g.InnerDiameter = di;
    Cylinder& c = *d.Cylinder[i];
    gbk::SetField(c.Name, name);
    c.Property = CylinderProperty::GeneralVessel;
    c.Length = 3000;
    Q345R(c);
    return c;
}

template <class R>
void Ring(R& type, R& size, const char* t, const char* s) {
    gbk::SetField(type, t);
    gbk::SetField(size, s);
}

Head& HeadOn(DataPackage& d, int slot, int cylinder, const char* name, int32_t kind) {
    Head& h = *d.Head[slot];
    gbk::SetField(h.Name, name);
    std::memcpy(h.CylinderName, d.Cylinder[cylinder]->Name, sizeof h.CylinderName);
    h.CylinderIndex = cylinder;
    h.Property = HeadProperty::GeneralVessel;
    h.Kind = kind;
    h.MaterialStandard = d.Cylinder[cylinder]->MaterialStandard;
    Q345R(h);
    return h;
}

}  // namespace

void AddCylinders(DataPackage& d, int /*vessel*/) {
    // 0: internal pressure with extra loads, checked (the flange and the cones sit on it).
    Cylinder& a = ShellOf(d, 0, "内压筒体", 1.6f, 1000);
    a.NominalThickness = 12;
    a.LiquidHeadPressure = 0.05f;
    a.HasExtraLoad = 1;
    a.AxialForce = 1e5f;
    a.BendingMoment = 2e7f;
    a.StressPointAngle = 30;
    a.LoadCombinationFactor = 1.2f;

    // 1: external pressure, small and large rings outside, extra loads, checked.
    Cylinder& b = ShellOf(d, 1, "外压筒体", -0.4f, 1200);
    b.NominalThickness = 12;
    b.ExternalCalcLength = 6000;
    b.RingLayout = StiffeningRingLayout::LargeAndSmallRings;
    b.RingPosition = StiffeningRingPosition::Outside;
    b.SmallRingMaterialType = 1;
    gbk::SetField(b.SmallRingMaterialName, "Q345R");
    b.SmallRingYieldStrengthT = 315;
    Ring(b.SmallRingSectionType, b.SmallRingSectionSize, "扁钢", "-100x10");
    b.SmallRingArea = 1000;
    b.SmallRingInertia = 833333;
    b.SmallRingC = 50;
    b.SmallRingD = 50;
    b.SmallRingLs = 1000;
    b.SmallRingLB = 3000;
    b.LargeRingMaterialType = 1;
    gbk::SetField(b.LargeRingMaterialName, "Q345R");
    b.LargeRingYieldStrengthT = 315;
    Ring(b.LargeRingSectionType, b.LargeRingSectionSize, "扁钢", "-160x16");
    b.LargeRingArea = 2560;
    b.LargeRingInertia = 5461333;
    b.LargeRingC = 80;
    b.LargeRingD = 80;
    b.LargeRingLF = 3000;
    b.SegmentCount = 3;
    b.SegmentLengths[0] = 1000;
    b.SegmentLengths[1] = 1000;
    b.SegmentLengths[2] = 1000;
    b.HasExtraLoad = 1;
    b.AxialForce = -2e5f;
    b.BendingMoment = 1e7f;
    b.LoadCombinationFactor = 1.0f;
    b.Ku = 1;
    b.UnsupportedLength = 6000;
    b.Cm = 1;

    // 2: external pressure without rings, GB/T 150.2 tables, its length designed.
    Cylinder& c = ShellOf(d, 2, "无加强圈筒体", -0.2f, 800);
    c.MaterialStandard = MaterialStandard::GBT150_2;
    c.NominalThickness = 10;
    c.ExternalCalcLength = 0;
    c.RingLayout = StiffeningRingLayout::NoRings;

    // 3: internal pressure, checked: the shell of the welded and ribbed flat covers.
    Cylinder& e = ShellOf(d, 3, "平盖筒体", 1.0f, 1200);
    e.NominalThickness = 12;

    // 4: internal pressure, designed, with its test pressure given and a pneumatic test.
    Cylinder& f = ShellOf(d, 4, "设计筒体", 2.5f, 800);
    f.TestKind = PressureTestKind::Pneumatic;
    f.TestPressure = 3.0f;

    // 5, 6, 7: shell, channel and floating channel of the exchangers, Di 1000, checked.
    const char* exchanger[] = {ShellName, ChannelName, FloatingChannelName};
    for (int k = 0; k < 3; ++k) {
        Cylinder& x = ShellOf(d, 5 + k, exchanger[k], k == 0 ? 1.0f : 1.6f, 1000);
        x.Property = k == 0 ? CylinderProperty::ExchangerShell : CylinderProperty::ExchangerChannel;
        x.NominalThickness = 12;
        x.PoissonRatio = 0.3f;
        d.General[5 + k]->ExchangerType = ExchangerType::FloatingHead;
    }
}

void AddHeads(DataPackage& d, int vessel) {
    if (vessel == 1) {
        AddConesAndCovers(d);
        return;
    }
    // On the internal-pressure cylinder, one head of every calculated kind.
    Head& sphere = HeadOn(d, 0, 0, "半球形封头", HeadKind::Hemispherical);
    sphere.SphereInnerRadius = 500;
    sphere.HasExtraLoad = 1;
    sphere.AxialForce = 5e4f;
    sphere.BendingMoment = 1e6f;
    sphere.StressPointAngle = 45;
    sphere.SphereSectionAngle = 60;
    sphere.LoadCombinationFactor = 1.2f;
    Head& ellipse = HeadOn(d, 1, 0, "椭圆封头", HeadKind::Ellipsoidal);
    ellipse.EllipsoidInnerDepth = 250;
    ellipse.HasOpening = 1;
    Head& dished = HeadOn(d, 2, 0, "碟形封头", HeadKind::Dished);
    dished.SphereInnerRadius = 1000;
    dished.KnuckleRadius = 150;
    dished.NominalThickness = 10;
    Head& cap = HeadOn(d, 3, 0, "球冠形封头", HeadKind::SphericalCap);
    cap.SphericalCapForm = SphericalCapForm::EndHead;
    cap.SphericalCapRadius = 900;
    // On the external-pressure cylinders.
    Head& outer = HeadOn(d, 4, 1, "外压椭圆封头", HeadKind::Ellipsoidal);
    outer.EllipsoidInnerDepth = 300;
    outer.NominalThickness = 12;
    Head& outerSphere = HeadOn(d, 5, 2, "外压半球形封头", HeadKind::Hemispherical);
    outerSphere.SphereInnerRadius = 400;
    Head& outerDished = HeadOn(d, 6, 2, "外压碟形封头", HeadKind::Dished);
    outerDished.SphereInnerRadius = 800;
    outerDished.KnuckleRadius = 120;
    Head& intermediate = HeadOn(d, 7, 1, "中间球冠形封头", HeadKind::SphericalCap);
    intermediate.SphericalCapForm = SphericalCapForm::IntermediateHead;
    intermediate.SphericalCapRadius = 1100;
    intermediate.ConvexSidePressure = 0.3f;
    intermediate.ConvexSideCorrosionAllowance = 1;
}

namespace {

// A cone segment of Q345R plate.
void ConeSegment(Head& h, int s, float nominal) {
    h.ConeSegmentNominalThickness[s] = nominal;
    h.ConeSegmentNegativeToleranceGiven[s] = 1;
    h.ConeSegmentNegativeTolerance[s] = 0.3f;
    h.ConeSegmentMaterialType[s] = 1;
    gbk::SetField(h.ConeSegmentMaterialName[s], "Q345R");
    h.ConeSegmentAllowableStressT[s] = 189;
    h.ConeSegmentAllowableStress20[s] = 189;
    h.ConeSegmentYieldStrength20[s] = 345;
    h.ConeSegmentYieldStrengthT[s] = 315;
    h.ConeSegmentElasticModulusT[s] = 197000;
    h.ConeSegmentPoissonRatio[s] = 0.3f;
}

// A cone of the kind on the internal-pressure cylinder, to a small end of 600 mm.
Head& ConeOn(DataPackage& d, int slot, const char* name, int32_t kind, float alpha, int segments) {
    Head& h = HeadOn(d, slot, 0, name, kind);
    h.ConeHalfAngle = alpha;
    h.ConeSegmentCount = segments;
    for (int s = 0; s < segments; ++s) ConeSegment(h, s, s == 0 ? 0 : 12);
    if (segments > 1) h.ConeSegmentAxialLength[0] = 200;
    h.SmallEndCylinderInnerDiameter = 600;
    h.SmallEndCylinderNominalThickness = 10;
    h.SmallEndCylinderCorrosionAllowance = 1;
    h.SmallEndCylinderNegativeToleranceGiven = 1;
    h.SmallEndCylinderNegativeTolerance = 0.3f;
    h.SmallEndCylinderMaterialType = 1;
    gbk::SetField(h.SmallEndCylinderMaterialName, "Q345R");
    h.SmallEndCylinderAllowableStressT = 189;
    return h;
}

}  // namespace

void AddConesAndCovers(DataPackage& d) {
    // Cones of every kind the head run calculates, on the internal-pressure cylinder.
    ConeOn(d, 0, "无折边锥壳", HeadKind::ConeNoKnuckle, 30, 2);
    Head& large = ConeOn(d, 1, "大端折边锥壳", HeadKind::ConeLargeEndKnuckle, 30, 1);
    large.ConeLargeEndKnuckleRadius = 100;
    large.ConeLargeEndStraightHeight = 20;
    Head& small = ConeOn(d, 2, "小端折边锥壳", HeadKind::ConeSmallEndKnuckle, 30, 1);
    small.ConeSmallEndKnuckleRadius = 50;
    small.ConeSmallEndKnuckleHeight = 15;
    Head& both = ConeOn(d, 3, "两端折边锥壳", HeadKind::ConeBothKnuckles, 30, 2);
    both.ConeLargeEndKnuckleRadius = 100;
    both.ConeSmallEndKnuckleRadius = 50;
    both.ConeLargeEndStraightHeight = 20;
    both.ConeSmallEndKnuckleHeight = 15;
    // Flat covers: bolted to the flange in slot 0, welded, ribbed.
    Head& bolted = HeadOn(d, 4, 0, "螺栓连接平盖", HeadKind::FlatCover);
    bolted.FlatCoverType = FlatCoverType::Bolted1;
    bolted.FlangeIndex = 0;
    gbk::SetField(bolted.FlangeName, "整体法兰");
    Head& welded = HeadOn(d, 5, 3, "焊接平盖", HeadKind::FlatCover);
    welded.FlatCoverType = FlatCoverType::Type7;
    Head& ribbed = HeadOn(d, 6, 3, "带筋平盖", HeadKind::FlatCover);
    ribbed.FlatCoverType = FlatCoverType::Ribbed14;
    ribbed.RibRingOuterDiameter = 300;
    ribbed.RibCount = 6;
    ribbed.RibThickness = 20;
    ribbed.RibHeight = 200;
    gbk::SetField(ribbed.RibMaterialName, "Q345R");
    ribbed.RibAllowableStressT = 189;
    ribbed.CentralRingThickness = 30;
    ribbed.CentralRingHeight = 200;
}

void AddFlanges(DataPackage& d, int /*vessel*/) {
    // The worked integral flange of the flange tests, checked, on the internal-pressure cylinder
    // and on the exchangers' channel.
    for (int k = 0; k < 2; ++k) {
        const int cylinder = k == 0 ? 0 : 6;
        flangefixture::WorkedFlange(d, k, 50, k == 0 ? "整体法兰" : ChannelFlangeName);
        Flange& f = *d.Flange[k];
        std::memcpy(f.CylinderName, d.Cylinder[cylinder]->Name, sizeof f.CylinderName);
        f.CylinderIndex = cylinder;
        gbk::SetField(f.MaterialName, "Q345R");
    }
}

namespace {

// The program tests' sample tubesheet between the exchangers' shell and channel.
TubeSheet& SheetOf(DataPackage& d, int slot, int32_t tubes, float tubeThickness) {
    TubeSheet& t = *d.TubeSheet[slot];
    gbk::SetField(t.ShellCylinderName, ShellName);
    t.ShellCylinderIndex = 5;
    gbk::SetField(t.ChannelCylinderName, ChannelName);
    t.ChannelCylinderIndex = 6;
    SampleTubeSheet(t, tubes, tubeThickness);
    return t;
}

// The floating-head and packed floating-head sheets: type a, flanged to the channel.
TubeSheet& FloatingSheetOf(DataPackage& d, int slot) {
    TubeSheet& t = SheetOf(d, slot, 500, 2);
    gbk::SetField(t.ChannelFlangeName, ChannelFlangeName);
    t.ChannelFlangeIndex = 1;
    t.ConnectionType = TubeSheetType::A;
    t.TubeEffectiveLength = 6000;
    t.TubeBucklingLength = 3000;
    return t;
}

}  // namespace

void AddUTubeSheet(DataPackage& d, int vessel) {
    if (vessel != 1) return;
    TubeSheet& t = SheetOf(d, 0, 250, 2.5f);
    t.ConnectionType = TubeSheetType::B;
    t.PassPartitionArea = 12000;
    t.UTubeStraightLength = 3000;
}

void AddFloatingHeadSheet(DataPackage& d, int vessel) {
    if (vessel == 1) FloatingSheetOf(d, 1).FloatingOuterDiameter = 1000;
}

void AddPackedFloatingHeadSheet(DataPackage& d, int vessel) {
    if (vessel != 1) return;
    TubeSheet& t = FloatingSheetOf(d, 2);
    gbk::SetField(t.FloatingChannelCylinderName, FloatingChannelName);
    t.FloatingChannelCylinderIndex = 7;
}

namespace {

// The nozzle fixture's nozzle on a cylinder under external pressure, of pipe grade 20 of the
// sample tables, on the named shell.
Nozzle& NozzleOn(DataPackage& d, int slot, const char* name, const char* shell) {
    Nozzle& n = *d.Nozzle[slot];
    nozzlefixture::ExternalCylinderNozzle(n, name);
    gbk::SetField(n.ShellName, shell);
    gbk::SetField(n.NozzleMaterialName, "20");
    return n;
}

}  // namespace

void AddNozzles(DataPackage& d, int /*vessel*/) {
    NozzleOn(d, 0, "N1", "外压筒体");
    // Under internal pressure 2 MPa (shell 20 mm), without and with nozzle loads.
    for (int k : {1, 2}) {
        Nozzle& n = NozzleOn(d, k, k == 1 ? "N2" : "N3", "内压筒体");
        n.DesignPressure = 2;
        n.ShellNominalThickness = 20;
        n.NozzleOuterDiameter = 219;
        n.NozzleNominalThickness = 12;
        n.NozzleReinforcedLength = 60;
    }
    Nozzle& loaded = *d.Nozzle[2];
    loaded.HasExternalLoads = 1;
    loaded.Pz = 10000;
    loaded.Mx = 1e6f;
    loaded.WorstCaseLoads = 1;
    // A flush nozzle on a sphere whose length the preparation adjusts.
    Nozzle& flush = NozzleOn(d, 3, "N4", "半球形封头");
    flush.ShellForm = NozzleShellForm::SphericalShell;
    flush.SphereReinforcement = SphereReinforcementForm::FlushNozzle;
    flush.NozzleReinforcedLength = 20;
}

namespace {

struct NoMenus : MenuSwitches {
    void SetMenuEnabled(const std::string&, bool) override {}
};

}  // namespace

namespace {

// Activates the form, then loads every page of every listed record and stores it back, and
// closes the form.
// What the commands do with the loaded values before they store a form: every field with an exit
// rule on every page the user can reach is entered and left (its look-ups run on the values the
// records gave), then the pages are shown again as after another form's change, running the exit
// rules of the fields that reload changed.
void LeaveEveryField(formmodel::Form& f, const formmodel::Rule& reload) {
    for (int page = 0; page < f.PageCount(); ++page) {
        if (!f.TabVisible(page)) continue;
        f.SetActivePage(page);
        if (f.ActivePage() != page) continue;
        for (formmodel::Control* c : f.Controls()) {
            if (!c->onExit || c->Page() != page || !c->Enabled() || !c->Visible()) continue;
            if (f.ActivePage() != page) break;  // an exit rule turned the page
            f.UserFocus(c->Name());
        }
        f.LeaveFocus();
    }
    f.ReloadRunningExits(reload);
}

template <class Model>
void WalkListedRecords(Model& form, int pages, void (Model::*load)(int), void (Model::*store)(int)) {
    form.Form().Activate();
    const int listed = static_cast<int>(form["ListBox1"].ListItems().size());
    for (int i = 0; i < listed && i < NozzleCapacity; ++i) {
        form["ListBox1"].SetSelected(i);
        form.ListBox1Click();
        for (int page = 0; page < pages; ++page) {
            (form.*load)(page);
            (form.*store)(page);
        }
        LeaveEveryField(form.Form(), [&] {
            for (int page = 0; page < pages; ++page) (form.*load)(page);
        });
        for (int page = 0; page < pages; ++page) (form.*store)(page);
    }
    form.FormClose();
}

}  // namespace

void WalkCylinderForm(DataPackage& records) {
    formmodel::StandardMaterialLookup materials;
    InstalledRingSections rings;
    NoMenus menus;
    CylinderForm::Services services;
    services.materials = &materials;
    services.rings = &rings;
    services.menus = &menus;
    CylinderForm form(records, services);
    WalkListedRecords(form, ExtraLoadPage + 1, &CylinderForm::LoadCylinderPage, &CylinderForm::StoreCylinderPage);
}

void WalkHeadForm(DataPackage& records) {
    formmodel::StandardMaterialLookup materials;
    InstalledRingSections rings;
    InstalledGaskets gaskets;
    HeadForm::Services services;
    services.materials = &materials;
    services.rings = &rings;
    services.gaskets = &gaskets;
    HeadForm form(records, services);
    WalkListedRecords(form, HeadPageCount, &HeadForm::LoadHeadPage, &HeadForm::StoreHeadPage);
}

void WalkNozzleForm(DataPackage& records) {
    formmodel::StandardMaterialLookup materials;
    NozzleForm::Services services;
    services.materials = &materials;
    NozzleForm form(records, services);
    WalkListedRecords(form, NozzlePageCount, &NozzleForm::LoadNozzlePage, &NozzleForm::StoreNozzlePage);
}

void WalkFlangeForm(DataPackage& records) {
    formmodel::StandardMaterialLookup materials;
    InstalledGaskets gaskets;
    FlangeInputForm::Services services;
    services.materials = &materials;
    services.gaskets = &gaskets;
    FlangeInputForm form(records, services);
    WalkListedRecords(form, FlangePageCount, &FlangeInputForm::LoadFlangePage, &FlangeInputForm::StoreFlangePage);
}

namespace {

// Activates a tubesheet form, enters page 1, loads every page and stores it back, and closes it.
void WalkTubeSheetPages(TubeSheetForm& form) {
    form.FormActivate();
    form.TabSheet1Show();
    for (int page = 1; page <= 5; ++page) {
        form.LoadTubeSheetPage(page);
        form.StoreTubeSheetPage(page);
    }
    LeaveEveryField(form.Form(), [&] {
        for (int page = 1; page <= 5; ++page) form.LoadTubeSheetPage(page);
    });
    for (int page = 1; page <= 5; ++page) form.StoreTubeSheetPage(page);
    form.FormClose();
}

TubeSheetForm::Services TubeSheetServices(formmodel::MaterialLookup& materials, InstalledGaskets& gaskets) {
    TubeSheetForm::Services services;
    services.materials = &materials;
    services.gaskets = &gaskets;
    return services;
}

// The floating-head form on slot 71 hides the floating-end channel cylinder, on 72 the floating
// outer diameter, as the program opens them.
void WalkFloatingForm(DataPackage& records, int index) {
    formmodel::StandardMaterialLookup materials;
    InstalledGaskets gaskets;
    RemovableBundleForm form(false, records, *records.TubeSheet[index], TubeSheetServices(materials, gaskets));
    if (index == 1) form.HideFloatingChannelCylinder();
    else form.HideFloatingOuterDiameter();
    WalkTubeSheetPages(form);
}

}  // namespace

void WalkUTubeSheetForm(DataPackage& records) {
    formmodel::StandardMaterialLookup materials;
    InstalledGaskets gaskets;
    RemovableBundleForm form(true, records, *records.TubeSheet[0], TubeSheetServices(materials, gaskets));
    WalkTubeSheetPages(form);
}

void WalkFloatingHeadSheetForm(DataPackage& records) { WalkFloatingForm(records, 1); }

void WalkPackedFloatingHeadSheetForm(DataPackage& records) { WalkFloatingForm(records, 2); }

void WalkFixedSheetForm(DataPackage& records) {
    formmodel::StandardMaterialLookup materials;
    InstalledGaskets gaskets;
    FixedTubeSheetForm form(records, *records.TubeSheet[3], TubeSheetServices(materials, gaskets));
    WalkTubeSheetPages(form);
}
