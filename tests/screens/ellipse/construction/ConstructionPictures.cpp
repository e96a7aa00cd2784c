#include "ConstructionPictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Fonts.h"

namespace construction_pictures {

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// Drawings are made on a larger ground than the picture, so that whatever
// would be cut off can be seen.
constexpr int Margin = 12;

// The texts are smoothed: at 12 pixels the faces keep their spacing only so.
// The markers stand on the canvas among its sharp pixels, and are sharp.
enum class Edges { Smooth, Sharp };

QFont face(const QString& family, double points, bool bold, Edges edges = Edges::Smooth) {
    QFont font = platform::designFont(family, points, bold);
    font.setStyleStrategy(edges == Edges::Sharp ? QFont::NoAntialias : QFont::PreferAntialias);
    return font;
}

// A font of a size in pixels (a size between the design's points).
QFont faceOfPixels(const QString& family, int pixels, bool bold, Edges edges) {
    QFont font = face(family, 9, bold, edges);
    font.setPixelSize(pixels);
    return font;
}

// The step texts: Times New Roman 9 points; the capitals that name points
// bold, their index digits bold subscripts at 6 points.
struct StepFaces {
    QFont plain = face(QStringLiteral("Times New Roman"), 9, false);
    QFont capital = face(QStringLiteral("Times New Roman"), 9, true);
    QFont index = face(QStringLiteral("Times New Roman"), 6, true);
    // How far a subscript digit sits below the line.
    static constexpr double Lowered = 3;
};

class Ground {
public:
    Ground(QString fileName, int width, int height, QColor ink)
        : fileName_(std::move(fileName)), size_(width, height), ink_(std::move(ink)),
          image_(width + 2 * Margin, height + 2 * Margin, QImage::Format_ARGB32) {
        image_.fill(Qt::transparent);
    }

    QImage& image() { return image_; }
    // Painters work in the picture's own pixels.
    void prepare(QPainter& p) const {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.translate(Margin, Margin);
        p.setPen(ink_);
    }

    // Smoothed edges vary in coverage only: every pixel keeps the ink's
    // exact colour.
    Picture finish() {
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (const int alpha = qAlpha(image_.pixel(x, y)); alpha != 0)
                    image_.setPixel(x, y, qRgba(ink_.red(), ink_.green(), ink_.blue(), alpha));
        Picture picture;
        picture.fileName = fileName_;
        picture.image = image_.copy(Margin, Margin, size_.width(), size_.height());
        const QRect inside(Margin, Margin, size_.width(), size_.height());
        picture.fits = true;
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
    auto write = [&](const QFont& font, const QString& text, double lowered) {
        if (text.isEmpty()) return;
        p.setFont(font);
        p.drawText(QPointF(x, baseline + lowered), text);
        x += QFontMetricsF(font).horizontalAdvance(text);
    };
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
            write(faces.index, QString(c), StepFaces::Lowered);
        } else {
            write(faces.capital, QString(c), 0);
        }
    }
    write(faces.plain, plain, 0);
}

Picture stepPicture(const QString& fileName, int width, int height, const QStringList& lines,
                    const QList<double>& baselines) {
    Ground ground(fileName, width, height, Blue);
    {
        QPainter p(&ground.image());
        ground.prepare(p);
        const StepFaces faces;
        for (qsizetype i = 0; i < lines.size(); ++i) writeStepLine(p, faces, lines[i], 0, baselines[i]);
    }
    return ground.finish();
}

// A marker: 16 x 16 pixels, transparent around what it shows.
constexpr int Marker = 16;

// A filled disc 8 pixels across, centred in the square.
Picture dot(const QString& fileName, const QColor& colour) {
    Ground ground(fileName, Marker, Marker, colour);
    for (int y = 0; y < Marker; ++y)
        for (int x = 0; x < Marker; ++x) {
            const double dx = x + 0.5 - Marker / 2.0, dy = y + 0.5 - Marker / 2.0;
            if (dx * dx + dy * dy <= 4.0 * 4.0) ground.image().setPixelColor(x + Margin, y + Margin, colour);
        }
    return ground.finish();
}

// A serif capital from the top-left of the square, with its index digit
// smaller and lowered after it.
Picture label(const QString& fileName, const QString& capital, const QString& index, const QColor& colour) {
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

}  // namespace

void installFaces() {
    // "Times New Roman" and "Calibri" are mapped with the program's other faces.
    platform::installFontSubstitutions();
}

std::vector<Picture> stepPictures() {
    // One line: the text stands level with its box. Three lines: 18 pixels
    // apart. The last text has two lines in the height of one; they stand 12
    // pixels apart, as close as the face allows.
    const QList<double> one{16}, three{16, 34, 52}, two{11, 23};
    return {
        stepPicture(QStringLiteral("Image7.png"), 288, 24,
                    {QStringLiteral("Dados dois pontos distintos, designemo-los por [F1] e [F2].")}, one),
        stepPicture(QStringLiteral("Image5.png"), 264, 24,
                    {QStringLiteral("A sua distância é a medida do segmento [F1][F2].")}, one),
        stepPicture(QStringLiteral("Image6.png"), 276, 24,
                    {QStringLiteral("Tomemos um outro segmento [A1][A2] maior que [F1][F2].")}, one),
        stepPicture(QStringLiteral("Image8.png"), 288, 60,
                    {QStringLiteral("Façamos coincidir as extremidades dos dois segmentos."),
                     QStringLiteral("Se não encurvar, o segmento [A1][A2] terá de “partir-se”"),
                     QStringLiteral("Num ponto que designaremos por [P].")},
                    three),
        stepPicture(QStringLiteral("Image9.png"), 276, 60,
                    {QStringLiteral("Esse ponto [P] pode estar em várias posições."),
                     QStringLiteral("Note-se que a soma das distâncias do ponto [P] aos"),
                     QStringLiteral("pontos [F1] e [F2] é igual à medida do segmento [A1][A2].")},
                    three),
        stepPicture(QStringLiteral("Image10.png"), 252, 24,
                    {QStringLiteral("Determinemos o conjunto de todos os pontos [P]."), QStringLiteral("existentes.")},
                    two),
    };
}

Picture definitionPicture() {
    const QStringList lines{
        QStringLiteral("Elipse é o conjunto dos pontos do plano tais"),
        QStringLiteral("que a soma das distâncias de cada um deles a"),
        QStringLiteral("dois pontos fixos (chamados focos) é sempre"),
        QStringLiteral("igual a um comprimento dado, maior que a"),
        QStringLiteral("distância entre os focos."),
    };
    constexpr int Width = 314, Height = 146, Pitch = 24;
    Ground ground(QStringLiteral("Image11.png"), Width, Height, Blue);
    {
        QPainter p(&ground.image());
        ground.prepare(p);
        const QFont font = face(QStringLiteral("Calibri"), 11, true);
        p.setFont(font);
        const QFontMetricsF metrics(font);
        double widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        // The paragraph in the middle of the picture, its lines to the left.
        const double left = std::floor((Width - widest) / 2);
        const double block = Pitch * (lines.size() - 1) + metrics.ascent() + metrics.descent();
        double baseline = std::floor((Height - block) / 2 + metrics.ascent());
        for (const QString& line : lines) {
            p.drawText(QPointF(left, baseline), line);
            baseline += Pitch;
        }
    }
    return ground.finish();
}

std::vector<Picture> markerPictures() {
    return {
        dot(QStringLiteral("ponto-azul.png"), Blue),
        dot(QStringLiteral("ponto-vermelho.png"), Red),
        label(QStringLiteral("A1.png"), QStringLiteral("A"), QStringLiteral("1"), Blue),
        label(QStringLiteral("A2.png"), QStringLiteral("A"), QStringLiteral("2"), Blue),
        label(QStringLiteral("F1.png"), QStringLiteral("F"), QStringLiteral("1"), Red),
        label(QStringLiteral("F2.png"), QStringLiteral("F"), QStringLiteral("2"), Red),
        label(QStringLiteral("P.png"), QStringLiteral("P"), QString(), Black),
    };
}

std::vector<Picture> allPictures() {
    std::vector<Picture> all = stepPictures();
    all.push_back(definitionPicture());
    for (Picture& marker : markerPictures()) all.push_back(std::move(marker));
    return all;
}

}  // namespace construction_pictures
