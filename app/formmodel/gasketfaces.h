#pragma once
// The sealing-face rules that the forms of bolted joints share: which gasket fields and captions
// a facing and a gasket-contact shape show.
#include "formmodel.h"

// The four gasket fields of a page with their labels.
struct GasketFaceFields {
    const char *d1Label, *d1, *d2Label, *d2, *widthLabel, *width, *thicknessLabel, *thickness;
};

// Facing item 0 "平面", 1 "凹凸面", 2 "榫槽面", 3 "其他" (-1 none): the fields of the facing, and
// the tab of the contact-shape page only for "其他".
void ShowFacingFields(formmodel::Form& form, int facingItem, const GasketFaceFields& fields, int contactPage);

// Contact shape 1..7 of the contact-shape page: its fields and captions; another shape changes
// nothing.
void ShowSeatShapeFields(formmodel::Form& form, int shape, const GasketFaceFields& fields);
