// The parts of the valid vessel that the robustness rounds start from, and the walk of the
// cylinder form model.
#include "robustvessel.h"
#include <cstring>
#include "cylinderform.h"
#include "gbktext.h"
#include "listhelpers.h"
#include "platform.h"

namespace {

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

void AddCylinders(DataPackage& d) {
    // 0: internal pressure with extra loads, designed.
    Cylinder& a = ShellOf(d, 0, "内压筒体", 1.6f, 1000);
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
}

void AddHeads(DataPackage& d) {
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

struct NoMenus : MenuSwitches {
    void SetMenuEnabled(const std::string&, bool) override {}
};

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
    form.Form().Activate();
    const int listed = static_cast<int>(form["ListBox1"].ListItems().size());
    for (int i = 0; i < listed && i < CylinderCapacity; ++i) {
        form["ListBox1"].SetSelected(i);
        form.ListBox1Click();
        for (int page = NamePage; page <= ExtraLoadPage; ++page) {
            form.LoadCylinderPage(page);
            form.StoreCylinderPage(page);
        }
    }
    form.FormClose();
}
