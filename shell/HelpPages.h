#pragma once
// The help pages of the three viewers.
//
// Every page is a UTF-8 text file among the resources (":/help/instrucoes/01.txt"
// and so on), written in a small line markup, and is turned into the page
// picture here, so that the texts can be read and corrected as text:
//
//   # Texto            page heading, centred
//   ## Texto           sub-heading, bold, on the left
//   (blank line)       ends a paragraph; consecutive lines form one paragraph
//   - texto            bullet item, word-wrapped with a hanging indent
//   > texto            one centred line kept as it is (formulas, examples)
//   >> texto           one line kept as it is on the left; "|" separates columns
//   [figura: nome]     a figure drawn by the program ("a, b" puts two side by side)
//   *texto*            bold, inside any text line
//   ~texto~            larger text, inside any text line
//   \* and \~          a plain asterisk or tilde
//
// An asterisk or tilde only opens bold or larger text at the start of a word
// and only closes it at the end of one, so "x*y" or "5*sen(2*x)" stay as typed.
// The renderer never shrinks anything: a page whose text does not fit is
// reported as overflowing and must be shortened.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace shell::help {

enum class Book { Instructions, Syntax, Comments };

int pageCount(Book book);
// Size of the page picture in pixels.
QSize pageSize(Book book);
// Resource folder of the book's pages, e.g. "instrucoes".
QString folderName(Book book);
// ":/help/<folder>/NN.txt"
QString pageResource(Book book, int page);
bool pageExists(Book book, int page);
// The page's markup; empty when the page is missing.
QString pageSource(Book book, int page);

struct RenderReport {
    bool overflow = false;           // something fell outside the text area
    QStringList unknownFigures;      // figure names the renderer does not know
    int contentBottom = 0;           // lowest pixel row used by the content
};

// The page picture (cached: the pages never change during a run).
QImage renderPage(Book book, int page);
// Lays out and draws a page from its markup in the book's style.
QImage renderMarkup(Book book, const QString& markup, RenderReport* report = nullptr);

// Figures that a page may name with [figura: nome].
QStringList figureNames();
QSize figureSize(const QString& name);  // invalid size for an unknown name
// Draws the figure alone on a white ground; a null image for an unknown name.
QImage renderFigure(const QString& name);

}  // namespace shell::help
