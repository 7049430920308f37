/*
 * Shows and hides the four label-and-edit pairs for gasket dimensions on whatever form holds them.
 * ShowFacingFields first hides the pairs and the contact page, then reveals what the facing needs;
 * ShowSeatShapeFields sets the pairs for one contact shape. Both change captions and visibility
 * alone, so typed texts stay.
 */
#include "gasketfaces.h"

void ShowFacingFields(formmodel::Form& f, int facingItem, const GasketFaceFields& g, int contactPage) {
    const char* const all[] = {g.d1Label, g.d1, g.d2Label, g.d2, g.widthLabel, g.width, g.thicknessLabel, g.thickness};
    for (const char* n : all) f[n].SetVisible(false);
    f.SetTabVisible(contactPage, false);
    switch (facingItem) {
    case 0:
    case 1:
        f[g.d1Label].SetCaption("垫片与密封面接触内径D1（mm）：");
        f[g.d2Label].SetCaption("垫片与密封面接触外径D2（mm）：");
        for (const char* n : {g.d1Label, g.d1, g.d2Label, g.d2}) f[n].SetVisible(true);
        break;
    case 2:
        f[g.d1Label].SetCaption("            垫片内径D1（mm）：");
        f[g.d2Label].SetCaption("            垫片外径D2（mm）：");
        for (const char* n : all) f[n].SetVisible(true);
        break;
    case 3: f.SetTabVisible(contactPage, true); break;
    default: break;
    }
}

void ShowSeatShapeFields(formmodel::Form& f, int shape, const GasketFaceFields& g) {
    if (shape < 1 || shape > 7) return;
    for (const char* n : {g.d1Label, g.d1, g.d2Label, g.d2}) f[n].SetVisible(true);
    bool contact = shape == 1 || shape == 7;
    f[g.d1Label].SetCaption(contact ? "垫片与密封面接触内径D1(mm)：" : "            垫片内径D1(mm)：");
    f[g.d2Label].SetCaption(contact ? "垫片与密封面接触外径D2(mm)：" : "            垫片外径D2(mm)：");
    // Shape 2 shows width and thickness, shapes 3 and 7 the width alone, and 1, 4, 5 and 6 just
    // the two diameters.
    bool width = shape == 2 || shape == 3 || shape == 7;
    bool thickness = shape == 2;
    f[g.widthLabel].SetVisible(width);
    f[g.width].SetVisible(width);
    f[g.thicknessLabel].SetVisible(thickness);
    f[g.thickness].SetVisible(thickness);
}
