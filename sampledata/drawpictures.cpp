// Draws the explanatory pictures of the cylinder, head, nozzle, flange and tubesheet forms as JPEG files into copy/data/pictures.
// Run once; the pictures are committed. Build and run:
//   g++ -std=c++17 -fPIC drawpictures.cpp $(pkg-config --cflags --libs Qt6Widgets) -o /tmp/drawpictures
//   QT_QPA_PLATFORM=offscreen /tmp/drawpictures copy/data/pictures
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace {

// The palette carries meaning across the pictures: Steel fills the surrounding parts, Ink draws
// outlines, and Dim draws dimension lines and their labels. Accent marks the part a picture is
// about, and also the load arrows and moment arcs in the load pictures.
const QColor Steel(200, 210, 225);
const QColor Accent(235, 150, 60);
const QColor Ink(30, 30, 30);
const QColor Dim(20, 80, 200);

// The shaft runs from a to b and the filled head sits at b. It leaves the painter with a 1.5 px
// pen in colour c and no brush, so a caller that goes on drawing outlines or filled parts must set
// both again.
void Arrow(QPainter& p, QPointF a, QPointF b, QColor c = Dim) {
    p.setPen(QPen(c, 1.5));
    p.drawLine(a, b);
    // The head's two back corners lie 8 px from b, 0.4 rad to either side of the way back to a. An
    // arrow from (150, 36) up to (150, 6) has ang = -π/2 and gets its corners at about (153.1,
    // 13.4) and (146.9, 13.4).
    double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
    QPolygonF head;
    head << b << b - QPointF(8 * std::cos(ang - 0.4), 8 * std::sin(ang - 0.4))
         << b - QPointF(8 * std::cos(ang + 0.4), 8 * std::sin(ang + 0.4));
    p.setBrush(c);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

// A dimension between two points with arrows at both ends and a label at its middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF offset = QPointF(4, -4)) {
    // Both arrows start at the middle and point outwards, so the two shafts join into one line
    // with a head at each end. A head is about 7.4 px deep, so below roughly 15 px between a and b
    // the heads run into each other.
    QPointF m = (a + b) / 2;
    Arrow(p, m, a);
    Arrow(p, m, b);
    p.setPen(Dim);
    // The point given to drawText is the left end of the text's baseline, not its centre. Hence a
    // negative x offset centres a label on a horizontal dimension, and a y offset of about 14 puts
    // it below the line.
    p.drawText(m + offset, label);
}

// The size is given in pixels, so the text keeps its proportion to the drawing whatever resolution
// the image reports. Many labels are Chinese; if this family is not installed Qt substitutes
// another one, which must have those characters.
QFont PictureFont() {
    QFont f("WenQuanYi Micro Hei");
    f.setPixelSize(13);
    return f;
}

// The caption of the picture being drawn, written by Caption.
QString pendingCaption;
// Height of the band above a drawing that holds its caption.
constexpr int CaptionBand = 24;

// Draws a picture; a caption given while drawing goes into a band of its own above the drawing,
// so that it never crosses the lines of the drawing.
void Save(const QString& folder, const QString& name, int w, int h, const std::function<void(QPainter&)>& draw) {
    // The callback paints on an image of exactly w by h, so its coordinates are the same with or
    // without a caption. With a caption, the finished drawing is then copied into an image 24 px
    // taller: 300 by 200 becomes 300 by 224.
    QImage drawing(w, h, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    // The caption passes from the callback to this function through one shared variable. Without
    // clearing it, a picture that sets none, such as "dense-forms", would show the caption of the
    // picture saved before it. Pictures must therefore be saved one after another, not nested.
    pendingCaption.clear();
    {
        // The enclosing block ends this painter before the image is copied below; the second
        // painter likewise ends with its own block, before the image is saved.
        QPainter p(&drawing);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(PictureFont());
        draw(p);
    }
    QImage img = drawing;
    if (!pendingCaption.isEmpty()) {
        img = QImage(w, h + CaptionBand, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(PictureFont());
        p.setPen(QColor(30, 30, 30));
        p.drawText(QRectF(0, 2, w, CaptionBand - 2), Qt::AlignCenter, pendingCaption);
        p.drawImage(0, CaptionBand, drawing);
    }
    // The folder must exist already, as nothing here creates it; main makes it before the first
    // picture. A file of the same name is replaced.
    img.save(folder + "/" + name + ".jpg", "JPEG", 90);
}

// A horizontal vessel: cylinder from x0 to x1 with ellipsoidal heads; the highlighted span in accent.
void Vessel(QPainter& p, double x0, double x1, double y0, double y1, double hx0, double hx1) {
    // Each head is half of an ellipse r wide and 2r high, so it stands out r/2 beyond the
    // cylinder, the proportion of a 2:1 ellipsoidal head. With y0 = 50 and y1 = 140, r is 45 and
    // the heads reach 22.5 px past x0 and x1.
    double r = (y1 - y0) / 2;
    p.setPen(QPen(Ink, 2));
    p.setBrush(Steel);
    // Qt counts chord angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 90° and sweeping 180° gives the left half; starting at -90° gives the right
    // half.
    p.drawChord(QRectF(x0 - r * 0.5, y0, r, 2 * r), 90 * 16, 180 * 16);
    p.drawChord(QRectF(x1 - r * 0.5, y0, r, 2 * r), -90 * 16, 180 * 16);
    p.drawRect(QRectF(x0, y0, x1 - x0, y1 - y0));
    // The highlight is painted last, over the steel body, so hx0 and hx1 should lie between x0 and
    // x1. When they equal x0 and x1 only the heads stay steel.
    p.setBrush(Accent);
    p.drawRect(QRectF(hx0, y0, hx1 - hx0, y1 - y0));
    p.setBrush(Qt::NoBrush);
}

// ---- The head form's pictures ----

// Two shell walls in section from y0 down to y1, inner radius r about x = cx.
void ShellWalls(QPainter& p, double cx, double r, double t, double y0, double y1) {
    p.setPen(QPen(Ink, 2));
    p.setBrush(Steel);
    // The thickness t is added outwards, so the inner faces stay at cx - r and cx + r, which is
    // where the Dc dimensions of the covers are taken.
    p.drawRect(QRectF(cx - r - t, y0, t, y1 - y0));
    p.drawRect(QRectF(cx + r, y0, t, y1 - y0));
    p.setBrush(Qt::NoBrush);
}

// The picture's caption, placed by Save above the drawing.
void Caption(QPainter&, int, const QString& text) { pendingCaption = text; }

// The fillet is a right-angled triangle with its right angle at corner. The signs of dx and dy
// choose the quadrant it fills; since y grows downwards, a positive dy puts it below the corner.
// The pen is left thin and the brush off.
void Weld(QPainter& p, QPointF corner, double dx, double dy) {
    QPolygonF tri;
    tri << corner << corner + QPointF(dx, 0) << corner + QPointF(0, dy);
    p.setPen(QPen(Ink, 1));
    p.setBrush(Ink);
    p.drawPolygon(tri);
    p.setBrush(Qt::NoBrush);
}

// Flat cover k (1..13): the cover in accent on the shell, as the cover table numbers them.
void FlatCover(QPainter& p, int k) {
    // All covers share this frame: inner faces at x 60 and 240, outer faces at 50 and 250, cover
    // top at y 70 unless a branch shifts it. The first three branches return on their own, so
    // whatever follows them deals with k of 7 and above.
    const double cx = 150, r = 90, t = 10, top = 70;
    p.setPen(QPen(Ink, 2));
    if (k <= 2) {  // bolted to a flange, with a gasket (type 2: a full-face gasket)
        // The parts stack downwards without gaps: cover from y 70 to 84, gasket to 88, flange to
        // 100, then the shell wall. Changing one height means moving the parts below it.
        ShellWalls(p, cx, r, t, top + 30, 190);
        p.setBrush(Steel);
        p.drawRect(QRectF(cx - r - 40, top + 18, 40 + t, 12));
        p.drawRect(QRectF(cx + r - t + t, top + 18, 40, 12));
        p.setBrush(QColor(90, 90, 90));
        // Only the gasket's outward reach differs between types 1 and 2; its inner edge stays 4 px
        // inside the shell's inner face. On the left it covers x 50 to 64 for type 1 and 24 to 64
        // for type 2.
        double gw = k == 1 ? 14 : 40;
        p.drawRect(QRectF(cx - r - gw + 4, top + 14, gw, 4));
        p.drawRect(QRectF(cx + r - 4, top + 14, gw, 4));
        p.setBrush(Accent);
        p.drawRect(QRectF(cx - r - 40, top, 2 * r + 80, 14));
        p.setPen(QPen(Ink, 2));
        // The bolt lines at x 38 and 262 run from y 62 to 106 and so stick out beyond both cover
        // and flange. The Db dimension below uses the same two x values.
        for (double x : {cx - r - 22, cx + r + 22}) p.drawLine(QPointF(x, top - 8), QPointF(x, top + 36));
        Dimension(p, {cx - r - 22, top - 18}, {cx + r + 22, top - 18}, "Db", {-8, -4});
        return;
    }
    if (k <= 5) {  // self-sealing: the cover inside the shell, held by a ring
        ShellWalls(p, cx, r, t, top - 20, 190);
        p.setBrush(Accent);
        // Types 3, 4 and 5 differ only in depth: the cover starts at y 80, 85 or 90. The dark ring
        // pieces carry the same 5 * (k - 3) shift, which keeps them against the cover's lower
        // edge.
        p.drawRect(QRectF(cx - r + 2, top + 10 + 5 * (k - 3), 2 * r - 4, 24));
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(QRectF(cx - r + 2, top + 34 + 5 * (k - 3), 12, 8));
        p.drawRect(QRectF(cx + r - 14, top + 34 + 5 * (k - 3), 12, 8));
        p.setBrush(Steel);
        p.drawRect(QRectF(cx - r, top - 4, 16, 12));
        p.drawRect(QRectF(cx + r - 16, top - 4, 16, 12));
        Dimension(p, {cx - r, 180}, {cx + r, 180}, "Dc", {-8, -4});
        return;
    }
    if (k == 6) {  // knuckled cover: the cover turns down into the shell
        ShellWalls(p, cx, r, t, top + 40, 190);
        // One closed outline forms the section: up the left outer side, across the top, down the
        // right, then back along the inner contour. The curves take their control points near the
        // corners, which rounds them. The skirt ends at y 110, exactly where the shell walls
        // begin.
        QPainterPath path;
        path.moveTo(cx - r - t, top + 40);
        path.lineTo(cx - r - t, top + 20);
        path.quadTo(cx - r - t, top, cx - r + 20, top);
        path.lineTo(cx + r - 20, top);
        path.quadTo(cx + r + t, top, cx + r + t, top + 20);
        path.lineTo(cx + r + t, top + 40);
        path.lineTo(cx + r, top + 40);
        path.lineTo(cx + r, top + 22);
        path.quadTo(cx + r, top + 12, cx + r - 20, top + 12);
        path.lineTo(cx - r + 20, top + 12);
        path.quadTo(cx - r, top + 12, cx - r, top + 22);
        path.lineTo(cx - r, top + 40);
        path.closeSubpath();
        p.setBrush(Accent);
        p.drawPath(path);
        p.setBrush(Qt::NoBrush);
        Dimension(p, {cx + r + 25, top + 12}, {cx + r + 25, top + 40}, "L", {4, 4});
        Dimension(p, {cx - r, 180}, {cx + r, 180}, "Dc", {-8, -4});
        return;
    }
    // Welded covers 7 to 13: on, into or over the shell, with welds of either side.
    const bool inside = k == 8 || k == 10 || k == 12;
    const bool thick = k == 9;
    // For a cover lying inside, the walls start at y 60, above the cover's top at 80. Otherwise
    // they start at y 86, the underside of a 16 px cover. The thick cover 9 reaches down to 100
    // and simply paints over the first 14 px of wall.
    ShellWalls(p, cx, r, t, top + (inside ? -10 : 16), 190);
    p.setBrush(Accent);
    // An inside cover is as wide as the bore, 180 px; one laid on the shell reaches the outer
    // faces, 200 px. Cover 13 is 230 px wide, and its overhang of 15 px a side leaves room for the
    // second pair of fillets under it.
    double w = inside ? 2 * r : 2 * r + 2 * t + (k == 13 ? 30 : 0);
    double h = thick ? 30 : 16;
    double y = inside ? top + 10 : top;
    p.drawRect(QRectF(cx - w / 2, y, w, h));
    if (thick) {  // the straight section δf under the cover
        p.drawRect(QRectF(cx - r - t, y + h, t, 24));
        p.drawRect(QRectF(cx + r, y + h, t, 24));
        Dimension(p, {cx + r + 28, y + h}, {cx + r + 28, y + h + 24}, QStringLiteral("δf"), {4, 4});
    }
    p.setBrush(Qt::NoBrush);
    double weldY = inside ? y + h : y + h;
    // These fillets sit under the cover against the shell's inner faces, the right one mirrored by
    // its negative dx. Cover 11 differs here by a longer leg down the wall, 14 px instead of 8.
    Weld(p, {cx - r, weldY}, 8, k == 11 ? 14 : 8);
    Weld(p, {cx + r, weldY}, -8, k == 11 ? 14 : 8);
    if (k == 12 || k == 13) {
        Weld(p, {cx - r - t, y + (inside ? 0 : h)}, -8, inside ? -8 : 8);
        Weld(p, {cx + r + t, y + (inside ? 0 : h)}, 8, inside ? -8 : 8);
    }
    Dimension(p, {cx - r, 180}, {cx + r, 180}, "Dc", {-8, -4});
}

// Cone kind 6..10: the large-end cylinder above, the cone, the small-end cylinder below.
void Cone(QPainter& p, int kind) {
    // R and rs are the half widths of the large and small ends. The heights split the picture into
    // the large cylinder from y 30 to 70, the cone from 70 to 150 and the small cylinder from 150
    // to 190.
    const double cx = 150, R = 100, rs = 45, yTop = 30, yL = 70, yS = 150, yBot = 190;
    const bool largeKnuckle = kind == 7 || kind == 9, smallKnuckle = kind == 8 || kind == 9;
    const double shift = kind == 10 ? 40 : 0;  // the eccentric cone's small end off the axis
    p.setPen(QPen(Ink, 3));
    for (int side : {-1, 1}) {
        // Each side is an open line of its own and must not be filled. This relies on the painter
        // having no brush, which holds because Save hands over a fresh one.
        QPainterPath path;
        path.moveTo(cx + side * R, yTop);
        path.lineTo(cx + side * R, yL);
        // For the eccentric cone both small-end walls are placed from the left large-end wall. The
        // left one lands at 50 + 80 = 130 and the right one at 130 + 90 = 220, so the small end is
        // centred at 175, 25 px right of the axis. Concentric cones give 105 and 195.
        double bottom = kind == 10 ? (side < 0 ? cx - R + 2 * shift : cx - R + 2 * shift + 2 * rs) : cx + side * rs;
        // The knuckle replaces the sharp corner at yL with a curve that leaves the cylinder
        // vertically. On the right it goes from (250, 70) to (238, 92), and the line to the small
        // end continues from there.
        if (largeKnuckle) path.quadTo(cx + side * R, yL + 18, cx + side * (R - 12), yL + 22);
        if (smallKnuckle) {
            path.lineTo(bottom - side * 10, yS - 20);
            path.quadTo(bottom, yS - 10, bottom, yS);
        } else {
            path.lineTo(bottom, yS);
        }
        path.lineTo(bottom, yBot);
        p.drawPath(path);
    }
    p.setPen(QPen(Dim, 1, Qt::DashLine));
    p.drawLine(QPointF(cx, yTop), QPointF(cx, yBot));
    Arrow(p, {cx + 10, yS + 20}, {cx + 10, yBot - 2});
    p.setPen(Dim);
    p.drawText(QPointF(cx + R - 20, yTop + 15), "Di");
    p.drawText(QPointF(cx + 18, yL + 45), QString::fromUtf8("α"));
    if (kind == 10) p.drawText(QPointF(cx - R + 25, yL + 45), QString::fromUtf8("α2"));
    if (largeKnuckle) p.drawText(QPointF(cx + R + 4, yL + 20), "r");
    if (smallKnuckle) p.drawText(QPointF(cx + rs + 8, yS - 6), "rs");
}

void DrawHeadPictures(const QString& dir) {
    // The entries are in cover order and read with k - 1, so their number must match the loop
    // below. They are UTF-8 byte strings and have to go through QString::fromUtf8.
    static const char* const coverNames[13] = {"序号1(螺栓连接)", "序号2(螺栓连接)", "序号3(自紧式)", "序号4(自紧式)",
                                               "序号5(自紧式)", "序号6", "序号7", "序号8", "序号9", "序号10",
                                               "序号11", "序号12", "序号13"};
    for (int k = 1; k <= 13; ++k)
        Save(dir, QString("cover%1").arg(k), 300, 200, [k](QPainter& p) {
            FlatCover(p, k);
            Caption(p, 300, QString::fromUtf8(coverNames[k - 1]));
        });
    static const char* const coneNames[5] = {"两端无折边锥壳", "大端有折边锥壳", "小端有折边锥壳", "两端有折边锥壳",
                                             "偏心锥壳"};
    // The kind numbers start at 6, and so do the file names: cone6 to cone10. The name table
    // starts at 0, hence kind - 6.
    for (int kind = 6; kind <= 10; ++kind)
        Save(dir, QString("cone%1").arg(kind), 300, 200, [kind](QPainter& p) {
            Cone(p, kind);
            Caption(p, 300, QString::fromUtf8(coneNames[kind - 6]));
        });
    Save(dir, "head-cap", 300, 200, [](QPainter& p) {
        ShellWalls(p, 150, 100, 10, 90, 190);
        p.setPen(QPen(Ink, 2));
        p.setBrush(Accent);
        // The sweep from 30° to 150° keeps only the top of a wide ellipse, closed by a straight
        // edge, which gives the shallow cap resting on the two walls.
        p.drawChord(QRectF(10, 50, 280, 120), 30 * 16, 120 * 16);
        p.setBrush(Qt::NoBrush);
        Arrow(p, {150, 150}, {210, 62});
        p.setPen(Dim);
        p.drawText(QPointF(185, 120), QStringLiteral("球面半径R"));
        p.drawText(QPointF(120, 45), QStringLiteral("凸面侧"));
        Caption(p, 300, QStringLiteral("球冠形封头"));
    });
    Save(dir, "cover-bolting", 300, 200, [](QPainter& p) {
        FlatCover(p, 1);
        // The D1 label stands above its line and the D2 label below its own, because the lines are
        // only 15 px apart and labels between them would collide.
        Dimension(p, {60, 125}, {240, 125}, "D1", {-8, -4});
        Dimension(p, {46, 140}, {254, 140}, "D2", {-8, 14});
        Caption(p, 300, QStringLiteral("螺栓连接平盖：螺栓及垫片"));
    });
    Save(dir, "cover-ribbed", 300, 200, [](QPainter& p) {
        p.setPen(QPen(Ink, 2));
        p.setBrush(Accent);
        p.drawEllipse(QPointF(150, 110), 80, 80);
        p.setBrush(Steel);
        p.drawEllipse(QPointF(150, 110), 18, 18);
        // Six ribs stand 60° apart. Each runs from the rim of the inner disc, radius 18, to the
        // rim of the cover, radius 80, so the radii here must follow the two circles above.
        for (int k = 0; k < 6; ++k) {
            double a = k * 3.14159265 / 3;
            p.drawLine(QPointF(150 + 18 * std::cos(a), 110 + 18 * std::sin(a)),
                       QPointF(150 + 80 * std::cos(a), 110 + 80 * std::sin(a)));
        }
        p.setBrush(Qt::NoBrush);
        Dimension(p, {70, 195}, {230, 195}, QStringLiteral("加筋圆环外直径"), {-40, -4});
        Caption(p, 300, QStringLiteral("加筋圆形平盖"));
    });
    Save(dir, "seat-shapes", 420, 200, [](QPainter& p) {
        // Seven facings: the gasket (dark) between the faces, numbered as the buttons.
        for (int k = 0; k < 7; ++k) {
            // The facings repeat every 58 px and are 48 px wide, leaving 10 px between them. The
            // seventh starts at 358 and ends at 406, inside the 420 px picture.
            double x = 10 + k * 58;
            p.setPen(QPen(Ink, 1.5));
            p.setBrush(Steel);
            p.drawRect(QRectF(x, 60, 48, 30));
            p.drawRect(QRectF(x, 104 + (k == 2 ? 6 : 0), 48, 30));
            p.setBrush(QColor(60, 60, 60));
            double gx = x + 8 + (k % 3) * 4, gw = 16 + (k == 1 ? 10 : 0);
            // The gasket fills the 14 px gap between the faces, y 90 to 104. Its section is round
            // for the facings numbered 4 and 5, a triangle for 6 and a rectangle for the others,
            // with number 2 being 10 px wider.
            if (k == 3 || k == 4) p.drawEllipse(QRectF(gx, 90, 14, 14));
            else if (k == 5) p.drawPolygon(QPolygonF({QPointF(gx, 104), QPointF(gx + 8, 90), QPointF(gx + 16, 104)}));
            else p.drawRect(QRectF(gx, 90, gw, 14));
            p.setBrush(Qt::NoBrush);
            p.setPen(Ink);
            p.drawText(QRectF(x, 150, 48, 20), Qt::AlignCenter, QString::number(k + 1));
        }
        Caption(p, 420, QStringLiteral("压紧面形状"));
    });
    for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
        Save(dir, hemisphere ? "hemisphere-loads" : "head-loads", 300, 200, [hemisphere](QPainter& p) {
            p.setPen(QPen(Ink, 2));
            p.setBrush(Steel);
            if (hemisphere) {
                // The hemisphere's flat edge lies at y 130, the same height as the cone's base in
                // the other branch. That lets both pictures use the same positions for F, M and θ;
                // only φ is added for the hemisphere.
                p.drawChord(QRectF(70, 50, 160, 160), 0, 180 * 16);
            } else {
                QPolygonF cone;
                cone << QPointF(70, 130) << QPointF(230, 130) << QPointF(185, 60) << QPointF(115, 60);
                p.drawPolygon(cone);
            }
            p.setBrush(Qt::NoBrush);
            Arrow(p, {150, 56}, {150, 14}, Accent);
            p.setPen(Accent);
            p.drawText(QPointF(158, 28), "F");
            p.drawArc(QRectF(30, 70, 40, 40), 30 * 16, 240 * 16);
            p.drawText(QPointF(26, 66), "M");
            p.setPen(Dim);
            p.drawText(QPointF(200, 150), QString::fromUtf8("θ"));
            if (hemisphere) p.drawText(QPointF(210, 80), QString::fromUtf8("φ"));
            Caption(p, 300, hemisphere ? QStringLiteral("半球形封头组合载荷") : QStringLiteral("锥壳组合载荷"));
        });
    }
}


// One flange of form 1..7 in half section, the vessel axis to the left: the shell wall, the ring
// (loose or welded), the hub of the integral forms; y grows downwards from the facing at top.
void FlangeSection(QPainter& p, int form, double top, bool mirror, bool dims) {
    // Horizontal positions are page coordinates, while all heights below are distances from the
    // flange's facing. Y turns such a distance into a page position, so the same code draws a
    // flange running down from the facing or, mirrored, up from it.
    const double axis = 40, wallIn = 150, wall = 12, ringOut = 270, ringT = 34, hubH = 40;
    const bool reverse = form >= 6, loose = form == 1 || form == 2 || form == 7, lap = form == 1;
    auto Y = [&](double y) { return mirror ? top - y : top + y; };
    // Mirroring swaps which of the two heights is the upper one on the page. Taking the minimum
    // and maximum keeps the rectangle's height positive in both cases.
    auto box = [&](double x0, double y0, double x1, double y1) {
        return QRectF(QPointF(x0, std::min(Y(y0), Y(y1))), QPointF(x1, std::max(Y(y0), Y(y1))));
    };
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Steel);
    // Shell wall, running away from the joint.
    double shellFrom = lap ? 6 : (loose ? 0 : ringT);
    // Form 7 counts as both loose and reverse, so this must come after the line above: its wall
    // has to start behind the ring at 34, not at the facing as with the loose form 2.
    if (reverse) shellFrom = ringT;
    // On a reverse flange the wall stands at x 230 to 242 and the ring extends from its outer face
    // inwards to 90. On the others the wall is at 150 to 162 and the ring extends outwards to 270.
    // A loose ring starts 2 px clear of the wall.
    double wx0 = reverse ? ringOut - 40 : wallIn, wx1 = wx0 + wall;
    p.drawRect(box(wx0, shellFrom, wx1, 150));
    if (lap) p.drawRect(box(wallIn, 0, wallIn + 60, 6));  // the lap turned out at the end
    // The ring.
    double rx0 = reverse ? 90 : (loose ? wallIn + wall + 2 : wallIn), rx1 = reverse ? wx1 : ringOut;
    p.setBrush(loose ? QColor(215, 195, 160) : Steel);
    // The lap of form 1 occupies the first 6 px behind the facing, so its ring begins at 6 and
    // ends at 40. The δf dimension further down applies the same shift.
    p.drawRect(box(rx0, lap ? 6 : 0, rx1, (lap ? 6 : 0) + ringT));
    // Hub of the integral forms: a taper from the ring down to the wall.
    if (form == 4 || form == 5 || form == 6) {
        QPolygonF hub;
        double hx = reverse ? wx0 : wallIn + wall;
        // The hub is 18 px thick at the ring and tapers to nothing over hubH. The sign puts it on
        // the outside of the wall for forms 4 and 5 and on the inside for the reverse form 6.
        double big = reverse ? -18 : 18;
        hub << QPointF(hx, Y(ringT)) << QPointF(hx + big, Y(ringT)) << QPointF(hx, Y(ringT + hubH));
        p.drawPolygon(hub);
    }
    if (form == 3 || form == 5) Weld(p, QPointF(rx0, Y(ringT)), 8, mirror ? -8 : 8);
    // The fillet joins the back of the ring to the wall, outside for form 2, where it bridges the
    // 2 px clearance, and inside for form 7. Its height changes sign with mirror because Weld
    // works in page coordinates.
    if (form == 2 || form == 7) Weld(p, QPointF(reverse ? wx0 : wallIn + wall, Y(ringT)), reverse ? -8 : 8, mirror ? -8 : 8);
    p.setBrush(Qt::NoBrush);
    // Bolt hole centre line.
    p.setPen(QPen(Dim, 1, Qt::DashDotLine));
    // The bolt line has to cross the ring: 110 lies within the reverse ring's 90 to 242, and 245
    // within the other rings, which end at 270.
    double bolt = reverse ? 110 : 245;
    p.drawLine(QPointF(bolt, Y(-4)), QPointF(bolt, Y(ringT + 8)));
    p.setPen(QPen(Dim, 1, Qt::DashDotLine));
    p.drawLine(QPointF(axis, Y(-10)), QPointF(axis, Y(160)));
    // The joint and bolting pictures stop here; only the "-dimensions" pictures go on to the
    // measurements and labels.
    if (!dims) return;
    Dimension(p, {axis, Y(ringT + 70)}, {reverse ? 90 : wallIn, Y(ringT + 70)}, reverse ? "Df/2" : "Di/2", {-10, -4});
    if (!reverse) Dimension(p, {axis, Y(ringT + 90)}, {ringOut, Y(ringT + 90)}, "Do/2", {-10, -4});
    Dimension(p, {rx1 + 12, Y(lap ? 6 : 0)}, {rx1 + 12, Y((lap ? 6 : 0) + ringT)}, QString::fromUtf8("δf"), {4, 4});
    if (form == 4 || form == 5 || form == 6) {
        Dimension(p, {(reverse ? wx0 : wallIn) - 12, Y(ringT)}, {(reverse ? wx0 : wallIn) - 12, Y(ringT + hubH)}, "h",
                  {-12, 4});
        p.setPen(Dim);
        p.drawText(QPointF(reverse ? wx0 - 50 : wallIn + wall + 20, Y(ringT + 12)), QString::fromUtf8("δ1"));
        p.drawText(QPointF(reverse ? wx0 - 50 : wallIn + wall + 4, Y(ringT + hubH + 14)), QString::fromUtf8("δ0"));
    }
    if (lap) {
        p.setPen(Dim);
        p.drawText(QPointF(wallIn + 62, Y(-2)), QStringLiteral("翻边"));
    }
    if (form == 2 || form == 3 || form == 5) {
        p.setPen(Dim);
        p.drawText(QPointF(wallIn - 40, Y(ringT / 2 + 4)), QStringLiteral("剪切面"));
    }
    if (form == 3) {
        p.setPen(Dim);
        p.drawText(QPointF(wallIn + wall + 16, Y(ringT + 22)), QStringLiteral("焊缝高度"));
    }
}

void DrawFlangePictures(const QString& dir) {
    static const char* const formNames[7] = {"松式法兰(1)", "松式法兰(2)", "任意式法兰", "整体式法兰(1)",
                                             "整体式法兰(2)", "反向整体法兰", "反向松式法兰"};
    for (int k = 1; k <= 7; ++k) {
        // The joint: this flange above, its mating flange below, the gasket between.
        Save(dir, QString("flange%1").arg(k), 320, 330, [k](QPainter& p) {
            // The facings lie at y 160 and 170 and the gasket fills the 10 px between. Each axis
            // line extends 160 px from its facing, so the pair takes the full 330 px height of the
            // picture.
            FlangeSection(p, k, 160, true, false);
            FlangeSection(p, k, 170, false, false);
            p.setPen(QPen(Ink, 1));
            p.setBrush(QColor(60, 60, 60));
            // The gasket must keep clear of the bolt line: at x 120 to 160 it lies outside the
            // reverse flange's bolts at 110, and at 175 to 215 inside the bolts at 245.
            double g0 = k >= 6 ? 120 : 175;
            p.drawRect(QRectF(g0, 160, 40, 10));
            p.setBrush(Qt::NoBrush);
            Caption(p, 320, QString::fromUtf8(formNames[k - 1]));
        });
        Save(dir, QString("flange%1-dimensions").arg(k), 320, 300, [k](QPainter& p) {
            FlangeSection(p, k, 60, false, true);
            Caption(p, 320, QString::fromUtf8(formNames[k - 1]) + QStringLiteral(" 结构尺寸"));
        });
    }
    Save(dir, "flange-bolting", 320, 240, [](QPainter& p) {
        // Bolting and gasket: bolt circle Db, gasket contact D1 to D2, bolt root diameter.
        FlangeSection(p, 4, 110, true, false);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(175, 110, 40, 8));
        p.setBrush(Qt::NoBrush);
        // The end points repeat positions fixed elsewhere: the axis at x 40 and the bolt line at
        // 245 from FlangeSection, and the gasket's edges 175 and 215 from the rectangle above. If
        // any of these moves, the dimensions have to move too.
        Dimension(p, {40, 135}, {175, 135}, "D1/2", {-10, 14});
        Dimension(p, {40, 155}, {215, 155}, "D2/2", {-10, 14});
        Dimension(p, {40, 175}, {245, 175}, "Db/2", {-10, 14});
        p.setPen(Dim);
        p.drawText(QPointF(250, 100), QStringLiteral("螺栓"));
        p.drawText(QPointF(222, 128), QStringLiteral("垫片"));
        Caption(p, 320, QStringLiteral("螺栓及垫片"));
    });
}

// ---- The nozzle form's pictures ----

// Dense reinforcement of a hemispherical head, form 1..4 (A..D): the shell wall in section, the
// forged piece (accent) welded into it around the nozzle, with the dimensions of page 2.
void DensePiece(QPainter& p, int form) {
    const double cx = 150, wallTop = 120, wallBottom = 136, neck = 22, tube = 8;
    const double outer = 105, transition = 28;  // half the piece's outer diameter; the transition width
    const double thick = form == 1 ? 34 : 44;    // the piece's height above the wall's inner face
    p.setPen(QPen(Ink, 2));
    p.setBrush(Steel);
    // The shell wall is left out between x 45 and 255, the place the forged piece fills, so the
    // piece needs no wall painted over.
    p.drawRect(QRectF(10, wallTop, cx - outer - 10, wallBottom - wallTop));
    p.drawRect(QRectF(cx + outer, wallTop, 290 - cx - outer, wallBottom - wallTop));
    for (int side = -1; side <= 1; side += 2) {
        QPolygonF piece;
        // Multiplying the offsets by side mirrors the piece about the axis. On the right it goes
        // from the bore at x 172 to the outer edge at 255, with the slope down to the wall
        // starting at 227.
        const double x0 = cx + side * neck, x1 = cx + side * outer, xt = cx + side * (outer - transition);
        if (form <= 2) {
            // A: a straight taper to the wall; B: the taper with a neck on the piece.
            const double top = wallBottom - thick;
            // Form 2 adds a neck 30 px high that widens by 14 px towards its foot. For form 1 both
            // terms are zero, so the first two points coincide and the outline simply starts at
            // the piece's flat top.
            piece << QPointF(x0, top - (form == 2 ? 30 : 0)) << QPointF(x0 + side * (form == 2 ? 14 : 0), top)
                  << QPointF(xt, top) << QPointF(x1, wallTop) << QPointF(x1, wallBottom) << QPointF(x0, wallBottom);
        } else {
            // C and D: two bevels, the second (D) on the inner face too.
            const double top = wallBottom - thick, bevel = 18;
            // On the right of form 4 the inner face slopes from (255, 136) to (192, 148) and then
            // runs level to the bore. For form 3 the last two points fall together on the wall's
            // inner face, so its underside stays flat.
            piece << QPointF(x0, top - 30) << QPointF(x0 + side * 12, top) << QPointF(xt - side * bevel, top)
                  << QPointF(xt, top + 12) << QPointF(x1, wallTop) << QPointF(x1, wallBottom)
                  << QPointF(x0 + side * (form == 4 ? 20 : 0), wallBottom + (form == 4 ? 12 : 0))
                  << QPointF(x0, wallBottom + (form == 4 ? 12 : 0));
        }
        p.setBrush(Accent);
        p.drawPolygon(piece);
        p.setBrush(Steel);
        // The nozzle wall starts at y 30 and ends 2 px below the top of the piece, so no gap shows
        // between them. For form 1 that is 30 + 74 = 104 against a top at 102; the other forms
        // have the neck, which ends 30 px higher.
        p.drawRect(QRectF(side < 0 ? x0 - tube : x0, 30, tube, wallBottom - 30 - thick + (form == 1 ? 0 : -30) + 2));
    }
    p.setBrush(Qt::NoBrush);
    Dimension(p, {cx - outer, 165}, {cx + outer, 165}, QStringLiteral("补强件外直径"), {-40, 15});
    Dimension(p, {cx + outer - transition, 150}, {cx + outer, 150}, QStringLiteral("过渡段"), {-14, 14});
    p.setPen(Dim);
    p.drawText(QPointF(cx + outer - transition - 30, wallBottom - thick - 6), form >= 3 ? QStringLiteral("坡角1、坡角2") : QStringLiteral("坡角1"));
    p.drawText(QPointF(16, wallTop - 6), QStringLiteral("球壳"));
    p.drawText(QPointF(cx + 14, 44), QStringLiteral("接管"));
}

void DrawNozzlePictures(const QString& dir) {
    // The four forms side by side in one picture, each panel captioned with its button's text.
    static const char* const forms[4] = {"A型", "B型", "C型", "D型"};
    Save(dir, "dense-forms", 440, 2 * (150 + CaptionBand), [](QPainter& p) {
        for (int k = 1; k <= 4; ++k) {
            // The remainder gives the column and the integer division the row, so form 3 goes to x
            // 0, y 174. Each panel has its own 24 px title strip, and this picture sets no caption
            // through Caption.
            const double x = ((k - 1) % 2) * 220, y = ((k - 1) / 2) * (150 + CaptionBand);
            p.setPen(Ink);
            p.drawText(QRectF(x, y + 2, 220, CaptionBand - 2), Qt::AlignCenter, QString::fromUtf8(forms[k - 1]));
            // DensePiece draws in a 300 by 200 frame, which is moved and then shrunk into the
            // panel. Translating first keeps the offset in image pixels. Without the save and
            // restore, the shifts and scales would add up from one panel to the next.
            p.save();
            p.translate(x, y + CaptionBand);
            p.scale(220.0 / 300, 150.0 / 200);
            DensePiece(p, k);
            p.restore();
        }
    });
    Save(dir, "nozzle-loads", 300, 220, [](QPainter& p) {
        // The shell seen from the side, the nozzle standing on it, the loads at the nozzle's root.
        p.setPen(QPen(Ink, 2));
        p.setBrush(Steel);
        p.drawRect(QRectF(20, 150, 260, 30));
        p.drawRect(QRectF(130, 60, 40, 90));
        p.setBrush(Qt::NoBrush);
        // The three force arrows share this point, where the nozzle's axis meets the shell's outer
        // face. Py is drawn slanting downwards to suggest the direction out of the page.
        const QPointF root(150, 150);
        Arrow(p, root, {150, 30}, Accent);
        Arrow(p, root, {265, 150}, Accent);
        Arrow(p, root, {95, 195}, Accent);
        p.setPen(Accent);
        p.drawText(QPointF(156, 36), "Pz");
        p.drawText(QPointF(250, 142), "Px");
        p.drawText(QPointF(78, 206), "Py");
        p.drawArc(QRectF(115, 75, 70, 24), 200 * 16, 300 * 16);
        p.drawText(QPointF(190, 86), "Mz");
        p.drawArc(QRectF(200, 105, 40, 40), 90 * 16, 240 * 16);
        p.drawText(QPointF(244, 118), "My");
        p.drawArc(QRectF(60, 110, 40, 40), -90 * 16, 240 * 16);
        p.drawText(QPointF(40, 118), "Mx");
        p.setPen(Dim);
        p.drawText(QPointF(24, 172), QStringLiteral("壳体"));
        Caption(p, 300, QStringLiteral("接管外载荷方向"));
    });
}

// ---- The tubesheet forms' pictures ----

// One connection of a tubesheet with its channel (left) and its shell (right), upper half in
// section: 'w' a cylinder welded to the tubesheet, 'f' a cylinder bolted to it by a flange.
// extended: the tubesheet reaches out to the bolt circle; cover: a bolted flat cover closes the
// channel.
void SheetJoint(QPainter& p, char channel, char shell, bool extended, bool cover) {
    // The tubesheet's top edge is at y 24 when it extends to the bolts and at 46 otherwise. The 46
    // still leaves 8 px above the cylinder wall at 54, enough for the 7 px weld fillet on the
    // sheet's face.
    const double x0 = 140, x1 = 156, top = extended ? 24 : 46, wall0 = 54, wall1 = 62;
    p.setPen(QPen(Ink, 2));
    p.setBrush(Steel);
    // A flanged channel's wall stops 14 px short of the tubesheet. The 12 px flange drawn below
    // ends 2 px before the sheet, and that gap takes the gasket line.
    p.drawRect(QRectF(cover ? 60 : 20, wall0, x0 - (cover ? 60 : 20) - (channel == 'f' ? 14 : 0), wall1 - wall0));
    p.drawRect(QRectF(x1 + (shell == 'f' ? 14 : 0), wall0, 280 - x1 - (shell == 'f' ? 14 : 0), wall1 - wall0));
    if (channel == 'f') p.drawRect(QRectF(x0 - 14, 24, 12, wall1 - 24));
    if (shell == 'f') p.drawRect(QRectF(x1 + 2, 24, 12, wall1 - 24));
    p.setBrush(Accent);
    p.drawRect(QRectF(x0, top, x1 - x0, 180 - top));  // the tubesheet
    p.setBrush(Qt::NoBrush);
    if (channel == 'w') Weld(p, QPointF(x0, wall0), -7, -7);
    if (shell == 'w') Weld(p, QPointF(x1, wall0), 7, -7);
    p.setPen(QPen(Ink, 3));
    if (channel == 'f') p.drawLine(QPointF(x0 - 1, 30), QPointF(x0 - 1, wall1));  // gaskets
    if (shell == 'f') p.drawLine(QPointF(x1 + 1, 30), QPointF(x1 + 1, wall1));
    if (channel == 'f' || shell == 'f') {  // the bolt
        // The bolt reaches 4 px past a flange on the side that has one, and 4 px past the
        // tubesheet itself on a welded side. For a flanged channel and welded shell it runs from x
        // 122 to 160.
        double a = channel == 'f' ? x0 - 18 : x0 - 4, b = shell == 'f' ? x1 + 18 : x1 + 4;
        p.setPen(QPen(Dim, 2, Qt::DashLine));
        p.drawLine(QPointF(a, 36), QPointF(b, 36));
    }
    if (cover) {
        p.setPen(QPen(Ink, 2));
        p.setBrush(Steel);
        p.drawRect(QRectF(44, 24, 12, wall1 - 24));  // the channel's flange at the cover
        p.setBrush(Accent);
        p.drawRect(QRectF(24, 24, 18, 156));  // the flat cover
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Dim, 2, Qt::DashLine));
        p.drawLine(QPointF(20, 36), QPointF(60, 36));
    }
    p.setPen(QPen(Ink, 1));
    for (double y = 90; y <= 170; y += 20) p.drawLine(QPointF(x1, y), QPointF(270, y));  // tubes
    p.setPen(QPen(Dim, 1, Qt::DashDotLine));
    p.drawLine(QPointF(10, 185), QPointF(290, 185));  // the axis
    p.setPen(Ink);
    p.drawText(QPointF(cover ? 70 : 40, 80), QStringLiteral("管箱"));
    p.drawText(QPointF(200, 80), QStringLiteral("壳程"));
    p.drawText(QPointF(x0 - 12, 196), QStringLiteral("管板"));
}

void DrawTubeSheetPictures(const QString& dir) {
    // Each row holds everything that distinguishes one picture: file name, caption, the connection
    // on either side of the tubesheet, and two switches. A new joint needs only a row. The rows a
    // to d of "utube" and "floating" are equal apart from the file name and so give the same
    // picture.
    struct Joint { const char* file; const char* caption; char channel, shell; bool extended, cover; };
    const Joint joints[] = {
        {"utube-a", "a型", 'f', 'f', true, false},   {"utube-b", "b型", 'w', 'w', false, false},
        {"utube-c", "c型", 'f', 'w', true, false},   {"utube-d", "d型", 'w', 'f', true, false},
        {"utube-e1", "e1型", 'f', 'w', false, false}, {"utube-f", "f型", 'w', 'f', false, false},
        {"floating-a", "a型", 'f', 'f', true, false}, {"floating-b", "b型", 'w', 'w', false, false},
        {"floating-c", "c型", 'f', 'w', true, false}, {"floating-d", "d型", 'w', 'f', true, false},
        {"fixed-b", "b型", 'w', 'w', false, false},   {"fixed-e1", "e1型", 'f', 'w', true, false},
        {"fixed-e2", "e2型", 'f', 'f', true, false},  {"fixed-e3", "e3型", 'w', 'f', false, true},
    };
    // The callback may hold j by reference because Save runs it before returning.
    for (const Joint& j : joints)
        Save(dir, j.file, 300, 200, [&j](QPainter& p) {
            SheetJoint(p, j.channel, j.shell, j.extended, j.cover);
            Caption(p, 300, QString::fromUtf8("管板连接结构形式 ") + QString::fromUtf8(j.caption));
        });
}

}  // namespace

int main(int argc, char** argv) {
    // The application object has to exist before fonts are used and text is drawn, so it comes
    // before the first Save.
    QApplication app(argc, argv);
    QString dir = argc > 1 ? argv[1] : "copy/data/pictures";
    // Missing parent folders are created as well, and a folder that already exists is left as it
    // is.
    QDir().mkpath(dir);

    Save(dir, "cylinder-general", 300, 200, [](QPainter& p) {
        Vessel(p, 60, 240, 50, 140, 60, 240);
        Dimension(p, {60, 165}, {240, 165}, "L", {-4, 15});
        Dimension(p, {150, 50}, {150, 140}, "Di", {6, 4});
        p.setPen(Ink);
        // The pictures drawn directly in main that need a title write it at their own top edge,
        // where the drawing leaves room. They do not call Caption, so they keep their given size
        // without the extra band.
        p.drawText(QRectF(0, 5, 300, 20), Qt::AlignCenter, QStringLiteral("一般容器圆筒"));
    });
    Save(dir, "cylinder-channel", 300, 200, [](QPainter& p) {
        // The channel is highlighted from x 40 up to the tubesheet line at 90. The next picture
        // draws the same vessel and highlights the rest, 90 to 260, so a change to one belongs in
        // the other.
        Vessel(p, 40, 260, 60, 140, 40, 90);
        p.setPen(QPen(Ink, 3));
        p.drawLine(QPointF(90, 55), QPointF(90, 145));  // tubesheet
        for (double y = 75; y <= 125; y += 12.5) p.drawLine(QPointF(90, y), QPointF(245, y));
        p.setPen(Ink);
        p.drawText(QRectF(0, 5, 300, 20), Qt::AlignCenter, QStringLiteral("热交换器管箱圆筒"));
        p.drawText(QPointF(30, 170), QStringLiteral("管箱"));
    });
    Save(dir, "cylinder-shell", 300, 200, [](QPainter& p) {
        Vessel(p, 40, 260, 60, 140, 90, 260);
        p.setPen(QPen(Ink, 3));
        p.drawLine(QPointF(90, 55), QPointF(90, 145));
        for (double y = 75; y <= 125; y += 12.5) p.drawLine(QPointF(90, y), QPointF(245, y));
        p.setPen(Ink);
        p.drawText(QRectF(0, 5, 300, 20), Qt::AlignCenter, QStringLiteral("热交换器壳程圆筒"));
        p.drawText(QPointF(160, 170), QStringLiteral("壳程"));
    });
    Save(dir, "external-pressure", 300, 200, [](QPainter& p) {
        Vessel(p, 50, 250, 55, 135, 50, 250);
        p.setPen(QPen(Ink, 2));
        p.setBrush(QColor(120, 130, 150));
        // The rings are 96 px high on a body of 80, so they show 8 px beyond the wall at top and
        // bottom. Their spacing of 50 px is what the Ls dimension measures.
        for (double x : {100.0, 150.0, 200.0}) p.drawRect(QRectF(x - 3, 47, 6, 96));
        p.setBrush(Qt::NoBrush);
        // each label under its own arrow: Ls the ring spacing, L the whole length
        Dimension(p, {100, 156}, {150, 156}, "Ls", {-8, 15});
        Dimension(p, {50, 181}, {250, 181}, "L", {-4, 15});
        p.setPen(Ink);
        p.drawText(QRectF(0, 5, 300, 20), Qt::AlignCenter, QStringLiteral("外压圆筒及加强圈"));
    });
    for (int inside = 0; inside < 2; ++inside) {
        Save(dir, inside ? "ring-inside" : "ring-outside", 220, 170, [inside](QPainter& p) {
            // The shell wall in section, the ring on its inner or outer face.
            double wall = 80, t = 12;
            p.setPen(QPen(Ink, 2));
            p.setBrush(Steel);
            p.drawRect(QRectF(20, wall, 180, t));
            p.setBrush(Accent);
            // Below the wall strip means inside the shell. The ring is 50 px high and starts at y
            // 92 when inside, or ends at 80 when outside.
            double ringTop = inside ? wall + t : wall - 50;
            p.drawRect(QRectF(100, ringTop, 12, 50));
            p.setBrush(Qt::NoBrush);
            double centroid = inside ? wall + t + 25 : wall - 25;
            p.setPen(QPen(Dim, 1, Qt::DashLine));
            p.drawLine(QPointF(90, centroid), QPointF(140, centroid));
            // C runs from the face the ring stands on to the ring's mid-height, so it is 25 px
            // either way: 92 to 117 inside, 80 to 55 outside.
            double face = inside ? wall + t : wall;
            Dimension(p, {150, face}, {150, centroid}, "C", {6, 4});
            p.setPen(Ink);
            p.drawText(QRectF(0, 4, 220, 20), Qt::AlignCenter, inside ? QStringLiteral("加强圈在圆筒内部") : QStringLiteral("加强圈在圆筒外部"));
            p.drawText(QPointF(25, inside ? wall - 8 : wall + t + 18), QStringLiteral("筒体"));
        });
    }
    Save(dir, "extra-load", 300, 200, [](QPainter& p) {
        p.setPen(QPen(Ink, 2));
        p.setBrush(Steel);
        p.drawRect(QRectF(120, 40, 60, 140));
        p.setBrush(Qt::NoBrush);
        Arrow(p, {150, 36}, {150, 6}, Accent);
        p.setPen(Accent);
        p.drawText(QPointF(158, 20), "F");
        p.setPen(QPen(Accent, 1.5));
        // The arc runs counter-clockwise from 30° through 240° and ends at its lowest point, (85,
        // 110). The short arrow drawn next supplies the head there, pointing right as the arc
        // does.
        p.drawArc(QRectF(60, 60, 50, 50), 30 * 16, 240 * 16);
        Arrow(p, {72, 104}, {80, 108}, Accent);
        p.drawText(QPointF(60, 55), "M");
        p.setPen(Ink);
        p.drawText(QRectF(190, 90, 110, 40), Qt::AlignLeft, QStringLiteral("组合附加载荷"));
    });

    // The ring sections 0..7: flat bar, T, equal angle, reversed, unequal angle, reversed, channel,
    // I-beam; the shell at the bottom, C from the centroid to the shell, D to the top.
    struct Shape { std::function<void(QPainterPath&)> path; double h, e; };
    auto rect = [](QPainterPath& a, double x, double y, double w, double h) { a.addRect(x, y, w, h); };
    // Heights are measured up from the shell surface at y 140, so they are subtracted from base.
    // The section's web, or its bar, starts at x 80.
    const double base = 140, left = 80;
    // Beside each path stand its height h and the distance e of its centroid line from the shell.
    // Both are typed in, not computed, so they must be changed with the path. A reversed section
    // has the complement: 26 and 64 add up to the angle's height of 90.
    const Shape shapes[8] = {
        {[&](QPainterPath& a) { rect(a, left, base - 100, 14, 100); }, 100, 50},
        {[&](QPainterPath& a) { rect(a, left, base - 88, 12, 88); rect(a, left - 24, base - 100, 60, 12); }, 100, 62},
        {[&](QPainterPath& a) { rect(a, left, base - 12, 90, 12); rect(a, left, base - 90, 12, 78); }, 90, 26},
        {[&](QPainterPath& a) { rect(a, left, base - 90, 90, 12); rect(a, left, base - 78, 12, 78); }, 90, 64},
        {[&](QPainterPath& a) { rect(a, left, base - 12, 60, 12); rect(a, left, base - 100, 12, 88); }, 100, 33},
        {[&](QPainterPath& a) { rect(a, left, base - 100, 60, 12); rect(a, left, base - 88, 12, 88); }, 100, 67},
        {[&](QPainterPath& a) {
             rect(a, left, base - 100, 50, 14); rect(a, left, base - 86, 10, 72); rect(a, left, base - 14, 50, 14); },
         100, 50},
        {[&](QPainterPath& a) {
             // The flanges reach from x 50 to 120 and the 10 px web starts at 80, so the web sits
             // in the middle. The heights 14 + 72 + 14 make up the 100 given as h.
             rect(a, left - 30, base - 100, 70, 14); rect(a, left, base - 86, 10, 72); rect(a, left - 30, base - 14, 70, 14); },
         100, 50},
    };
    for (int k = 0; k < 8; ++k) {
        Save(dir, QString("section%1").arg(k), 215, 163, [&, k](QPainter& p) {
            p.setPen(QPen(Ink, 2));
            p.setBrush(Steel);
            p.drawRect(QRectF(10, base, 195, 10));  // shell wall
            QPainterPath path;
            shapes[k].path(path);
            p.setBrush(Accent);
            // The sections are built from touching rectangles. Simplifying the path merges them
            // into one outline, so no lines appear where web and flange meet.
            p.drawPath(path.simplified());
            p.setBrush(Qt::NoBrush);
            // C and D together make up the height. For section 2, h = 90 and e = 26 put the
            // centroid line at y 114 and the top at 50, giving C 26 px and D 64 px.
            double c = base - shapes[k].e, top = base - shapes[k].h;
            p.setPen(QPen(Dim, 1, Qt::DashLine));
            p.drawLine(QPointF(40, c), QPointF(170, c));
            Dimension(p, {180, base}, {180, c}, "C", {5, 4});
            Dimension(p, {180, c}, {180, top}, "D", {5, 4});
        });
    }
    // These four groups can run in any order, since each picture goes to a file of its own and
    // Save resets the caption every time.
    DrawHeadPictures(dir);
    DrawNozzlePictures(dir);
    DrawFlangePictures(dir);
    DrawTubeSheetPictures(dir);
    return 0;
}
