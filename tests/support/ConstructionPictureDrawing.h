#pragma once
// How the pictures of the construction pages are drawn: the step texts, the
// definitions and the sixteen-pixel pieces. Each screen's picture test lists
// its own pictures with these and writes them, on request, into
// resources/construction (their PNG files are committed there).
//
// The design's faces are mapped onto free faces of the same measure:
// "Times New Roman" onto Liberation Serif, "Calibri" onto Carlito (then
// Liberation Sans).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace construction_pictures {

struct Picture {
    QString fileName;
    QImage image;
    // Whether everything drawn fell inside the picture (nothing cut off).
    bool fits = false;
};

inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Black{0, 0, 0};

// Maps the design's faces of these pictures onto installed ones.
void installFaces();
// A design face for a text picture, smoothed.
QFont smoothFace(const QString& family, double points, bool bold);

// The faces of a step text: the plain text, the names of points (bold), the
// index digits of names (bold subscripts), and how far a subscript digit
// sits below the line, in pixels.
struct StepFaces {
    QFont plain;
    QFont name;
    QFont index;
    double lowered;
};
// Times New Roman of the given point sizes, the names bold.
StepFaces timesFaces(double points, double indexPoints, double lowered);

// A step text, one line at each baseline (pixels from the picture's top),
// each line starting at its indent. In the lines, names stand in brackets:
// "[F1]" is a bold F with a bold subscript 1, "[A1P]" bold A, subscript 1,
// bold P; any other character in brackets ("[=]") is bold.
struct StepLine {
    QString marked;
    double indent = 0;
};
Picture stepPicture(const QString& fileName, int width, int height, const StepFaces& faces,
                    const QList<StepLine>& lines, const QList<double>& baselines);
// The same, every line from the left edge.
Picture stepPicture(const QString& fileName, int width, int height, const StepFaces& faces,
                    const QStringList& lines, const QList<double>& baselines);

// n baselines, the first at `first` pixels from the top, `pitch` apart.
QList<double> baselines(double first, double pitch, int n);

// A definition: its lines in one bold face, a pitch apart, the paragraph in
// the middle of `area` with its lines to the left; with a frame, a red
// rectangle of the given line width drawn inside the frame's bounds.
struct Definition {
    QString fileName;
    int width = 0;
    int height = 0;
    QFont face;
    QStringList lines;
    double pitch = 0;
    QRect area;       // where the paragraph stands (the whole picture when empty)
    QRect frame;      // the red rectangle (none when empty)
    int frameWidth = 0;
};
Picture definitionPicture(const Definition& definition);
// A definition in bold Times New Roman of 10 points, 17 pixels a line, in
// the middle of a red frame 2 pixels wide (33 twips).
Picture framedDefinition(const QString& fileName, int width, int height, const QStringList& lines, QRect frame);

// A marker: 16 x 16 pixels, transparent around what it shows.
// A filled disc 8 pixels across, centred in the square.
Picture dot(const QString& fileName, const QColor& colour);
// A serif capital from the top-left of the square, with its index digit
// (none when empty) smaller and lowered after it.
Picture label(const QString& fileName, const QString& capital, const QString& index, const QColor& colour);

// Writes the pictures into the folder named by
// TALVIRA_WRITE_CONSTRUCTION_PICTURES, when it is set: false when one could
// not be written.
bool writeOnRequest(const std::vector<Picture>& pictures);

// Checks on a committed picture (a path in the program's resources).
QImage committed(const QString& resource);
bool transparent(QRgb pixel);
// The smallest rectangle that holds every pixel that is not transparent.
QRect ink(const QImage& image);
// Every pixel that shows has exactly one of the colours (texts are smoothed:
// their edges show it partly, never in another colour); sharp pictures show
// it fully or not at all.
bool onlyIn(const QImage& image, const QList<QColor>& colours, bool sharp);
// What is wrong with a committed step text or dot, or nothing: its size,
// that it shows something, only in its colour (a 16-pixel dot: sharp, a
// disc 8 pixels across in the middle).
QString pictureFault(const QString& resource, QSize size, const QColor& colour, bool isDot);
// What is wrong with a committed definition, or nothing: its size, blue text
// well inside a red frame 2 pixels wide.
QString framedDefinitionFault(const QString& resource, QSize size, QRect frame);

}  // namespace construction_pictures
