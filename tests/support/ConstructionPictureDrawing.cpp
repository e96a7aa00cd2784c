/*
 * Draws the pictures that construction screens show (step texts, framed definitions, dots and
 * letter labels) and checks committed picture resources against the shape and colours expected of
 * them. Every drawing goes through a Ground: a transparent image with a margin round the picture,
 * set up for painting by prepare and turned into a Picture by finish. finish gives every inked
 * pixel the exact ink colour, crops the margin away and records whether anything spilled into it.
 * writeOnRequest saves the pictures only when an environment variable names a folder. The fault
 * functions return an empty string for a good picture, or else a short reason.
 */
#include "tests/support/ConstructionPictureDrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Fonts.h"

namespace construction_pictures {

namespace {

// Drawings are made on a larger ground than the picture, so that whatever
// would be cut off can be seen.
constexpr int Margin = 12;

// The texts are smoothed: at 12 pixels the faces keep their spacing only so.
// The markers stand on the canvas among its sharp pixels, and are sharp.
enum class Edges { Smooth, Sharp };

// The design font, with antialiasing preferred or turned off according to the edges asked for.
QFont face(const QString& family, double points, bool bold, Edges edges = Edges::Smooth) {
    QFont font = platform::designFont(family, points, bold);
    font.setStyleStrategy(edges == Edges::Sharp ? QFont::NoAntialias : QFont::PreferAntialias);
    return font;
}

// A font of a size in pixels (a size between the design's points).
QFont faceOfPixels(const QString& family, int pixels, bool bold, Edges edges) {
    // The 9 points only get a font from designFont: setPixelSize then replaces that size, so only
    // the family, weight and edges carry over.
    QFont font = face(family, 9, bold, edges);
    font.setPixelSize(pixels);
    return font;
}

// Owns the drawing image, which is larger than the picture by Margin on every side: a 100 × 40
// picture is drawn on a 124 × 64 image.
class Ground {
public:
    Ground(QString fileName, int width, int height, QColor ink)
        : fileName_(std::move(fileName)), size_(width, height), ink_(std::move(ink)),
          image_(width + 2 * Margin, height + 2 * Margin, QImage::Format_ARGB32) {
        // A transparent start lets finish treat any pixel with nonzero alpha as ink.
        image_.fill(Qt::transparent);
    }

    QImage& image() { return image_; }
    // Painters work in the picture's own pixels.
    void prepare(QPainter& p) const {
        // Lines and shapes come out sharp. Text may still be smoothed, as each font's style
        // strategy allows.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        // After this shift, the painter's (0, 0) is the picture's top-left corner, and negative
        // coordinates fall into the margin.
        p.translate(Margin, Margin);
        p.setPen(ink_);
    }

    // Smoothed edges vary in coverage only: every pixel keeps the ink's
    // exact colour.
    Picture finish() {
        // The format is not premultiplied, so the ink's RGB is stored as given and alpha alone
        // carries the coverage of a smoothed edge.
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (const int alpha = qAlpha(image_.pixel(x, y)); alpha != 0)
                    image_.setPixel(x, y, qRgba(ink_.red(), ink_.green(), ink_.blue(), alpha));
        Picture picture;
        picture.fileName = fileName_;
        // The returned image is only the picture's own area; the margin is kept solely for the
        // check below.
        picture.image = image_.copy(Margin, Margin, size_.width(), size_.height());
        const QRect inside(Margin, Margin, size_.width(), size_.height());
        picture.fits = true;
        // fits turns false as soon as any inked pixel lies in the margin, meaning the drawing ran
        // past the picture's size.
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (qAlpha(image_.pixel(x, y)) != 0 && !inside.contains(x, y)) picture.fits = false;
        return picture;
    }

private:
    QString fileName_;
    QSize size_;
    QColor ink_;
    QImage image_;
};

// Writes one line of a step text with its baseline at (x, baseline): the
// plain stretches whole, so that the face spaces them as it should.
void writeStepLine(QPainter& p, const StepFaces& faces, const QString& marked, double x, double baseline) {
    // Each written piece moves x on by its advance, so the next piece starts where this one ends.
    auto write = [&](const QFont& font, const QString& text, double lowered) {
        if (text.isEmpty()) return;
        p.setFont(font);
        p.drawText(QPointF(x, baseline + lowered), text);
        x += QFontMetricsF(font).horizontalAdvance(text);
    };
    // Text outside brackets is gathered and written whole. Inside brackets each character is
    // written alone: digits in the index face, lowered, and others in the name face. For example,
    // "line [P1]" gives "line " plain, then P as a name, then a lowered 1. An unclosed "[" keeps
    // the rest of the line in name mode.
    QString plain;
    bool inName = false;
    for (const QChar c : marked) {
        if (c == QLatin1Char('[') || c == QLatin1Char(']')) {
            write(faces.plain, plain, 0);
            plain.clear();
            inName = c == QLatin1Char('[');
        } else if (!inName) {
            plain += c;
        } else if (c.isDigit()) {
            write(faces.index, QString(c), faces.lowered);
        } else {
            write(faces.name, QString(c), 0);
        }
    }
    // Writes any plain text left after the last bracket.
    write(faces.plain, plain, 0);
}

}  // namespace

void installFaces() {
    // "Times New Roman" and "Calibri" are mapped with the program's other faces.
    platform::installFontSubstitutions();
}

QFont smoothFace(const QString& family, double points, bool bold) { return face(family, points, bold); }

StepFaces timesFaces(double points, double indexPoints, double lowered) {
    const QString times = QStringLiteral("Times New Roman");
    // In order: the plain face, the bold name face, the bold index face at its own size, and how
    // far indices are lowered.
    return {face(times, points, false), face(times, points, true), face(times, indexPoints, true), lowered};
}

Picture stepPicture(const QString& fileName, int width, int height, const StepFaces& faces,
                    const QList<StepLine>& lines, const QList<double>& baselines) {
    Ground ground(fileName, width, height, Blue);
    {
        QPainter p(&ground.image());
        ground.prepare(p);
        // baselines must have at least as many entries as lines, since it is indexed by each
        // line's position.
        for (qsizetype i = 0; i < lines.size(); ++i)
            writeStepLine(p, faces, lines[i].marked, lines[i].indent, baselines[i]);
    }
    return ground.finish();
}

Picture stepPicture(const QString& fileName, int width, int height, const StepFaces& faces,
                    const QStringList& lines, const QList<double>& baselines) {
    QList<StepLine> fromTheLeft;
    // Each line gets an indent of 0, so it starts at the picture's left edge.
    for (const QString& line : lines) fromTheLeft.append({line, 0});
    return stepPicture(fileName, width, height, faces, fromTheLeft, baselines);
}

// Evenly spaced baselines: baselines(14, 17, 3) gives 14, 31, 48.
QList<double> baselines(double first, double pitch, int n) {
    QList<double> b;
    for (int i = 0; i < n; ++i) b.append(first + pitch * i);
    return b;
}

Picture framedDefinition(const QString& fileName, int width, int height, const QStringList& lines, QRect frame) {
    Definition d;
    d.fileName = fileName;
    d.width = width;
    d.height = height;
    d.face = smoothFace(QStringLiteral("Times New Roman"), 10, true);
    d.lines = lines;
    d.pitch = 17;
    d.frame = frame;
    d.frameWidth = 2;
    // The area is the frame itself, so the text is centred inside the frame.
    d.area = frame;
    return definitionPicture(d);
}

Picture definitionPicture(const Definition& d) {
    Ground ground(d.fileName, d.width, d.height, Blue);
    {
        QPainter p(&ground.image());
        ground.prepare(p);
        p.setFont(d.face);
        const QFontMetricsF metrics(d.face);
        double widest = 0;
        for (const QString& line : d.lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        // The paragraph in the middle of its area, its lines to the left.
        const QRect area = d.area.isEmpty() ? QRect(0, 0, d.width, d.height) : d.area;
        // The widest line decides the left edge for all lines. With an area 200 wide and a widest
        // line of 151.3, left is the area's left plus floor(24.35) = 24.
        const double left = area.left() + std::floor((area.width() - widest) / 2);
        // The block runs from the first line's ascent to the last line's descent. With 2 lines,
        // pitch 17, ascent 11 and descent 3, block is 31. In an area 60 high, the first baseline
        // is then the area's top plus floor(14.5 + 11) = 25.
        const double block = d.pitch * (d.lines.size() - 1) + metrics.ascent() + metrics.descent();
        double baseline = area.top() + std::floor((area.height() - block) / 2 + metrics.ascent());
        for (const QString& line : d.lines) {
            p.drawText(QPointF(left, baseline), line);
            baseline += d.pitch;
        }
    }
    // The frame is drawn after finish, on the cropped image. It keeps pure opaque red, and the
    // fits check never sees it.
    Picture picture = ground.finish();
    // The frame is red, drawn sharp over the blue text's ground.
    if (!d.frame.isEmpty()) {
        const QRect& f = d.frame;
        for (int y = f.top(); y <= f.bottom(); ++y)
            for (int x = f.left(); x <= f.right(); ++x) {
                // With a frameWidth of 2 and a frame whose x runs from 10 to 109, the edge columns
                // are 10, 11, 108 and 109.
                const bool edge = x < f.left() + d.frameWidth || x > f.right() - d.frameWidth ||
                                  y < f.top() + d.frameWidth || y > f.bottom() - d.frameWidth;
                if (edge && picture.image.rect().contains(x, y)) picture.image.setPixelColor(x, y, Red);
            }
    }
    return picture;
}

Picture dot(const QString& fileName, const QColor& colour) {
    // No painter here: the disc holds every pixel whose centre lies within 4 of the square's
    // centre (8, 8). That is pixels 4 to 11 on each axis, so its ink box is (4, 4, 8, 8), the box
    // pictureFault requires of a dot.
    constexpr int Marker = 16;
    Ground ground(fileName, Marker, Marker, colour);
    for (int y = 0; y < Marker; ++y)
        for (int x = 0; x < Marker; ++x) {
            const double dx = x + 0.5 - Marker / 2.0, dy = y + 0.5 - Marker / 2.0;
            if (dx * dx + dy * dy <= 4.0 * 4.0) ground.image().setPixelColor(x + Margin, y + Margin, colour);
        }
    return ground.finish();
}

Picture label(const QString& fileName, const QString& capital, const QString& index, const QColor& colour) {
    constexpr int Marker = 16;
    Ground ground(fileName, Marker, Marker, colour);
    {
        QPainter p(&ground.image());
        ground.prepare(p);
        // Sharp, the index of 8 pixels is not legible: it has 9.
        const QFont big = faceOfPixels(QStringLiteral("Times New Roman"), 12, true, Edges::Sharp);
        const QFont small = faceOfPixels(QStringLiteral("Times New Roman"), 9, true, Edges::Sharp);
        const QFontMetricsF metrics(big);
        // The capital's top on the first row of the square.
        const double baseline = 1 + metrics.capHeight();
        p.setFont(big);
        p.drawText(QPointF(0, baseline), capital);
        if (!index.isEmpty()) {
            p.setFont(small);
            p.drawText(QPointF(metrics.horizontalAdvance(capital), baseline + 3), index);
        }
    }
    return ground.finish();
}

// An unset folder counts as success. The first failure to make a folder or save a file returns
// false, and pictures saved before it stay written.
bool writeOnRequest(const std::vector<Picture>& pictures) {
    const QString folder = qEnvironmentVariable("TALVIRA_WRITE_CONSTRUCTION_PICTURES");
    if (folder.isEmpty()) return true;
    for (const Picture& picture : pictures) {
        const QString path = QDir(folder).filePath(picture.fileName);
        if (!QFileInfo(path).dir().mkpath(QStringLiteral(".")) || !picture.image.save(path, "PNG")) return false;
    }
    return true;
}

// A resource that cannot be read gives a null image; the fault checks report it as missing or of
// another size.
QImage committed(const QString& resource) { return QImage(resource).convertToFormat(QImage::Format_ARGB32); }

bool transparent(QRgb pixel) { return qAlpha(pixel) == 0; }

// The union of one-pixel rectangles is the bounding box of every non-transparent pixel. It is
// empty when the image has none.
QRect ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!transparent(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// Colours are compared on RGB alone. With sharp set, any pixel whose alpha is below 255 also
// fails.
bool onlyIn(const QImage& image, const QList<QColor>& colours, bool sharp) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (transparent(p)) continue;
            const QRgb colour = qRgb(qRed(p), qGreen(p), qBlue(p));
            if (std::none_of(colours.begin(), colours.end(), [colour](const QColor& c) { return c.rgb() == colour; }))
                return false;
            if (sharp && qAlpha(p) != 255) return false;
        }
    return true;
}

// The checks run in this order, and only the first one that fails is reported.
QString pictureFault(const QString& resource, QSize size, const QColor& colour, bool isDot) {
    const QImage image = committed(resource);
    if (image.isNull()) return QStringLiteral("missing");
    if (image.size() != size) return QStringLiteral("of another size");
    if (ink(image).isEmpty()) return QStringLiteral("empty");
    if (!onlyIn(image, {colour}, isDot)) return QStringLiteral("in another colour");
    if (isDot && ink(image) != QRect(4, 4, 8, 8)) return QStringLiteral("not a centred disc");
    return {};
}

QString framedDefinitionFault(const QString& resource, QSize size, QRect frame) {
    const QImage image = committed(resource);
    if (image.size() != size) return QStringLiteral("of another size");
    if (!onlyIn(image, {Blue, Red}, false)) return QStringLiteral("in other colours");
    if (ink(image) != frame) return QStringLiteral("drawn outside its frame");
    // The four bands are each 2 pixels thick, the frameWidth that framedDefinition draws with, and
    // every pixel in them must be exactly red.
    for (const QRect& side : {QRect(frame.left(), frame.top(), frame.width(), 2),
                              QRect(frame.left(), frame.bottom() - 1, frame.width(), 2),
                              QRect(frame.left(), frame.top(), 2, frame.height()),
                              QRect(frame.right() - 1, frame.top(), 2, frame.height())})
        for (int y = side.top(); y <= side.bottom(); ++y)
            for (int x = side.left(); x <= side.right(); ++x)
                if (image.pixelColor(x, y).rgb() != Red.rgb()) return QStringLiteral("a gap in its frame");
    // The text keeps clear of the frame.
    QRect text;
    // Only blue pixels are collected, which leaves the red frame out of this box.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!transparent(image.pixel(x, y)) && image.pixelColor(x, y).rgb() == Blue.rgb()) text |= QRect(x, y, 1, 1);
    // Shrinking the frame by 3 on each side leaves at least one clear pixel between the text and
    // the 2-pixel frame.
    if (text.isEmpty() || !frame.adjusted(3, 3, -3, -3).contains(text)) return QStringLiteral("text on its frame");
    return {};
}

}  // namespace construction_pictures
