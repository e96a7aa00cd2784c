// The home window's pictures of the general conics screen: a cone cut by planes.
// Image13 shows four line drawings (circle, ellipse, parabola, hyperbola) of a
// cone with its base; Image6 shows seven shaded pictures of the double cone cut
// by planes: the four conics and the degenerate sections (point, line, pair of
// lines). Both are drawn from the same small 3D model: a circular cone, a plane
// rectangle and their intersection, computed exactly and projected orthogonally.
#include "Art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 unit(V3 a) { return a * (1.0 / std::sqrt(dot(a, a))); }

// Circular cone with a vertical axis through `apex`: (x-ax)^2 + (y-ay)^2 = k^2 (z-az)^2,
// kept for z between zLow and zHigh (one nappe or both).
struct Cone {
    V3 apex;
    double k = 0.5;
    double zLow = -1, zHigh = 1;

    V3 generator(double t) const { return {k * std::cos(t), k * std::sin(t), 1}; }
    V3 normal(V3 q) const {
        const V3 p = q - apex;
        return unit({p.x, p.y, -k * k * p.z});
    }
    bool inRange(double z) const { return z >= zLow - 1e-9 && z <= zHigh + 1e-9; }
};

// Plane n.p = d, drawn as the rectangle centre +- w1 e1 +- w2 e2.
struct Plane {
    V3 n;
    double d = 0;
    V3 centre, e1, e2;
    double w1 = 0.5, w2 = 0.5;
};

// Unit normal tilted by `tilt` from the vertical towards the horizontal direction `heading`
// (degrees); the plane falls towards that heading.
V3 tiltedNormal(double tiltDeg, double headingDeg) {
    const double b = tiltDeg * Pi / 180, g = headingDeg * Pi / 180;
    return {std::sin(b) * std::cos(g), std::sin(b) * std::sin(g), std::cos(b)};
}

Plane makePlane(V3 normal, V3 centre, V3 along, double w1, double w2) {
    Plane pl;
    pl.n = unit(normal);
    pl.d = dot(pl.n, centre);
    pl.centre = centre;
    pl.e1 = unit(along - pl.n * dot(along, pl.n));
    pl.e2 = cross(pl.n, pl.e1);
    pl.w1 = w1;
    pl.w2 = w2;
    return pl;
}

struct Camera {
    V3 R, U, T;  // right, up, towards the viewer
    QPointF centre;
    double scale = 1;

    Camera(double azimuthDeg, double elevationDeg) {
        const double az = azimuthDeg * Pi / 180, el = elevationDeg * Pi / 180;
        T = {std::cos(el) * std::sin(az), -std::cos(el) * std::cos(az), std::sin(el)};
        R = {std::cos(az), std::sin(az), 0};
        U = cross(T, R);
    }
    QPointF project(V3 p) const { return {centre.x() + scale * dot(p, R), centre.y() - scale * dot(p, U)}; }
    // A point far in front of the scene on the ray through a pixel position.
    V3 rayOrigin(double px, double py) const {
        const double u = (px - centre.x()) / scale, v = (centre.y() - py) / scale;
        return R * u + U * v + T * 20.0;
    }
};

enum class SurfaceKind { Cone, Plane };

struct Hit {
    double s;
    SurfaceKind kind;
    V3 point;
    bool planeEdge = false;
};

std::vector<Hit> intersect(const Cone& cone, const std::optional<Plane>& plane, V3 o, V3 dir, double sMin,
                           double edgeWidth = 0) {
    std::vector<Hit> hits;
    hits.reserve(3);
    const V3 p = o - cone.apex;
    const double k2 = cone.k * cone.k;
    const double qa = dir.x * dir.x + dir.y * dir.y - k2 * dir.z * dir.z;
    const double qb = 2 * (p.x * dir.x + p.y * dir.y - k2 * p.z * dir.z);
    const double qc = p.x * p.x + p.y * p.y - k2 * p.z * p.z;
    auto addCone = [&](double s) {
        if (s <= sMin) return;
        const V3 q = o + dir * s;
        if (cone.inRange(q.z)) hits.push_back({s, SurfaceKind::Cone, q});
    };
    if (std::abs(qa) < 1e-12) {
        if (std::abs(qb) > 1e-12) addCone(-qc / qb);
    } else {
        const double disc = qb * qb - 4 * qa * qc;
        if (disc >= 0) {
            const double r = std::sqrt(disc);
            addCone((-qb - r) / (2 * qa));
            addCone((-qb + r) / (2 * qa));
        }
    }
    if (plane) {
        const double den = dot(plane->n, dir);
        if (std::abs(den) > 1e-12) {
            const double s = (plane->d - dot(plane->n, o)) / den;
            if (s > sMin) {
                const V3 q = o + dir * s;
                const double a = dot(q - plane->centre, plane->e1), b = dot(q - plane->centre, plane->e2);
                if (std::abs(a) <= plane->w1 && std::abs(b) <= plane->w2) {
                    Hit h{s, SurfaceKind::Plane, q};
                    h.planeEdge = edgeWidth > 0 && (plane->w1 - std::abs(a) < edgeWidth ||
                                                    plane->w2 - std::abs(b) < edgeWidth);
                    hits.push_back(h);
                }
            }
        }
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.s < b.s; });
    return hits;
}

using Polyline = std::vector<V3>;

// The intersection of the cone and the plane. A plane that misses the apex cuts
// each generator apex + s g(t) at s = (d - n.apex) / (n.g(t)); the curve is kept where
// it lies on the drawn part of the cone, with its ends found by bisection. A plane
// through the apex cuts the cone in the generators with n.g(t) = 0 (two, one or none).
std::vector<Polyline> section(const Cone& cone, const Plane& plane) {
    std::vector<Polyline> out;
    const double num = plane.d - dot(plane.n, cone.apex);
    if (std::abs(num) < 1e-9) {
        const double a = plane.n.x * cone.k, b = plane.n.y * cone.k, c = plane.n.z;
        const double rho = std::hypot(a, b);
        if (rho < 1e-12 || std::abs(c) > rho + 1e-9) return out;  // the apex alone
        const double psi = std::atan2(b, a);
        const double delta = std::acos(std::clamp(-c / rho, -1.0, 1.0));
        std::vector<double> ts = {psi + delta};
        if (delta > 1e-6) ts.push_back(psi - delta);
        for (double t : ts) {
            const V3 g = cone.generator(t);
            out.push_back({cone.apex + g * (cone.zLow - cone.apex.z), cone.apex + g * (cone.zHigh - cone.apex.z)});
        }
        return out;
    }
    auto pointAt = [&](double t, bool& ok) {
        const V3 g = cone.generator(t);
        const double den = dot(plane.n, g);
        ok = false;
        if (std::abs(den) < 1e-12) return V3{};
        const V3 q = cone.apex + g * (num / den);
        ok = cone.inRange(q.z) && std::isfinite(q.z);
        return q;
    };
    const int n = 6000;
    Polyline current;
    bool prevOk = false;
    double prevT = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * Pi * i / n;
        bool ok;
        const V3 q = pointAt(t, ok);
        if (ok != prevOk && i > 0) {
            // Bisect for the point where the curve leaves the drawn part of the cone.
            double lo = prevT, hi = t;
            for (int j = 0; j < 50; ++j) {
                const double mid = (lo + hi) / 2;
                bool m;
                pointAt(mid, m);
                if (m == prevOk)
                    lo = mid;
                else
                    hi = mid;
            }
            bool e;
            const V3 edge = pointAt(prevOk ? lo : hi, e);
            if (prevOk) {
                current.push_back(edge);
                out.push_back(current);
                current.clear();
            } else {
                current.push_back(edge);
            }
        }
        if (ok) current.push_back(q);
        prevOk = ok;
        prevT = t;
    }
    bool firstOk;
    pointAt(0, firstOk);
    if (!current.empty()) {
        // Join with the first run when the curve is closed across t = 0.
        if (firstOk && !out.empty()) {
            current.insert(current.end(), out.front().begin() + 1, out.front().end());
            out.front() = current;
        } else {
            out.push_back(current);
        }
    }
    return out;
}

// A circle of the cone at height z.
Polyline rim(const Cone& cone, double z) {
    Polyline c;
    const double r = cone.k * std::abs(z - cone.apex.z);
    for (int i = 0; i <= 360; ++i) {
        const double t = 2 * Pi * i / 360;
        c.push_back({cone.apex.x + r * std::cos(t), cone.apex.y + r * std::sin(t), z});
    }
    return c;
}

// The two generators along which the viewer's rays graze the cone: n(t).T = 0 with
// n(t) proportional to (cos t, sin t, -k).
std::vector<double> silhouetteAngles(const Cone& cone, const Camera& cam) {
    const double rho = std::hypot(cam.T.x, cam.T.y);
    const double psi = std::atan2(cam.T.y, cam.T.x);
    const double c = std::clamp(cone.k * cam.T.z / rho, -1.0, 1.0);
    const double delta = std::acos(c);
    return {psi + delta, psi - delta};
}

Polyline segment(V3 a, V3 b, int n = 200) {
    Polyline l;
    for (int i = 0; i <= n; ++i) l.push_back(a + (b - a) * (double(i) / n));
    return l;
}

struct Case {
    Cone cone;
    std::optional<Plane> plane;
    bool apexPoint = false;  // the section is the apex alone
};

// Draws a 3D polyline in pieces of equal visibility; `visibility` gives 0..1 for a point.
template <class Vis, class Style>
void drawRuns(QPainter& p, const Camera& cam, const Polyline& line, Vis visibility, Style style) {
    if (line.size() < 2) return;
    std::vector<double> vis(line.size());
    for (size_t i = 0; i < line.size(); ++i) vis[i] = std::round(visibility(line[i]) * 20) / 20;
    size_t start = 0;
    while (start + 1 < line.size()) {
        size_t end = start + 1;
        // A run keeps the visibility of its middle points.
        const double v = vis[std::min(start + 1, line.size() - 1)];
        while (end + 1 < line.size() && vis[end + 1] == v) ++end;
        if (end + 1 < line.size()) ++end;
        QPolygonF poly;
        for (size_t i = start; i <= end; ++i) poly << cam.project(line[i]);
        style(p, poly, v);
        start = end;
    }
}

// Scale and place each camera so that every picture fits its cell with one scale.
void fitCameras(std::vector<Camera>& cams, const std::vector<Case>& cases, const std::vector<QRectF>& cells,
                double margin) {
    double scale = 1e9;
    std::vector<QRectF> boxes;
    for (size_t i = 0; i < cases.size(); ++i) {
        Camera c = cams[i];
        c.scale = 1;
        c.centre = {0, 0};
        QPolygonF pts;
        const Cone& cone = cases[i].cone;
        for (double z : {cone.zLow, cone.zHigh})
            for (const V3& q : rim(cone, z)) pts << c.project(q);
        pts << c.project(cone.apex);
        if (cases[i].plane) {
            const Plane& pl = *cases[i].plane;
            for (double a : {-1.0, 1.0})
                for (double b : {-1.0, 1.0}) pts << c.project(pl.centre + pl.e1 * (a * pl.w1) + pl.e2 * (b * pl.w2));
        }
        const QRectF box = pts.boundingRect();
        boxes.push_back(box);
        scale = std::min({scale, (cells[i].width() - 2 * margin) / box.width(),
                          (cells[i].height() - 2 * margin) / box.height()});
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        cams[i].scale = scale;
        cams[i].centre = cells[i].center() - boxes[i].center() * scale;
    }
}

// ---------------------------------------------------------------- line drawings

// The colours of a line drawing: the cone's outline, the plane's edges and
// tint, and the section.
struct Inks {
    QColor outline{0, 0, 0};
    QColor plane{90, 90, 90};
    QColor planeTint{120, 120, 120, 28};
    QColor curve{210, 0, 0};
};

void lineDrawing(QPainter& p, const Case& cs, const Camera& cam, const Inks& inks = {}) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const Cone& cone = cs.cone;
    // Hidden means behind the cone's surface; the plane is taken as transparent.
    auto visible = [&](V3 q) {
        return intersect(cone, std::nullopt, q, cam.T, 1e-6).empty() ? 1.0 : 0.0;
    };
    const QColor ink = inks.outline;
    const QColor planeInk = inks.plane;
    auto solidOrDashed = [](QColor colour, double width) {
        return [colour, width](QPainter& painter, const QPolygonF& poly, double v) {
            QPen pen(colour, v > 0.5 ? width : width * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            if (v <= 0.5) {
                pen.setCapStyle(Qt::FlatCap);
                pen.setDashPattern({2.5 / pen.widthF(), 2.0 / pen.widthF()});
            }
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(poly);
        };
    };

    if (cs.plane) {
        const Plane& pl = *cs.plane;
        QPolygonF quad;
        V3 corners[4];
        int i = 0;
        for (auto [a, b] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
            corners[i] = pl.centre + pl.e1 * (a * pl.w1) + pl.e2 * (b * pl.w2);
            quad << cam.project(corners[i]);
            ++i;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(inks.planeTint);
        p.drawPolygon(quad);
        for (int e = 0; e < 4; ++e) {
            // Edges of the plane: the parts behind the cone are left out.
            drawRuns(p, cam, segment(corners[e], corners[(e + 1) % 4]), visible,
                     [&](QPainter& painter, const QPolygonF& poly, double v) {
                         if (v < 0.5) return;
                         painter.setPen(QPen(planeInk, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                         painter.drawPolyline(poly);
                     });
        }
    }

    // Outline of the cone: the two grazing generators and the base circle.
    for (double t : silhouetteAngles(cone, cam)) {
        const V3 g = cone.generator(t);
        p.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(cam.project(cone.apex + g * (cone.zLow - cone.apex.z)),
                   cam.project(cone.apex + g * (cone.zHigh - cone.apex.z)));
    }
    for (double z : {cone.zLow, cone.zHigh})
        if (std::abs(z - cone.apex.z) > 1e-9) drawRuns(p, cam, rim(cone, z), visible, solidOrDashed(ink, 1.1));

    if (cs.plane)
        for (const Polyline& l : section(cone, *cs.plane))
            drawRuns(p, cam, l, visible, solidOrDashed(inks.curve, 1.7));
}

QImage coneLineDrawings() {
    QImage img = whiteImage(200, 197);
    QPainter p(&img);

    Cone cone;
    cone.apex = {0, 0, 1};
    cone.k = 0.5;
    cone.zLow = 0;
    cone.zHigh = 1;
    const double generatorSlope = std::atan(1 / cone.k);  // angle of a generator with the base

    std::vector<Case> cases(4, Case{cone, std::nullopt});
    // Circle: a horizontal plane.
    cases[0].plane = makePlane({0, 0, 1}, {0, 0, 0.5}, {1, 0, 0}, 0.62, 0.5);
    // Ellipse: a plane less steep than the generators.
    cases[1].plane = makePlane(tiltedNormal(32, -125), {0, 0, 0.45}, {1, 0, 0}, 0.62, 0.5);
    // Parabola: a plane parallel to the back generator.
    // Both planes are turned with the viewer, so that their curves lie on the near side.
    const double view = 18;
    const V3 across{std::cos(view * Pi / 180), std::sin(view * Pi / 180), 0};
    const V3 towards{std::sin(view * Pi / 180), -std::cos(view * Pi / 180), 0};
    cases[2].plane = makePlane(tiltedNormal(generatorSlope * 180 / Pi, 120), towards * 0.2 + V3{0, 0, 0.5},
                               across, 0.58, 0.62);
    // Hyperbola: a vertical plane in front of the axis.
    cases[3].plane = makePlane(towards * -1.0, towards * 0.17 + V3{0, 0, 0.5}, across, 0.62, 0.56);

    const double labelH = 12;
    std::vector<QRectF> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(QRectF((i % 2) * 100, (i / 2) * 98.5, 100, 98.5 - labelH));
    std::vector<Camera> cams(4, Camera(view, 20));
    fitCameras(cams, cases, cells, 4);

    const char* names[4] = {"circunferência", "elipse", "parábola", "hipérbole"};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    for (int i = 0; i < 4; ++i) {
        lineDrawing(p, cases[i], cams[i]);
        p.setPen(QColor(0, 0, 160));
        p.setFont(font);
        p.drawText(QRectF(cells[i].left(), cells[i].bottom() - 1, 100, labelH), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8(names[i]));
    }
    return img;
}

// ------------------------------------------------------------ shaded pictures

struct Look {
    QColor cone{105, 170, 250};
    QColor plane{255, 196, 60};
    QColor planeEdge{190, 120, 0};
    QColor curve{215, 0, 0};
    double coneAlpha = 0.6;
    double planeAlpha = 0.55;
};

QColor shadeCone(const Look& look, V3 normal, const Camera& cam) {
    V3 n = normal;
    const bool inside = dot(n, cam.T) < 0;
    if (inside) n = n * -1.0;
    const V3 light = unit(cam.R * -0.55 + cam.U * 0.55 + cam.T * 0.65);
    const double diffuse = std::max(0.0, dot(n, light));
    const V3 half = unit(light + cam.T);
    const double specular = std::pow(std::max(0.0, dot(n, half)), 24) * 0.35;
    double f = 0.56 + 0.5 * diffuse;
    if (inside) f *= 0.9;
    auto ch = [&](int c) { return std::clamp(int(std::lround(c * f + 255 * specular)), 0, 255); };
    return QColor(ch(look.cone.red()), ch(look.cone.green()), ch(look.cone.blue()));
}

void shadedPicture(QImage& img, QPainter& p, const QRectF& cell, const Case& cs, const Camera& cam,
                   const Look& look) {
    const Cone& cone = cs.cone;
    const int ss = 4;  // samples per pixel along each side
    const double edge = 0.9 / cam.scale;
    // The pixels whose centres lie in the cell.
    const int x0 = int(std::ceil(cell.left() - 0.5)), x1 = int(std::ceil(cell.right() - 0.5));
    const int y0 = int(std::ceil(cell.top() - 0.5)), y1 = int(std::ceil(cell.bottom() - 0.5));
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < ss; ++sy) {
                for (int sx = 0; sx < ss; ++sx) {
                    const double x = px + (sx + 0.5) / ss, y = py + (sy + 0.5) / ss;
                    const V3 o = cam.rayOrigin(x, y);
                    double cr = 0, cg = 0, cb = 0, through = 1;
                    for (const Hit& h : intersect(cone, cs.plane, o, cam.T * -1.0, 0, edge)) {
                        QColor c;
                        double a;
                        if (h.kind == SurfaceKind::Cone) {
                            c = shadeCone(look, cone.normal(h.point), cam);
                            a = look.coneAlpha;
                        } else if (h.planeEdge) {
                            c = look.planeEdge;
                            a = 0.95;
                        } else {
                            c = look.plane;
                            a = look.planeAlpha;
                        }
                        cr += through * a * c.red();
                        cg += through * a * c.green();
                        cb += through * a * c.blue();
                        through *= 1 - a;
                    }
                    r += cr + through * 255;
                    g += cg + through * 255;
                    b += cb + through * 255;
                }
            }
            const double n = ss * ss;
            img.setPixel(px, py, qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n))));
        }
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    // How much of a point shows through the translucent surfaces in front of it.
    auto seen = [&](V3 q) {
        double v = 1;
        for (const Hit& h : intersect(cone, cs.plane, q, cam.T, 1e-6))
            v *= 1 - (h.kind == SurfaceKind::Cone ? look.coneAlpha : look.planeAlpha);
        return v;
    };
    auto faded = [](QColor c, double width) {
        return [c, width](QPainter& painter, const QPolygonF& poly, double v) {
            QColor col = c;
            col.setAlphaF(std::clamp(0.15 + 0.85 * v, 0.0, 1.0));
            painter.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(poly);
        };
    };
    const QColor coneInk = look.cone.darker(230);
    for (double t : silhouetteAngles(cone, cam)) {
        const V3 g = cone.generator(t);
        drawRuns(p, cam, segment(cone.apex + g * (cone.zLow - cone.apex.z), cone.apex + g * (cone.zHigh - cone.apex.z)),
                 seen, faded(coneInk, 0.9));
    }
    for (double z : {cone.zLow, cone.zHigh}) drawRuns(p, cam, rim(cone, z), seen, faded(coneInk, 0.9));
    if (cs.plane)
        for (const Polyline& l : section(cone, *cs.plane)) drawRuns(p, cam, l, seen, faded(look.curve, 1.9));
    if (cs.apexPoint) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.curve);
        p.drawEllipse(cam.project(cone.apex), 2.6, 2.6);
    }
}

// The seven sections of the double cone: circle, ellipse, parabola,
// hyperbola, then the degenerate point, line and pair of lines.
std::vector<Case> doubleConeCases() {
    Cone cone;  // the double cone
    cone.apex = {0, 0, 0};
    cone.k = 0.5;
    cone.zLow = -1;
    cone.zHigh = 1;
    const double steep = std::atan(1 / cone.k);  // angle of a generator with the horizontal

    std::vector<Case> cases(7, Case{cone, std::nullopt});
    // Circle.
    cases[0].plane = makePlane({0, 0, 1}, {0, 0, 0.55}, {1, 0, 0}, 0.5, 0.46);
    // Ellipse.
    cases[1].plane = makePlane(tiltedNormal(30, -125), {0, 0, 0.5}, {1, 0, 0}, 0.52, 0.46);
    // Parabola: parallel to the back generator.
    cases[2].plane = makePlane(tiltedNormal(steep * 180 / Pi, -90), {0, 0, 0.5}, V3{1, 0, 0}, 0.52, 0.58);
    // Hyperbola: a vertical plane in front of the axis, cutting both nappes.
    cases[3].plane = makePlane({0, -1, 0}, {0, -0.16, 0}, {1, 0, 0}, 0.54, 1.05);
    // Point: the horizontal plane through the apex.
    cases[4].plane = makePlane({0, 0, 1}, {0, 0, 0}, {1, 0, 0}, 0.62, 0.55);
    cases[4].apexPoint = true;
    // Line: the plane touching the cone along its front generator.
    {
        const double t0 = -Pi / 2;
        const V3 normal{std::cos(t0), std::sin(t0), -cone.k};
        cases[5].plane = makePlane(normal, {0, 0, 0}, {1, 0, 0}, 0.62, 1.05);
    }
    // Pair of lines: a vertical plane through the axis.
    cases[6].plane = makePlane({0, -1, 0}, {0, 0, 0}, {1, 0, 0}, 0.62, 1.05);
    return cases;
}

constexpr double ViewAzimuth = 18;

QImage coneShadedPictures() {
    QImage img = whiteImage(250, 246);
    QPainter p(&img);

    const std::vector<Case> cases = doubleConeCases();
    std::vector<QRectF> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(QRectF(i * 62.5, 0, 62.5, 123));
    for (int i = 0; i < 3; ++i) cells.push_back(QRectF(i * 250.0 / 3, 123, 250.0 / 3, 123));
    std::vector<Camera> cams(7, Camera(ViewAzimuth, 20));
    fitCameras(cams, cases, cells, 3);

    const Look look;
    for (int i = 0; i < 7; ++i) shadedPicture(img, p, cells[i], cases[i], cams[i], look);
    return img;
}

// ------------------------------------------------- the general screen's pages

// The seven sections of page 1, each alone, numbered as the page lists them:
// 1 ellipse, 2 hyperbola, 3 parabola, 4 circle, 5 point, 6 crossing lines,
// 7 one line. Pale surfaces, the section in blue, one scale for all.
std::vector<Picture> sectionShadedPictures() {
    const std::vector<Case> all = doubleConeCases();
    struct Entry {
        int caseIndex;
        const char* file;
    };
    const Entry order[] = {{1, "general/Image9.png"},  {3, "general/Image8.png"},  {2, "general/Image12.png"},
                           {0, "general/Image7.png"},  {4, "general/Image10.png"}, {6, "general/Image11.png"},
                           {5, "general/Image13.png"}};
    const QSize size(152, 218);   // 2280 x 3270 twips
    std::vector<Case> cases;
    for (const Entry& e : order) cases.push_back(all[e.caseIndex]);
    std::vector<QRectF> cells(cases.size(), QRectF(0, 18, size.width(), size.height() - 18));
    std::vector<Camera> cams(cases.size(), Camera(ViewAzimuth, 20));
    fitCameras(cams, cases, cells, 5);

    Look pale;
    pale.cone = QColor(175, 205, 245);
    pale.plane = QColor(255, 226, 160);
    pale.planeEdge = QColor(220, 175, 95);
    pale.curve = QColor(0, 0, 255);
    pale.coneAlpha = 0.5;
    pale.planeAlpha = 0.45;

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    std::vector<Picture> out;
    for (size_t i = 0; i < cases.size(); ++i) {
        QImage img = whiteImage(size.width(), size.height());
        QPainter p(&img);
        shadedPicture(img, p, cells[i], cases[i], cams[i], pale);
        p.setPen(QColor(0, 0, 255));
        p.setFont(font);
        p.drawText(QRectF(4, 2, 30, 18), Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));
        p.end();
        out.push_back({QString::fromUtf8(order[i].file), img});
    }
    return out;
}

// The four pictures of page 2: a cone cut by a plane, in blue on white, with
// the half-angle α of the cone at its vertex and the angle β of the plane
// with the axis. The view looks almost along the plane's horizontal lines, so
// both angles show nearly as they are.
double screenAngle(QPointF from, QPointF to) {
    // Degrees counter-clockwise on the screen (y downwards), as QPainter's arcs.
    return std::atan2(-(to.y() - from.y()), to.x() - from.x()) * 180 / Pi;
}

// An arc of radius r about c from the direction of a to that of b (the
// shorter way), and the letter beyond its middle.
void angleMark(QPainter& p, QPointF c, QPointF a, QPointF b, double r, const QString& letter, const QColor& ink) {
    double from = screenAngle(c, a), to = screenAngle(c, b);
    double span = to - from;
    while (span > 180) span -= 360;
    while (span < -180) span += 360;
    p.setPen(QPen(ink, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(from * 16), int(span * 16));
    const double mid = (from + span / 2) * Pi / 180;
    const QPointF at(c.x() + (r + 9) * std::cos(mid), c.y() - (r + 9) * std::sin(mid));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(14);
    font.setItalic(true);
    p.setFont(font);
    p.drawText(QRectF(at.x() - 8, at.y() - 9, 16, 18), Qt::AlignCenter, letter);
}

struct AnglePicture {
    const char* file;
    QSize size;
    bool doubleCone;
    double beta;        // the plane's angle with the axis, degrees
    double cutHeight;   // where the plane meets the axis
    double halfLength;  // of the plane along its steepest line
    bool markBeta;
    const char* planeName;
    double halfWidth = 0.5;  // of the plane along its horizontal lines
    double azimuth = 28;     // of the view, from the plane's horizontal lines
    double shift = 0;        // of the plane's centre down its steepest line from the axis
    bool betaBelow = false;  // β marked below the meeting with the axis (same angle)
};

Picture anglePicture(const AnglePicture& a) {
    Cone cone;
    cone.k = 0.5;
    if (a.doubleCone) {
        cone.apex = {0, 0, 0};
        cone.zLow = -1;
        cone.zHigh = 1;
    } else {
        cone.apex = {0, 0, 1};
        cone.zLow = 0;
        cone.zHigh = 1;
    }
    const double b = a.beta * Pi / 180;
    const V3 steepest{std::sin(b), 0, std::cos(b)};
    const V3 normal = cross(steepest, V3{0, 1, 0});
    const V3 cut{0, 0, a.cutHeight};
    Case cs{cone, makePlane(normal, cut - steepest * a.shift, steepest, a.halfLength, a.halfWidth)};

    // On a clear ground: the frame's white shows through, and so does its
    // border where a picture reaches the frame's edge (Image4 stands at its top).
    QImage img = clearImage(a.size.width(), a.size.height());
    QPainter p(&img);
    // Turned from the plane's horizontal lines, so that the plane and its
    // section show as a surface while the angles stay nearly true.
    const double azimuth = a.azimuth;
    std::vector<Camera> cams(1, Camera(azimuth, 16));
    fitCameras(cams, {cs}, {QRectF(0, 0, a.size.width(), a.size.height())}, 16);
    const Camera& cam = cams[0];

    const QColor blue(0, 0, 255);
    Inks inks;
    inks.outline = blue;
    inks.plane = QColor(60, 60, 200);
    inks.planeTint = QColor(0, 0, 255, 22);
    inks.curve = QColor(0, 0, 170);
    lineDrawing(p, cs, cam, inks);

    // The axis, dotted, through the vertex.
    const QPointF apex = cam.project(cone.apex);
    const QPointF top = cam.project({0, 0, cone.zHigh + 0.08});
    const QPointF bottom = cam.project({0, 0, cone.zLow - 0.08});
    QPen dotted(blue, 0.9, Qt::DashDotLine);
    p.setPen(dotted);
    p.drawLine(top, bottom);

    // α: between the axis and the generator in the picture plane, at the
    // vertex, on the lower nappe.
    const QPointF down = cam.project({0, 0, cone.apex.z - 0.5});
    const QPointF generator = cam.project(cone.apex + cone.generator(azimuth * Pi / 180) * (-0.5));
    angleMark(p, apex, down, generator, 22, QStringLiteral("α"), blue);

    // β: between the axis and the plane's steepest line where it meets the axis.
    const QPointF meet = cam.project(cut);
    if (a.markBeta) {
        const double side = a.betaBelow ? -0.4 : 0.4;
        const QPointF upAxis = cam.project(cut + V3{0, 0, side});
        const QPointF upPlane = cam.project(cut + steepest * side);
        p.setPen(QPen(blue, 0.9, Qt::DashLine));
        p.drawLine(cam.project(cut - steepest * (a.halfLength + a.shift)),
                   cam.project(cut + steepest * (a.halfLength - a.shift)));
        angleMark(p, meet, upAxis, upPlane, 26, QStringLiteral("β"), blue);
    }
    if (a.planeName) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(15);
        font.setItalic(true);
        p.setFont(font);
        p.setPen(blue);
        const QPointF corner = cam.project(cut + steepest * (a.halfLength * 0.86) + V3{0, -0.5, 0} * 0.8);
        p.drawText(QRectF(corner.x() - 10, corner.y() - 18, 20, 18), Qt::AlignCenter, QString::fromUtf8(a.planeName));
    }
    p.end();
    return {QString::fromUtf8(a.file), img};
}

std::vector<Picture> sectionAnglePictures() {
    const double alpha = std::atan(0.5) * 180 / Pi;
    const AnglePicture pictures[] = {
        {"general/Image3.png", {319, 248}, false, 90, 0.45, 0.72, false, "π"},
        {"general/Image4.png", {269, 325}, false, 58, 0.42, 0.62, true, nullptr, 0.5, -30},
        {"general/Image5.png", {268, 285}, true, 12, 0.78, 1.1, true, nullptr, 0.8, 40, 0.76, true},
        {"general/Image6.png", {268, 277}, false, alpha, 0.4, 0.66, true, nullptr},
    };
    std::vector<Picture> out;
    for (const AnglePicture& a : pictures) out.push_back(anglePicture(a));
    return out;
}

}  // namespace

std::vector<Picture> conePictures() {
    return {
        {QStringLiteral("home/Image13.png"), coneLineDrawings()},
        {QStringLiteral("home/Image6.png"), coneShadedPictures()},
    };
}

std::vector<Picture> sectionConePictures() {
    std::vector<Picture> all = sectionShadedPictures();
    for (Picture& p : sectionAnglePictures()) all.push_back(std::move(p));
    return all;
}

}  // namespace art
