/*
 * Draws dots, lines, circles and text into off-screen RGB32 images behind a Qt widget, and paints
 * the shown image on repaint. State holds the scale, pen, fill and font, plus two Surfaces: the
 * persistent image, and a screen image split off for drawings made with persistence off, which
 * show until clear, refresh, a background change or the next show drops them. Each drawing call
 * first fits the images to the widget, converts world coordinates to pixels through the current
 * scale, writes into every target surface, and then calls drawn to pace repaints to about one per
 * screen frame. Thin dots and lines are written straight into the image bits; wide pens, circles
 * and text go through a QPainter kept open on each surface.
 */
#include "platform/Canvas.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

#include "platform/Fonts.h"
#include "platform/Palette.h"

namespace platform {

namespace {

// setPenWidth clamps to 1..255, so 0 or a negative width draws as 1.
constexpr int MaxPenWidth = 255;
// Circles beyond this radius in pixels are nonsense rather than drawings.
constexpr double MaxRadiusPixels = 4.0e6;
// Lines are cut to the canvas widened by this margin (plus the pen), so that
// their round ends and the last pixel at the edge come out as if uncut.
constexpr double ClipMargin = 16.0;

// Transparent maps to no brush, so a circle is drawn as an outline only.
Qt::BrushStyle brushStyleOf(FillStyle style) {
    switch (style) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::Horizontal: return Qt::HorPattern;
    case FillStyle::Vertical: return Qt::VerPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

// Sets full alpha, so pixels written straight into the bits match what Qt keeps in an RGB32 image:
// 0x00336699 becomes 0xff336699.
inline QRgb opaque(const QColor& colour) { return colour.rgb() | 0xff000000u; }

// One image of the canvas with the painter that draws into it, opened on first
// use and kept open: opening a painter costs far more than a dot.
struct Surface {
    QImage image;
    std::unique_ptr<QPainter> painter;

    // Antialiasing stays off, so painted shapes and text get the same hard edges as pixels written
    // directly.
    QPainter& paint() {
        if (!painter) {
            painter = std::make_unique<QPainter>(&image);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHint(QPainter::TextAntialiasing, false);
        }
        return *painter;
    }
    // Ends the painter; paint() opens a new one on the next use.
    void close() { painter.reset(); }
    // A deep copy, so drawing on this surface leaves the other image unchanged.
    void assign(const QImage& other) {
        close();
        image = other.copy();
    }
    void fill(const QColor& colour) { image.fill(opaque(colour)); }

    // Writes one pixel, or inverts it; the caller has checked the bounds.
    static inline void put(uchar* bits, qsizetype stride, int x, int y, QRgb rgb, bool invert) {
        // Row y starts y times stride bytes into the bits. XOR with 0x00ffffff flips red, green
        // and blue and keeps alpha, so inverting twice restores the pixel.
        auto* p = reinterpret_cast<QRgb*>(bits + y * stride) + x;
        *p = invert ? (*p ^ 0x00ffffffu) : rgb;
    }
};

}  // namespace

struct Canvas::State {
    // While on, world units are pixels and scale() ignores left, top, width and height.
    bool pixelScale = true;
    double left = 0.0, top = 0.0, width = 1.0, height = 1.0;

    int penWidth = 1;
    QColor penColour = Qt::black;
    LineStyle lineStyle = LineStyle::Solid;
    DrawMode drawMode = DrawMode::Normal;
    FillStyle fillStyle = FillStyle::Transparent;
    QColor fillColour = Qt::black;
    QString fontName = QStringLiteral("MS Sans Serif");
    double fontSize = 8.25;
    bool fontBold = false;
    QFont font;
    // Set by each font setter; currentFont rebuilds the font only when text is next printed.
    bool fontStale = true;

    QColor background = buttonFaceColour();
    bool persistent = false;
    // Position in world units where print starts; dot, line, circle and print move it, even when
    // nothing shows.
    QPointF current{0.0, 0.0};

    // The persistent image, and the screen image while the screen shows more
    // than it (drawings made with the persistent image off). While they are
    // the same, the screen image is not kept apart.
    Surface lasting;  // the persistent image
    Surface screen;
    // While true, paintEvent and screenImage use screen instead of lasting.
    bool screenApart = false;

    // Offsets of a dot dotShapeWidth pixels wide, rebuilt by dotPixels whenever the pen width
    // differs.
    std::vector<QPoint> dotShape{QPoint(0, 0)};
    int dotShapeWidth = 1;

    QElapsedTimer timer;
    // Far in the past, so the first drawing after start repaints at once.
    qint64 lastRepaint = -1000000;
    bool updatePosted = false;
    unsigned cheapSinceClock = 0;
    // Milliseconds between synchronous repaints; showEvent derives it from the screen's refresh
    // rate.
    int frameMs = 16;

    raster::WorldScale scale(int w, int h) const {
        raster::WorldScale s;
        if (pixelScale) {
            s.left = 0.0;
            s.top = 0.0;
            // At least 1, so a zero-sized widget never yields a zero world width or height.
            s.width = std::max(1, w);
            s.height = std::max(1, h);
        } else {
            s.left = left;
            s.top = top;
            s.width = width;
            s.height = height;
        }
        s.pixelsWide = std::max(1, w);
        s.pixelsHigh = std::max(1, h);
        return s;
    }

    const QFont& currentFont() {
        if (fontStale) {
            font = designFont(fontName, fontSize, fontBold);
            // Keeps text pixels the plain pen colour.
            font.setStyleStrategy(QFont::NoAntialias);
            fontStale = false;
        }
        return font;
    }

    void fit(const QSize& size);
    void fixScale(int w, int h);
    struct Targets {
        Surface* list[2];
        int count = 0;
    };
    Targets targets();
    void drawn(Canvas* canvas, bool cheap = false);
    // The persistent image is painted alone again, so drawings made with persistence off
    // disappear.
    void joinScreen() {
        screen.close();
        screen.image = QImage();
        screenApart = false;
    }

    const std::vector<QPoint>& dotPixels() {
        if (dotShapeWidth != penWidth) {
            dotShape = raster::dotOffsets(penWidth);
            dotShapeWidth = penWidth;
        }
        return dotShape;
    }
};

// WA_OpaquePaintEvent tells Qt that paintEvent covers its rectangle, so the widget is not erased
// first.
Canvas::Canvas(QWidget* parent) : QWidget(parent), d(new State) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    d->timer.start();
    d->lasting.image = QImage(size(), QImage::Format_RGB32);
    d->lasting.fill(d->background);
}

// Painters are ended before the images they draw on are deleted with State.
Canvas::~Canvas() {
    d->lasting.close();
    d->screen.close();
    delete d;
}

// --- size and images ---------------------------------------------------------

// The images follow the widget's size; checked on every use because a hidden
// widget hears of a resize only when it is first shown.
void Canvas::State::fit(const QSize& size) {
    // screen is only ever split off from lasting at lasting's size and refitted with it, so
    // checking lasting alone is enough.
    if (lasting.image.size() == size) return;
    // Keeps the old picture at the top left, fills new area with the background, and crops when
    // the widget shrinks.
    auto refit = [&](Surface& surface) {
        QImage grown(size, QImage::Format_RGB32);
        grown.fill(opaque(background));
        if (!surface.image.isNull()) {
            // Ends the surface's own painter, so all it drew is in the image before it is copied.
            surface.close();
            QPainter p(&grown);
            p.drawImage(0, 0, surface.image);
        }
        surface.close();
        surface.image = grown;
    };
    refit(lasting);
    if (screenApart) refit(screen);
}

// --- scale ---------------------------------------------------------------------

void Canvas::setScale(double left, double top, double right, double bottom) {
    // Non-finite values or a zero extent leave the old scale; right below left gives a negative
    // width, which is kept.
    const double w = right - left, h = bottom - top;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(w) || !std::isfinite(h) || w == 0.0 ||
        h == 0.0)
        return;
    d->pixelScale = false;
    d->left = left;
    d->top = top;
    d->width = w;
    d->height = h;
}

void Canvas::setPixelScale() { d->pixelScale = true; }

// Turns a scale of pixels into the equivalent world scale so that one side of
// it can be changed.
void Canvas::State::fixScale(int w, int h) {
    // On a 400 by 300 widget the pixel scale becomes left 0, top 0, width 400, height 300, so
    // setScaleWidth(10) then changes only the width.
    if (!pixelScale) return;
    const raster::WorldScale s = scale(w, h);
    left = s.left;
    top = s.top;
    width = s.width;
    height = s.height;
    pixelScale = false;
}

void Canvas::setScaleLeft(double left) {
    if (!std::isfinite(left)) return;
    d->fixScale(width(), height());
    d->left = left;
}

void Canvas::setScaleTop(double top) {
    if (!std::isfinite(top)) return;
    d->fixScale(width(), height());
    d->top = top;
}

void Canvas::setScaleWidth(double w) {
    // Zero is refused here as it is in setScale.
    if (!std::isfinite(w) || w == 0.0) return;
    d->fixScale(width(), height());
    d->width = w;
}

void Canvas::setScaleHeight(double h) {
    if (!std::isfinite(h) || h == 0.0) return;
    d->fixScale(width(), height());
    d->height = h;
}

// While the pixel scale is on, each getter reports its pixel equivalent.
double Canvas::scaleLeft() const { return d->scale(width(), height()).left; }
double Canvas::scaleTop() const { return d->scale(width(), height()).top; }
double Canvas::scaleWidth() const { return d->scale(width(), height()).width; }
double Canvas::scaleHeight() const { return d->scale(width(), height()).height; }
int Canvas::drawingWidth() const { return width(); }
int Canvas::drawingHeight() const { return height(); }

QPointF Canvas::toPixel(double x, double y) const {
    const raster::WorldScale s = d->scale(width(), height());
    return {s.pixelX(x), s.pixelY(y)};
}

QPointF Canvas::toWorld(QPointF pixel) const {
    const raster::WorldScale s = d->scale(width(), height());
    return {s.worldX(pixel.x()), s.worldY(pixel.y())};
}

QPoint Canvas::pixelOf(double x, double y) const {
    const QPointF p = toPixel(x, y);
    // If either coordinate has no pixel index, both parts become NoPixel, so callers test x alone.
    const int px = raster::pixelIndex(p.x()), py = raster::pixelIndex(p.y());
    if (px == raster::NoPixel || py == raster::NoPixel) return {raster::NoPixel, raster::NoPixel};
    return {px, py};
}

// --- pen, fill, font -------------------------------------------------------------

void Canvas::setPenWidth(int pixels) { d->penWidth = std::clamp(pixels, 1, MaxPenWidth); }
int Canvas::penWidth() const { return d->penWidth; }
void Canvas::setPenColour(const QColor& colour) { d->penColour = colour; }
QColor Canvas::penColour() const { return d->penColour; }
void Canvas::setLineStyle(LineStyle style) { d->lineStyle = style; }
LineStyle Canvas::lineStyle() const { return d->lineStyle; }
void Canvas::setDrawMode(DrawMode mode) { d->drawMode = mode; }
DrawMode Canvas::drawMode() const { return d->drawMode; }
void Canvas::setFillStyle(FillStyle style) { d->fillStyle = style; }
FillStyle Canvas::fillStyle() const { return d->fillStyle; }
void Canvas::setFillColour(const QColor& colour) { d->fillColour = colour; }
QColor Canvas::fillColour() const { return d->fillColour; }

void Canvas::setFontName(const QString& family) {
    d->fontName = family;
    d->fontStale = true;
}

void Canvas::setFontSize(double points) {
    // Non-finite and non-positive sizes are ignored.
    if (!std::isfinite(points) || points <= 0.0) return;
    d->fontSize = points;
    d->fontStale = true;
}

void Canvas::setFontBold(bool bold) {
    d->fontBold = bold;
    d->fontStale = true;
}

QString Canvas::fontName() const { return d->fontName; }
double Canvas::fontSize() const { return d->fontSize; }
bool Canvas::fontBold() const { return d->fontBold; }

// --- background and persistence ----------------------------------------------------

void Canvas::setBackgroundColour(const QColor& colour) {
    // A new background erases the whole picture, drops the unkept drawings and returns the
    // position to 0, 0.
    d->background = colour;
    d->fit(size());
    d->lasting.fill(colour);
    d->joinScreen();
    d->current = {0.0, 0.0};
    update();
}

QColor Canvas::backgroundColour() const { return d->background; }

// Only later drawings are affected: targets decides where each one goes.
void Canvas::setPersistent(bool on) { d->persistent = on; }
bool Canvas::persistent() const { return d->persistent; }

// --- drawing -------------------------------------------------------------------------

// The images a drawing goes into: the persistent one while it is on, and the
// screen one whenever it stands apart. With the persistent image off the
// screen image is split off first, so that the drawing shows but is not kept.
Canvas::State::Targets Canvas::State::targets() {
    // With persistence off then on, the screen image split off earlier stays apart, so later
    // drawings go into both and the unkept ones still show beneath them.
    Targets t;
    if (persistent) {
        t.list[t.count++] = &lasting;
        if (screenApart) t.list[t.count++] = &screen;
    } else {
        if (!screenApart) {
            screen.assign(lasting.image);
            screenApart = true;
        }
        t.list[t.count++] = &screen;
    }
    return t;
}

// After every drawing: while shown, the canvas repaints itself at once if a
// frame has passed since its last repaint (no pending event is handled), and
// asks for one more repaint so that the end of the drawing shows too.
void Canvas::State::drawn(Canvas* canvas, bool cheap) {
    // A hidden canvas does not repaint; its images still hold the drawing.
    if (!canvas->isVisible()) return;
    // One posted update at a time; paintEvent clears the flag.
    if (!updatePosted) {
        updatePosted = true;
        canvas->update();
    }
    // Reading the clock costs more than a thin dot: look at it every few dots.
    if (cheap && (++cheapSinceClock & 7) != 0) return;
    const qint64 now = timer.elapsed();
    if (now - lastRepaint >= frameMs) {
        lastRepaint = now;
        // repaint paints synchronously, so a long drawing loop shows about once a frame without
        // returning to the event loop.
        canvas->repaint();
    }
}

void Canvas::dot(double x, double y) { dot(x, y, d->penColour); }

void Canvas::dot(double x, double y, const QColor& colour) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The position moves even when the dot ends up off the image.
    d->current = {x, y};
    d->fit(size());
    const QPoint p = pixelOf(x, y);
    if (p.x() == raster::NoPixel) return;
    const int w = d->lasting.image.width(), h = d->lasting.image.height();
    const int reach = d->penWidth;
    // A wide dot centred up to a pen width outside the image can still reach inside; dots farther
    // out are skipped.
    if (p.x() < -reach || p.y() < -reach || p.x() >= w + reach || p.y() >= h + reach) return;

    const bool invert = d->drawMode == DrawMode::Invert;
    const QRgb rgb = opaque(colour);
    const State::Targets targets = d->targets();
    for (int i = 0; i < targets.count; ++i) {
        QImage& image = targets.list[i]->image;
        uchar* bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        // A thin dot writes one pixel; a wide one writes each offset of its shape, each checked
        // against the image.
        if (d->penWidth == 1) {
            if (p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h) Surface::put(bits, stride, p.x(), p.y(), rgb, invert);
        } else {
            for (const QPoint& o : d->dotPixels()) {
                const int px = p.x() + o.x(), py = p.y() + o.y();
                if (px >= 0 && py >= 0 && px < w && py < h) Surface::put(bits, stride, px, py, rgb, invert);
            }
        }
    }
    // Dots up to 4 pixels wide count as cheap, for drawn's clock sampling.
    d->drawn(this, d->penWidth <= 4);
}

void Canvas::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, d->penColour); }

void Canvas::line(double x1, double y1, double x2, double y2, const QColor& colour) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    d->current = {x2, y2};
    d->fit(size());
    const int w = d->lasting.image.width(), h = d->lasting.image.height();
    if (w <= 0 || h <= 0) return;
    QPointF a = toPixel(x1, y1), b = toPixel(x2, y2);
    constexpr double limit = raster::AbsurdLinePixels;
    // A line with an end at an absurd pixel distance is dropped whole rather than clipped.
    if (!raster::usable(a.x(), limit) || !raster::usable(a.y(), limit) || !raster::usable(b.x(), limit) ||
        !raster::usable(b.y(), limit))
        return;

    // Cut the line down to what can show; the ends inside stay exact.
    const double margin = ClipMargin + d->penWidth;
    double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    // False when the line misses the widened area; otherwise the ends outside are moved onto its
    // edges.
    if (!raster::clipSegment(ax, ay, bx, by, -margin, -margin, w + margin, h + margin)) return;
    const int px1 = raster::pixelIndex(ax), py1 = raster::pixelIndex(ay);
    const int px2 = raster::pixelIndex(bx), py2 = raster::pixelIndex(by);

    const bool invert = d->drawMode == DrawMode::Invert;
    const State::Targets targets = d->targets();
    // A thin pen walks the pixels itself, passing each step to patternOn so dots and dashes follow
    // the line style.
    if (d->penWidth == 1) {
        const QRgb rgb = opaque(colour);
        const LineStyle style = d->lineStyle;
        for (int i = 0; i < targets.count; ++i) {
            QImage& image = targets.list[i]->image;
            uchar* bits = image.bits();
            const qsizetype stride = image.bytesPerLine();
            raster::forEachLinePixel(px1, py1, px2, py2, [&](int x, int y, int step) {
                if (x >= 0 && y >= 0 && x < w && y < h && raster::patternOn(style, step))
                    Surface::put(bits, stride, x, y, rgb, invert);
            });
        }
    } else {
        // A wide pen draws solid lines with round ends, centred on the pixels.
        QPen pen(colour, d->penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // Adding 0.5 puts the wide line on the centres of the same end pixels the thin path uses.
        const QPointF from(px1 + 0.5, py1 + 0.5), to(px2 + 0.5, py2 + 0.5);
        for (int i = 0; i < targets.count; ++i) {
            QPainter& p = targets.list[i]->paint();
            // RasterOp_NotDestination inverts what lies under the pen whatever its colour.
            p.setCompositionMode(invert ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawLine(from, to);
        }
    }
    d->drawn(this);
}

void Canvas::circle(double x, double y, double radius, double aspect) {
    circle(x, y, radius, d->penColour, aspect);
}

void Canvas::circle(double x, double y, double radius, const QColor& colour, double aspect) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) || !std::isfinite(aspect)) return;
    d->current = {x, y};
    d->fit(size());
    const int w = d->lasting.image.width(), h = d->lasting.image.height();
    if (w <= 0 || h <= 0) return;
    const QPoint c = pixelOf(x, y);
    if (c.x() == raster::NoPixel) return;

    // The radius lies along the larger axis and is measured in x units.
    radius = std::fabs(radius);
    // A negative radius or aspect acts as its absolute value: radius 10 with aspect 0.5 gives rx
    // 10 and ry 5, with aspect 2 gives rx 5 and ry 10.
    aspect = std::fabs(aspect);
    double rx = radius, ry = radius;
    if (aspect < 1.0)
        ry = radius * aspect;
    else if (aspect > 1.0)
        rx = radius / aspect;
    // Both radii use the x scale, so ry is measured in x units too.
    const double unit = d->scale(w, h).pixelsPerUnitX();
    const double rxp = rx * unit, ryp = ry * unit;
    if (!std::isfinite(rxp) || !std::isfinite(ryp) || rxp > MaxRadiusPixels || ryp > MaxRadiusPixels) return;
    const double cx = c.x() + 0.5, cy = c.y() + 0.5;
    const double reach = d->penWidth + 1.0;
    // Skips a circle whose box, widened by the pen, lies wholly outside the image.
    if (cx + rxp + reach < 0 || cy + ryp + reach < 0 || cx - rxp - reach > w || cy - ryp - reach > h) return;

    QPen pen(colour, d->penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Only a thin pen takes the dot or dash style: 3 on 3 for Dot, 18 on 6 otherwise.
    if (d->penWidth == 1 && d->lineStyle != LineStyle::Solid) {
        pen.setStyle(Qt::CustomDashLine);
        pen.setDashPattern(d->lineStyle == LineStyle::Dot ? QList<qreal>{3, 3} : QList<qreal>{18, 6});
    }
    const QBrush brush(d->fillColour, brushStyleOf(d->fillStyle));
    const bool invert = d->drawMode == DrawMode::Invert;
    const State::Targets targets = d->targets();
    for (int i = 0; i < targets.count; ++i) {
        QPainter& p = targets.list[i]->paint();
        p.setCompositionMode(invert ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver);
        p.setPen(pen);
        p.setBrush(brush);
        p.drawEllipse(QPointF(cx, cy), rxp, ryp);
    }
    d->drawn(this);
}

void Canvas::setCurrentPosition(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    d->current = {x, y};
}

QPointF Canvas::currentPosition() const { return d->current; }

void Canvas::print(const QString& text) {
    d->fit(size());
    const QFont& font = d->currentFont();
    const QFontMetrics metrics(font);
    const raster::WorldScale s = d->scale(width(), height());
    // Taken before the position moves, as the text starts at the old position.
    const QPoint at = pixelOf(d->current.x(), d->current.y());
    // The next line starts at the left edge, one line of text lower.
    const double below = d->current.y() + metrics.height() / double(s.pixelsHigh) * s.height;
    const int w = d->lasting.image.width(), h = d->lasting.image.height();
    // Draws only if the text's box can overlap the image; the position advances regardless.
    const bool shows = at.x() != raster::NoPixel && !text.isEmpty() && at.x() < w && at.y() < h &&
                       at.x() + metrics.horizontalAdvance(text) >= 0 && at.y() + metrics.height() >= 0;
    if (shows) {
        const State::Targets targets = d->targets();
        for (int i = 0; i < targets.count; ++i) {
            QPainter& p = targets.list[i]->paint();
            // Text always draws over, even in invert mode.
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setFont(font);
            p.setPen(d->penColour);
            p.setBackgroundMode(Qt::TransparentMode);
            // drawText takes a baseline, so adding the ascent puts the top of the text at the
            // position.
            p.drawText(QPoint(at.x(), at.y() + metrics.ascent()), text);
        }
    }
    d->current = {s.left, below};
    if (shows) d->drawn(this);
}

void Canvas::clear() {
    d->fit(size());
    // With persistence off the persistent image is kept and only the unkept drawings go; with it
    // on, everything is erased.
    if (d->persistent) d->lasting.fill(d->background);
    d->joinScreen();
    d->current = {0.0, 0.0};
    update();
}

void Canvas::refresh() {
    // Drops the unkept drawings and repaints at once.
    d->joinScreen();
    flush();
}

void Canvas::clearPicture() {
    d->fit(size());
    // Erases the persistent image whether persistence is on or off, and leaves the position as it
    // is.
    d->lasting.fill(d->background);
    d->joinScreen();
    update();
}

// Returns a copy, which later drawings do not change.
QImage Canvas::persistentImage() const {
    d->fit(size());
    return d->lasting.image.copy();
}

QImage Canvas::screenImage() const {
    d->fit(size());
    return (d->screenApart ? d->screen.image : d->lasting.image).copy();
}

// --- children ------------------------------------------------------------------------

void Canvas::placeChild(QWidget* child, double x, double y) {
    if (!child || !std::isfinite(x) || !std::isfinite(y)) return;
    const QPointF f = toPixel(x, y);
    // A marker put far away is simply out of sight; it need not be that far.
    constexpr double Far = 1 << 20;
    const QPoint p(static_cast<int>(std::floor(std::clamp(f.x(), -Far, Far))),
                   static_cast<int>(std::floor(std::clamp(f.y(), -Far, Far))));
    QWidget* parent = child->parentWidget();
    // A child whose parent is another widget is moved in that parent's coordinates.
    child->move(parent == this || !parent ? p : parent->mapFrom(this, p));
    // Counts as a drawing, so the moved child shows on the frame schedule.
    d->drawn(this);
}

QPointF Canvas::childPosition(const QWidget* child) const {
    if (!child) return {};
    const QWidget* parent = child->parentWidget();
    const QPoint p = parent == this || !parent ? child->pos() : mapFrom(parent, child->pos());
    return toWorld(QPointF(p));
}

// --- repainting ----------------------------------------------------------------------

void Canvas::flush() {
    if (!isVisible()) return;
    // Recorded so drawn waits a full frame before its next repaint.
    d->lastRepaint = d->timer.elapsed();
    repaint();
}

int Canvas::frameInterval() const { return d->frameMs; }

void Canvas::paintEvent(QPaintEvent* event) {
    d->fit(size());
    // The posted update has arrived; the next drawing may post another.
    d->updatePosted = false;
    d->lastRepaint = d->timer.elapsed();
    QPainter p(this);
    const QRect r = event->rect();
    // Copies only the exposed rectangle, from whichever image is shown.
    p.drawImage(r.topLeft(), d->screenApart ? d->screen.image : d->lasting.image, r);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    // The press is reported at the middle of the pixel pressed, which maps
    // back onto that pixel.
    const QPointF pos = event->position();
    // A press at 12.7, 4.2 is converted from the pixel centre 12.5, 4.5.
    const QPointF world = toWorld(QPointF(std::floor(pos.x()) + 0.5, std::floor(pos.y()) + 0.5));
    event->accept();
    emit mousePressed(event->button(), event->modifiers(), world.x(), world.y());
}

void Canvas::resizeEvent(QResizeEvent* event) {
    d->fit(size());
    QWidget::resizeEvent(event);
}

void Canvas::showEvent(QShowEvent* event) {
    // Shown again, the canvas shows its persistent image: what was drawn with
    // it off is gone.
    d->joinScreen();
    if (const QScreen* s = screen()) {
        const double rate = s->refreshRate();
        // Rates from 20 to 500 Hz are used: 60 Hz gives 17 ms, 144 Hz gives 7 ms, and never less
        // than 2.
        if (std::isfinite(rate) && rate >= 20.0 && rate <= 500.0) d->frameMs = std::max(2, int(std::lround(1000.0 / rate)));
    }
    QWidget::showEvent(event);
}

void Canvas::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }

// --- frame pacing ----------------------------------------------------------------------

namespace {
// Shared by the whole process; atomic, so any thread may set or read it.
std::atomic<double> g_frameTimeScale{1.0};
}

void setFrameTimeScale(double factor) {
    // Negative or non-finite factors are stored as 0.
    if (!std::isfinite(factor) || factor < 0.0) factor = 0.0;
    g_frameTimeScale.store(factor);
}

double frameTimeScale() { return g_frameTimeScale.load(); }

}  // namespace platform
