#include "shell/HelpPagesFigures.h"

#include <QLayout>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <functional>

#include "platform/Fonts.h"
#include "platform/Icons.h"
#include "shell/MenuBar.h"
#include "ui_Form1.h"

namespace shell::help {

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
constexpr double Pi = 3.14159265358979323846;

QFont labelFont(double points = 11, bool bold = true) {
    return platform::designFont(QStringLiteral("Comic Sans MS"), points, bold);
}

void label(QPainter& p, const QPointF& centre, const QString& text, const QColor& colour,
           double points = 11) {
    p.setFont(labelFont(points));
    p.setPen(colour);
    const QRectF r(centre.x() - 50, centre.y() - 12, 100, 24);
    p.drawText(r, Qt::AlignCenter, text);
}

void dot(QPainter& p, const QPointF& at, const QColor& colour, double radius = 3.2) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, radius, radius);
    p.setBrush(Qt::NoBrush);
}

// ---- the ellipse in polar form ---------------------------------------------
//
// r = p / (1 + e cos t) with the pole at the focus F nearer to the vertex
// towards which t = 0 points; p = b²/a is the half chord through F
// perpendicular to the axis, which is r at t = 90°.
void drawPolarEllipse(QPainter& p, const QRectF& box) {
    const double a = 110, b = 75;
    const double c = std::sqrt(a * a - b * b);
    const double e = c / a;
    const double semiLatus = b * b / a;
    const QPointF centre(box.left() + 118, box.top() + 93);
    auto at = [&](double x, double y) { return QPointF(centre.x() + x, centre.y() - y); };

    // The axis through the foci.
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    p.drawLine(QPointF(box.left() + 2, centre.y()), QPointF(box.right() - 2, centre.y()));

    p.setPen(QPen(Blue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, a, b);

    const QPointF focus = at(c, 0);
    const double t = 120 * Pi / 180;
    const double r = semiLatus / (1 + e * std::cos(t));
    const QPointF point = at(c + r * std::cos(t), r * std::sin(t));

    // p: the half chord through F at t = 90°, r's value there; its letter
    // stands on the side away from r, below the curve.
    const QPointF chordEnd = at(c, semiLatus);
    p.setPen(QPen(QColor(0, 130, 0), 2));
    p.drawLine(focus, chordEnd);
    p.drawLine(chordEnd - QPointF(4, 0), chordEnd + QPointF(4, 0));
    label(p, QPointF(focus.x() + 9, focus.y() - 33), QStringLiteral("p"), QColor(0, 130, 0));

    // r = FP
    p.setPen(QPen(Red, 2));
    p.drawLine(focus, point);
    const QPointF mid = (focus + point) / 2;
    const QPointF along = point - focus;
    const double len = std::hypot(along.x(), along.y());
    const QPointF normal(along.y() / len, -along.x() / len);  // to the right of F→P on screen
    label(p, mid - normal * 10, QStringLiteral("r"), Red);

    // The angle t from the axis to FP.
    p.setPen(QPen(QColor(200, 0, 200), 1.5));
    const double arc = 22;
    p.drawArc(QRectF(focus.x() - arc, focus.y() - arc, 2 * arc, 2 * arc), 0, 120 * 16);
    // Its letter stands inside the arc, between the axis and p: this close to
    // the vertex, outside the arc it would run into p or the curve.
    label(p, QPointF(focus.x() + 11 * std::cos(Pi / 4), focus.y() - 11 * std::sin(Pi / 4)), QStringLiteral("t"),
          QColor(200, 0, 200));

    dot(p, focus, Red);
    dot(p, point, Red);
    label(p, focus + QPointF(-10, 12), QStringLiteral("F"), Red);
    label(p, point + QPointF(10, -10), QStringLiteral("P"), Red);
}

// ---- billiard tables --------------------------------------------------------
//
// A table is drawn from its playing surface seen from above (origin at the
// middle of the table, v towards the viewer), squashed in depth for a view
// from above and in front, given a wooden rim, a thick body and legs.

struct Ball {
    QPointF at;
    QColor colour;
};

struct TableDrawing {
    QPainterPath cloth;          // playing surface, top view
    QVector<QPointF> legs;       // top-view places of the legs
    QVector<QPointF> pockets;
    QVector<QPointF> spots;
    QVector<Ball> balls;
};

void drawTable(QPainter& p, const QRectF& box, const TableDrawing& t, double squash = 0.42) {
    const double rim = 9, body = 11, legHeight = 44;
    QPainterPathStroker stroker;
    stroker.setWidth(2 * rim);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath outer = t.cloth.united(stroker.createStroke(t.cloth)).simplified();
    const QRectF top = outer.boundingRect();
    const double cy = box.top() + 6 - top.top() * squash;
    const QTransform view = QTransform().translate(box.center().x(), cy).scale(1, squash);
    const QPainterPath outerOnScreen = view.map(outer);

    const QColor woodDark(92, 46, 16), wood(150, 80, 30), woodLight(190, 115, 55);

    // Shadow on the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawPath(QTransform().translate(0, body + legHeight).map(outerOnScreen));

    auto drawLeg = [&](const QPointF& at) {
        const QPointF s = view.map(at);
        QLinearGradient g(s.x() - 4, 0, s.x() + 4, 0);
        g.setColorAt(0, woodDark);
        g.setColorAt(0.45, woodLight);
        g.setColorAt(1, woodDark);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        QPainterPath leg;
        leg.moveTo(s.x() - 4.5, s.y() + body - 2);
        leg.lineTo(s.x() + 4.5, s.y() + body - 2);
        leg.lineTo(s.x() + 2.5, s.y() + body + legHeight - 3);
        leg.lineTo(s.x() - 2.5, s.y() + body + legHeight - 3);
        leg.closeSubpath();
        p.drawPath(leg);
        p.setBrush(woodDark);
        p.drawRect(QRectF(s.x() - 3.5, s.y() + body + legHeight - 4, 7, 3));
    };
    for (const QPointF& leg : t.legs)
        if (leg.y() < 0) drawLeg(leg);

    // The body: the rim's outline pushed down, darker below.
    for (int dy = int(body); dy >= 1; --dy) {
        p.setBrush(dy == int(body) ? woodDark.darker(130) : woodDark);
        p.drawPath(QTransform().translate(0, dy).map(outerOnScreen));
    }
    for (const QPointF& leg : t.legs)
        if (leg.y() >= 0) drawLeg(leg);

    QLinearGradient rimShade(0, box.top(), 0, box.top() + top.height() * squash + 10);
    rimShade.setColorAt(0, woodLight);
    rimShade.setColorAt(1, wood);
    p.setBrush(rimShade);
    p.setPen(QPen(woodDark, 1));
    p.drawPath(outerOnScreen);

    const QPainterPath clothOnScreen = view.map(t.cloth);
    const QRectF cr = clothOnScreen.boundingRect();
    QRadialGradient felt(cr.center(), cr.width() / 2);
    felt.setColorAt(0, QColor(40, 160, 70));
    felt.setColorAt(1, QColor(20, 115, 50));
    p.setBrush(felt);
    p.setPen(QPen(QColor(10, 80, 30), 2.2));
    p.drawPath(clothOnScreen);

    for (const QPointF& pocket : t.pockets) {
        const QPointF s = view.map(pocket);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(QColor(15, 15, 15));
        p.drawEllipse(s, 7.5, 7.5 * squash + 1);
    }
    for (const QPointF& spot : t.spots) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 240));
        p.drawEllipse(view.map(spot), 2.2, 1.4);
    }
    for (const Ball& ball : t.balls) {
        const QPointF s = view.map(ball.at);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(s + QPointF(1.5, 0.5), 5.5, 2.2);
        const QPointF c = s - QPointF(0, 4.5);
        QRadialGradient g(c - QPointF(1.8, 1.8), 6.5);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.35, ball.colour);
        g.setColorAt(1, ball.colour.darker(170));
        p.setBrush(g);
        p.drawEllipse(c, 5, 5);
    }
}

void drawEllipticTable(QPainter& p, const QRectF& box) {
    // In the proportions of the program's table, x²/100 + y²/64 = 1.
    const double a = 104, b = a * 0.8;
    const double c = std::sqrt(a * a - b * b);
    TableDrawing t;
    t.cloth.addEllipse(QPointF(0, 0), a, b);
    for (double deg : {35.0, 145.0, 215.0, 325.0})
        t.legs << QPointF((a + 2) * std::cos(deg * Pi / 180), (b + 2) * std::sin(deg * Pi / 180));
    // These tables have one pocket, at a focus; the other focus is marked.
    t.pockets << QPointF(-c, 0);
    t.spots << QPointF(c, 0);
    t.balls << Ball{QPointF(c + 4, 3), QColor(245, 245, 235)} << Ball{QPointF(20, -45), QColor(210, 20, 20)};
    drawTable(p, box, t);
}

void drawParabolicTable(QPainter& p, const QRectF& box) {
    // The cushion v = v1 − u²/(4f), its vertex towards the viewer, closed by
    // the straight side at the back; the pocket is at the focus (0, v1 − f).
    const double halfWidth = 100, depth = 140;
    const double f = halfWidth * halfWidth / (4 * depth);
    const double v1 = depth / 2;
    auto cushion = [&](double u) { return v1 - u * u / (4 * f); };
    TableDrawing t;
    const int steps = 80;
    for (int i = 0; i <= steps; ++i) {
        const double u = -halfWidth + 2 * halfWidth * i / steps;
        const QPointF pt(u, cushion(u));
        if (i == 0) t.cloth.moveTo(pt);
        else t.cloth.lineTo(pt);
    }
    t.cloth.closeSubpath();
    t.legs << QPointF(-halfWidth - 4, -depth / 2 - 4) << QPointF(halfWidth + 4, -depth / 2 - 4)
           << QPointF(-62, cushion(62) + 7) << QPointF(62, cushion(62) + 7);
    // The pocket at the focus, and no spot: a parabola has no second focus.
    t.pockets << QPointF(0, v1 - f);
    t.balls << Ball{QPointF(-45, -30), QColor(245, 245, 235)} << Ball{QPointF(30, -5), QColor(210, 20, 20)};
    drawTable(p, box, t, 0.5);
}

void drawHyperbolicTable(QPainter& p, const QRectF& box) {
    // As on the program's table: the branch x = −3√(1 + y²/16) of
    // x²/9 − y²/16 = 1 bulges into the table, which the straight cushions
    // y = ±h and x = 8 close (h is the height of the branch at x = −8). Here x
    // runs from the front (−8) to the back (8) and y across; the pocket is at
    // the focus (5, 0) on the table, the other focus lies behind the curved
    // cushion.
    const double scale = 10.4;
    const double h = std::sqrt(880.0) / 3;
    auto at = [&](double x, double y) { return QPointF(y * scale, -x * scale); };
    TableDrawing t;
    const int steps = 80;
    for (int i = 0; i <= steps; ++i) {
        const double y = -h + 2 * h * i / steps;
        const QPointF pt = at(-3 * std::sqrt(1 + y * y / 16), y);
        if (i == 0) t.cloth.moveTo(pt);
        else t.cloth.lineTo(pt);
    }
    t.cloth.lineTo(at(8, h));
    t.cloth.lineTo(at(8, -h));
    t.cloth.closeSubpath();
    t.legs << at(-8.4, -h - 0.4) << at(-8.4, h + 0.4) << at(8.4, -h - 0.4) << at(8.4, h + 0.4);
    t.pockets << at(5, 0);
    t.balls << Ball{at(-2, 5), QColor(245, 245, 235)} << Ball{at(1, -4), QColor(210, 20, 20)};
    drawTable(p, box, t, 0.45);
}

// ---- the home page ------------------------------------------------------------

// A small picture of the home window as the program builds it.
void drawHomePage(QPainter& p, const QRectF& box) {
    QMainWindow window;
    Ui::Form1 ui;
    ui.setupUi(&window);
    installMenuBar(&window, Window::Home);
    window.resize(1008, 710 + window.menuBar()->sizeHint().height());
    window.ensurePolished();
    if (window.layout()) window.layout()->activate();
    const QImage shot = window.grab().toImage();

    const double titleHeight = 13;
    const QRectF frame = box.adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(212, 208, 200));
    p.drawRect(frame);
    const QRectF title(frame.left() + 2, frame.top() + 2, frame.width() - 4, titleHeight);
    QLinearGradient bar(title.topLeft(), title.topRight());
    bar.setColorAt(0, QColor(10, 36, 106));
    bar.setColorAt(1, QColor(166, 202, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(bar);
    p.drawRect(title);
    p.drawPixmap(QRectF(title.left() + 2, title.top() + 1, 11, 11), platform::programIconPixmap(),
                 QRectF(0, 0, 32, 32));
    p.setPen(Qt::white);
    p.setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 6.5, true));
    p.drawText(title.adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("TALVIRA"));

    const QRectF client(frame.left() + 2, title.bottom() + 1, frame.width() - 4,
                        frame.bottom() - title.bottom() - 3);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(client, shot);
}

// ---- the cone and its sections -------------------------------------------------
//
// A right circular cone, apex up, seen from slightly above; each of four copies
// is cut by one plane. A point of the lower nappe at angle θ and distance s
// below the apex is (s·tanα·cosθ, H − s, s·tanα·sinθ), z towards the viewer;
// the upper nappe, drawn only for the hyperbola, has (s·tanα·cosθ, H + s,
// s·tanα·sinθ).

struct ConeView {
    double height, radius, elevation, azimuth;
    QPointF apex;  // screen position of the apex
    QPointF project(double x, double y, double z) const {
        // Turn the cone about its axis, then look down at it from `elevation`.
        const double xr = x * std::cos(azimuth) + z * std::sin(azimuth);
        const double zr = -x * std::sin(azimuth) + z * std::cos(azimuth);
        const double up = y * std::cos(elevation) - zr * std::sin(elevation);
        return QPointF(apex.x() + xr, apex.y() + (height * std::cos(elevation) - up));
    }
    double slope() const { return radius / height; }
    // Whether the outside of a nappe (side −1 below the apex, +1 above it)
    // faces the eye at angle θ: the lower nappe's outside looks up a little,
    // the upper one's down.
    bool visible(double theta, int side) const {
        return std::sin(theta - azimuth) * std::cos(elevation) - side * slope() * std::sin(elevation) > 0;
    }
};

// `section` gives, for each θ, the distance s from the apex along the axis of
// the section's point; a vertical plane (z = planeZ) meets the upper nappe at
// the same s as the lower one, so with `bothNappes` the same function draws
// the second branch.
void drawSectionCone(QPainter& p, const ConeView& cv, const std::function<double(double)>& section,
                     bool verticalPlane, double planeZ, double planeSlope, double planeHeight,
                     bool bothNappes = false) {
    const double H = cv.height, k = cv.slope();
    const int n = 360;
    const QVector<int> sides = bothNappes ? QVector<int>{-1, 1} : QVector<int>{-1};
    // Points of the section on each nappe, with the angles at which the curve
    // exists on the drawn cone.
    struct Trace {
        QVector<QPointF> pts;
        QVector<bool> vis, valid;
    };
    QVector<Trace> traces;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, minZ = 1e9, maxZ = -1e9;
    for (int side : sides) {
        Trace t;
        for (int i = 0; i <= n; ++i) {
            const double th = -Pi / 2 + 2 * Pi * i / n;
            const double s = section(th);
            const bool ok = std::isfinite(s) && s > 0 && s <= H;
            t.valid << ok;
            if (!ok) {
                t.pts << QPointF();
                t.vis << false;
                continue;
            }
            const double x = s * k * std::cos(th), y = H + side * s, z = s * k * std::sin(th);
            minX = std::min(minX, x); maxX = std::max(maxX, x);
            minY = std::min(minY, y); maxY = std::max(maxY, y);
            minZ = std::min(minZ, z); maxZ = std::max(maxZ, z);
            t.pts << cv.project(x, y, z);
            t.vis << cv.visible(th, side);
        }
        traces << t;
    }

    // The plane, as a sheet a little larger than the section on it.
    QPolygonF sheet;
    const double pad = 9;
    if (verticalPlane) {
        sheet << cv.project(minX - pad, minY - pad, planeZ) << cv.project(maxX + pad, minY - pad, planeZ)
              << cv.project(maxX + pad, maxY + pad, planeZ) << cv.project(minX - pad, maxY + pad, planeZ);
    } else {
        auto onPlane = [&](double x, double z) { return cv.project(x, planeSlope * z + planeHeight, z); };
        sheet << onPlane(minX - pad, minZ - pad) << onPlane(maxX + pad, minZ - pad)
              << onPlane(maxX + pad, maxZ + pad) << onPlane(minX - pad, maxZ + pad);
    }

    // Hidden half of the base, the sheet, then the visible outline over it.
    // The rim of the upper nappe is seen whole from above.
    auto rim = [&](double th, int side) {
        return cv.project(cv.radius * std::cos(th), H + side * H, cv.radius * std::sin(th));
    };
    QPainterPath hidden, shown;
    bool hStarted = false, sStarted = false;
    for (int i = 0; i <= n; ++i) {
        const double th = 2 * Pi * i / n;
        const QPointF q = rim(th, -1);
        if (cv.visible(th, -1)) {
            if (!sStarted) shown.moveTo(q), sStarted = true;
            else shown.lineTo(q);
            hStarted = false;
        } else {
            if (!hStarted) hidden.moveTo(q), hStarted = true;
            else hidden.lineTo(q);
            sStarted = false;
        }
    }
    if (bothNappes) {
        shown.moveTo(rim(0, 1));
        for (int i = 1; i <= n; ++i) shown.lineTo(rim(2 * Pi * i / n, 1));
    }
    const QColor ink(0, 0, 160);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawPath(hidden);

    p.setPen(QPen(QColor(0, 110, 200), 1));
    p.setBrush(QColor(120, 180, 255, 80));
    p.drawPolygon(sheet);
    p.setBrush(Qt::NoBrush);

    // The silhouette: the generators where the surface turns away from the eye.
    p.setPen(QPen(ink, 1.4));
    for (int side : sides) {
        const double limit = side * k * std::tan(cv.elevation);
        const double th1 = cv.azimuth + std::asin(limit), th2 = cv.azimuth + Pi - std::asin(limit);
        p.drawLine(cv.apex, rim(th1, side));
        p.drawLine(cv.apex, rim(th2, side));
    }
    p.drawPath(shown);

    // The section: solid where it lies on the visible side.
    for (const Trace& t : traces) {
        for (int i = 1; i <= n; ++i) {
            if (!t.valid[i] || !t.valid[i - 1]) continue;
            p.setPen(t.vis[i] ? QPen(Red, 2) : QPen(Red, 1, Qt::DotLine));
            p.drawLine(t.pts[i - 1], t.pts[i]);
        }
    }
}

void drawConeSections(QPainter& p, const QRectF& box) {
    const double H = 80, R = 28;
    const double k = R / H;
    const double cell = box.width() / 4;
    const QStringList names = {QStringLiteral("circunferência"), QStringLiteral("elipse"),
                               QStringLiteral("parábola"), QStringLiteral("hipérbole")};
    for (int i = 0; i < 4; ++i) {
        ConeView cv{H, R, 22 * Pi / 180, 28 * Pi / 180, QPointF(box.left() + cell * (i + 0.5), box.top() + 14)};
        switch (i) {
        case 0: {  // plane perpendicular to the axis: y = 0.45H
            const double h = 0.45 * H;
            drawSectionCone(p, cv, [&](double) { return H - h; }, false, 0, 0, h);
            break;
        }
        case 1: {  // y = m·z + q with m·tanα < 1: a closed curve
            const double m = 0.55 / k, q = 0.58 * H;
            drawSectionCone(p, cv, [&](double th) { return (H - q) / (1 + m * k * std::sin(th)); }, false, 0, m, q);
            break;
        }
        case 2: {  // plane parallel to a generator: m·tanα = 1
            const double m = 1 / k, q = 0.5 * H;
            drawSectionCone(p, cv, [&](double th) { return (H - q) / (1 + m * k * std::sin(th)); }, false, 0, m, q);
            break;
        }
        case 3: {  // plane parallel to the axis, z = z0, through both nappes of a double cone
            // Two nappes of the same opening, each a little over half as high
            // as the other cones, with the apex half-way down the figure.
            const double h = 0.58 * H;
            const ConeView dc{h, h * k, cv.elevation, cv.azimuth, QPointF(cv.apex.x(), box.top() + 61)};
            const double z0 = 0.3 * dc.radius;
            drawSectionCone(
                p, dc, [&](double th) { return std::sin(th) > 1e-9 ? z0 / (k * std::sin(th)) : -1.0; }, true, z0, 0,
                0, true);
            break;
        }
        }
        label(p, QPointF(cv.apex.x(), box.bottom() - 10), names[i], Blue, 8);
    }
}

struct FigureEntry {
    const char* name;
    QSize size;
    void (*draw)(QPainter&, const QRectF&);
};

const FigureEntry Figures[] = {
    {"elipse-polar", QSize(260, 180), drawPolarEllipse},
    {"mesa-eliptica", QSize(260, 150), drawEllipticTable},
    {"mesa-parabolica", QSize(260, 150), drawParabolicTable},
    {"mesa-hiperbolica", QSize(260, 150), drawHyperbolicTable},
    {"pagina-inicial", QSize(250, 196), drawHomePage},
    {"cone-seccoes", QSize(300, 150), drawConeSections},
};

const FigureEntry* find(const QString& name) {
    for (const FigureEntry& f : Figures)
        if (name == QLatin1String(f.name)) return &f;
    return nullptr;
}

}  // namespace

QStringList figureNames() {
    QStringList names;
    for (const FigureEntry& f : Figures) names << QString::fromLatin1(f.name);
    return names;
}

QSize figureSize(const QString& name) {
    const FigureEntry* f = find(name);
    return f ? f->size : QSize();
}

bool drawFigure(QPainter& painter, const QString& name, const QRectF& box) {
    const FigureEntry* f = find(name);
    if (!f) return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(box);
    f->draw(painter, box);
    painter.restore();
    return true;
}

}  // namespace shell::help
