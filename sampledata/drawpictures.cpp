// Draws the explanatory pictures of the cylinder form as JPEG files into copy/data/pictures.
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

const QColor Steel(200, 210, 225);
const QColor Accent(235, 150, 60);
const QColor Ink(30, 30, 30);
const QColor Dim(20, 80, 200);

void Arrow(QPainter& p, QPointF a, QPointF b, QColor c = Dim) {
    p.setPen(QPen(c, 1.5));
    p.drawLine(a, b);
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
    QPointF m = (a + b) / 2;
    Arrow(p, m, a);
    Arrow(p, m, b);
    p.setPen(Dim);
    p.drawText(m + offset, label);
}

void Save(const QString& folder, const QString& name, int w, int h, const std::function<void(QPainter&)>& draw) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f("WenQuanYi Micro Hei");
    f.setPixelSize(13);
    p.setFont(f);
    draw(p);
    p.end();
    img.save(folder + "/" + name + ".jpg", "JPEG", 90);
}

// A horizontal vessel: cylinder from x0 to x1 with ellipsoidal heads; the highlighted span in accent.
void Vessel(QPainter& p, double x0, double x1, double y0, double y1, double hx0, double hx1) {
    double r = (y1 - y0) / 2;
    p.setPen(QPen(Ink, 2));
    p.setBrush(Steel);
    p.drawChord(QRectF(x0 - r * 0.5, y0, r, 2 * r), 90 * 16, 180 * 16);
    p.drawChord(QRectF(x1 - r * 0.5, y0, r, 2 * r), -90 * 16, 180 * 16);
    p.drawRect(QRectF(x0, y0, x1 - x0, y1 - y0));
    p.setBrush(Accent);
    p.drawRect(QRectF(hx0, y0, hx1 - hx0, y1 - y0));
    p.setBrush(Qt::NoBrush);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString dir = argc > 1 ? argv[1] : "copy/data/pictures";
    QDir().mkpath(dir);

    Save(dir, "cylinder-general", 300, 200, [](QPainter& p) {
        Vessel(p, 60, 240, 50, 140, 60, 240);
        Dimension(p, {60, 165}, {240, 165}, "L", {-4, 15});
        Dimension(p, {150, 50}, {150, 140}, "Di", {6, 4});
        p.setPen(Ink);
        p.drawText(QRectF(0, 5, 300, 20), Qt::AlignCenter, QStringLiteral("一般容器圆筒"));
    });
    Save(dir, "cylinder-channel", 300, 200, [](QPainter& p) {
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
        for (double x : {100.0, 150.0, 200.0}) p.drawRect(QRectF(x - 3, 47, 6, 96));
        p.setBrush(Qt::NoBrush);
        Dimension(p, {100, 165}, {150, 165}, "Ls", {-8, 15});
        Dimension(p, {50, 185}, {250, 185}, "L", {-4, -4});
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
            double ringTop = inside ? wall + t : wall - 50;
            p.drawRect(QRectF(100, ringTop, 12, 50));
            p.setBrush(Qt::NoBrush);
            double centroid = inside ? wall + t + 25 : wall - 25;
            p.setPen(QPen(Dim, 1, Qt::DashLine));
            p.drawLine(QPointF(90, centroid), QPointF(140, centroid));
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
    const double base = 140, left = 80;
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
            p.drawPath(path.simplified());
            p.setBrush(Qt::NoBrush);
            double c = base - shapes[k].e, top = base - shapes[k].h;
            p.setPen(QPen(Dim, 1, Qt::DashLine));
            p.drawLine(QPointF(40, c), QPointF(170, c));
            Dimension(p, {180, base}, {180, c}, "C", {5, 4});
            Dimension(p, {180, c}, {180, top}, "D", {5, 4});
        });
    }
    return 0;
}
