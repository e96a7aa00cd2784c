/*
 * Renders the pages of the three help books into images. A page's text is read from a resource and
 * split into blocks by line prefixes, and each block's inline bold and large marks are parsed into
 * spans. PageWriter then lays the blocks out top to bottom with QTextLayout, through a QPainter on
 * a QImage. Each book's look comes from styleOf, and its folder and page count from infoOf. A
 * RenderReport collects what did not fit: text past the right margin or the bottom, and figure
 * names with no size. Rendered pages are cached by book and page for the rest of the run.
 */
#include "shell/HelpPages.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QVector>

#include "platform/Fonts.h"
#include "shell/HelpPagesFigures.h"

namespace shell::help {

namespace {

// Headings, body text and bullets are drawn in Blue. Red is for the page frame, the Comments
// book's headings and the dashed box of a figure that failed to draw.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QString Comic = QStringLiteral("Comic Sans MS");

// How a book's pages look.
struct Style {
    // The page size is in image pixels, and so are the margins, indents and gaps below; the
    // *Points sizes go to designFont.
    QSize size;
    bool transparent = false;   // the syntax pages lie on the window's face
    bool frame = true;          // thin red frame round the page
    bool allBold = false;
    bool boldMarkup = true;     // the syntax pages are full of literal '*'
    bool headingRedSmallCaps = false;
    double bodyPoints = 11;
    double headingPoints = 14;
    double subHeadingPoints = 11.5;
    int marginX = 26;
    int marginTop = 20;
    int marginBottom = 18;
    int bulletIndent = 20;
    int columnIndent = 28;
    int columnGap = 26;
    bool justify = true;
};

// Starts from the defaults, which Instructions keeps apart from its size. Comments adds only red
// small-caps headings, and Syntax changes most fields for a narrower, transparent, bold,
// unjustified page.
Style styleOf(Book book) {
    Style s;
    switch (book) {
    case Book::Instructions:
        s.size = QSize(589, 625);
        break;
    case Book::Comments:
        s.size = QSize(589, 625);
        s.headingRedSmallCaps = true;
        break;
    case Book::Syntax:
        s.size = QSize(469, 649);
        s.transparent = true;
        s.frame = false;
        s.allBold = true;
        s.boldMarkup = false;
        s.bodyPoints = 11.5;
        s.headingPoints = 15;
        s.subHeadingPoints = 12;
        s.marginX = 12;
        s.marginTop = 10;
        s.marginBottom = 8;
        s.bulletIndent = 16;
        s.justify = false;
        break;
    }
    return s;
}

QFont pageFont(double points, bool bold) { return platform::designFont(Comic, points, bold); }

// The Comic face has no Greek letters and few mathematical signs. Left to
// itself the system would take them from a face much heavier than the text;
// the signs are set in a plain sans-serif face of a similar weight instead,
// and the letters in a rounder one whose small letters are as high and as
// light as the Comic ones, so that "β > α" reads as one piece of text.
const QString PlainFace = QStringLiteral("Liberation Sans");
const QString LetterFace = QStringLiteral("Carlito");

// Builds a QRawFont once per distinct font key and keeps it for the run, since this is asked once
// per character every time a text is laid out.
bool pageFaceHas(const QFont& font, char32_t ucs4) {
    static QHash<QString, QRawFont> faces;
    const QString key = font.key();
    auto it = faces.find(key);
    if (it == faces.end()) it = faces.insert(key, QRawFont::fromFont(font));
    return it->supportsCharacter(ucs4);
}

// ---- inline markup ---------------------------------------------------------

struct Span {
    int start = 0;
    int length = 0;
    bool bold = false;
    bool large = false;
};

struct RichText {
    QString text;
    QVector<Span> spans;
};

// A closing bracket counts as part of a word, so a mark right after "f(x)" or "a]" does not open a
// span.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u')' || c == u']'; }

// Finds the closing mark for an opening one at `open`: it must follow a
// non-blank character and not be followed by a letter or digit.
int findClosing(const QString& s, int open, QChar mark) {
    // Scanning starts two past the mark, so at least one character lies between the marks. A
    // candidate is skipped when escaped, after a blank or before a letter or digit. In "*a*b*" the
    // middle mark is skipped and the last one closes.
    for (int j = open + 2; j < s.size(); ++j) {
        if (s[j] != mark || s[j - 1] == u'\\') continue;
        if (s[j - 1].isSpace()) continue;
        if (j + 1 < s.size() && s[j + 1].isLetterOrNumber()) continue;
        return j;
    }
    return -1;
}

// Walks the source once. Every character not taken as markup is copied into out.text and counted
// into the last span, and each mark that opens or closes starts a new span with the current bold
// and large state.
RichText parseInline(const QString& src, const Style& style) {
    RichText out;
    bool bold = false, large = false;
    int closeBold = -1, closeLarge = -1;
    auto startSpan = [&]() {
        // A span left empty by two marks in a row is replaced rather than kept.
        if (!out.spans.isEmpty() && out.spans.last().length == 0) out.spans.removeLast();
        Span sp;
        sp.start = int(out.text.size());
        sp.bold = bold;
        sp.large = large;
        out.spans.append(sp);
    };
    startSpan();
    for (int i = 0; i < src.size(); ++i) {
        const QChar c = src[i];
        // A backslash before * or ~ is dropped and the mark is copied as text, even in the Syntax
        // book, where * is never markup.
        if (c == u'\\' && i + 1 < src.size() && (src[i + 1] == u'*' || src[i + 1] == u'~')) {
            out.text += src[i + 1];
            ++out.spans.last().length;
            ++i;
            continue;
        }
        const bool markupChar = (c == u'*' && style.boldMarkup) || c == u'~';
        if (markupChar) {
            bool& on = (c == u'*') ? bold : large;
            int& close = (c == u'*') ? closeBold : closeLarge;
            // The opening mark remembered where its partner is, so only that index closes the
            // span; other marks of the same kind inside it stay text.
            if (on && i == close) {
                on = false;
                close = -1;
                startSpan();
                continue;
            }
            // A mark opens only at the start or after a non-word character, only before a
            // non-blank, and only when findClosing finds its partner; otherwise it stays in the
            // text. In "2*x*3" both marks follow word characters, so both stay literal.
            const bool canOpen = !on && (i == 0 || !isWordChar(src[i - 1])) && i + 1 < src.size() &&
                                 !src[i + 1].isSpace();
            if (canOpen) {
                const int j = findClosing(src, i, c);
                if (j > 0) {
                    on = true;
                    close = j;
                    startSpan();
                    continue;
                }
            }
        }
        out.text += c;
        ++out.spans.last().length;
    }
    return out;
}

// ---- blocks ----------------------------------------------------------------

enum class Kind { Heading, SubHeading, Paragraph, Bullet, Centred, Left, Figure };

struct Block {
    Kind kind;
    QString text;           // raw text (inline markup still in it)
    QStringList cells;      // Left lines with columns
    QStringList figures;
    bool blankBefore = false;
};

// A line's prefix picks its block: "## " a subheading, "# " a heading, ">>" a left-kept line
// (split into cells at '|'), ">" a centred line, "- " a bullet, a whole "[figura: a, b]" line a
// row of figures, and anything else a paragraph. A plain line right after a paragraph or bullet,
// with no blank line between, joins it after a space.
QVector<Block> parseBlocks(const QString& markup) {
    static const QRegularExpression figureLine(QStringLiteral("^\\[figura:\\s*(.+?)\\s*\\]$"));
    QVector<Block> blocks;
    bool blank = false;
    bool open = false;  // the last block is a paragraph or bullet that may continue
    const QStringList lines = markup.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
        if (line.trimmed().isEmpty()) {
            // Blank lines before the first block are ignored; a later run of them only marks the
            // next block.
            if (!blocks.isEmpty()) blank = true;
            open = false;
            continue;
        }
        Block b{Kind::Paragraph, {}, {}, {}, blank};
        const auto m = figureLine.match(line.trimmed());
        if (line.startsWith(QStringLiteral("## "))) {
            b.kind = Kind::SubHeading;
            b.text = line.mid(3).trimmed();
        } else if (line.startsWith(QStringLiteral("# "))) {
            b.kind = Kind::Heading;
            b.text = line.mid(2).trimmed();
        } else if (line.startsWith(QStringLiteral(">>"))) {
            b.kind = Kind::Left;
            // The left-kept text is not trimmed after its prefix, so leading spaces survive as
            // indentation; only the cells are trimmed.
            b.text = line.mid(line.startsWith(QStringLiteral(">> ")) ? 3 : 2);
            if (b.text.contains(u'|')) {
                for (const QString& cell : b.text.split(u'|')) b.cells << cell.trimmed();
            }
        } else if (line.startsWith(u'>')) {
            b.kind = Kind::Centred;
            b.text = line.mid(line.startsWith(QStringLiteral("> ")) ? 2 : 1).trimmed();
        } else if (line.startsWith(QStringLiteral("- "))) {
            b.kind = Kind::Bullet;
            b.text = line.mid(2).trimmed();
        } else if (m.hasMatch()) {
            b.kind = Kind::Figure;
            for (const QString& name : m.captured(1).split(u',')) b.figures << name.trimmed();
        } else if (open) {
            blocks.last().text += u' ' + line.trimmed();
            continue;
        } else {
            b.text = line.trimmed();
        }
        open = b.kind == Kind::Paragraph || b.kind == Kind::Bullet;
        blank = false;
        blocks.append(b);
    }
    return blocks;
}

// ---- drawing ---------------------------------------------------------------

class PageWriter {
public:
    // Text starts at the top margin. pitch_, the body font's line spacing widened by 4%, scales
    // every gap between blocks.
    PageWriter(QPainter& p, const Style& s, RenderReport& r)
        : p_(p), s_(s), report_(r),
          body_(pageFont(s.bodyPoints, s.allBold)),
          left_(s.marginX), right_(s.size.width() - s.marginX), y_(s.marginTop) {
        pitch_ = QFontMetricsF(body_).lineSpacing() * 1.04;
    }

    // Draws the blocks in order, moving y_ down past each. It then reports how far the text
    // reached and flags overflow when that passes the bottom margin.
    void write(const QVector<Block>& blocks) {
        for (int i = 0; i < blocks.size(); ++i) {
            const Block& b = blocks[i];
            const Block* prev = i > 0 ? &blocks[i - 1] : nullptr;
            if (prev) y_ += gapBefore(b, *prev);
            switch (b.kind) {
            case Kind::Heading: heading(b.text); break;
            case Kind::SubHeading: subHeading(b.text); break;
            case Kind::Paragraph: paragraph(b.text, left_, nullptr); break;
            case Kind::Bullet: bullet(b.text); break;
            case Kind::Centred: keptLine(b.text, true); break;
            case Kind::Left:
                if (b.cells.isEmpty()) {
                    keptLine(b.text, false);
                } else {
                    // A run of column lines is laid out as one table.
                    int j = i;
                    // The run ends at the first block that is not a column line or that had a
                    // blank line before it; i then skips the rows the table drew.
                    while (j + 1 < blocks.size() && blocks[j + 1].kind == Kind::Left &&
                           !blocks[j + 1].cells.isEmpty() && !blocks[j + 1].blankBefore)
                        ++j;
                    table(blocks.mid(i, j - i + 1));
                    i = j;
                }
                break;
            case Kind::Figure: figures(b.figures); break;
            }
        }
        report_.contentBottom = int(std::ceil(y_));
        if (y_ > s_.size.height() - s_.marginBottom) report_.overflow = true;
    }

private:
    // A blank line gives 0.55 pitch whatever the kinds, and kept lines that follow each other
    // stack with no gap. After a heading the gap is 0.35 pitch, otherwise 0.25. With a 20 px pitch
    // that is 11, 0, 7 and 5 px.
    double gapBefore(const Block& b, const Block& prev) const {
        if (b.blankBefore) return pitch_ * 0.55;
        const bool kept = b.kind == Kind::Centred || b.kind == Kind::Left;
        const bool prevKept = prev.kind == Kind::Centred || prev.kind == Kind::Left;
        if (kept && prevKept) return 0;
        if (prev.kind == Kind::Heading) return pitch_ * 0.35;
        return pitch_ * 0.25;
    }

    QFont fontFor(const Span& sp, const QFont& base) const {
        QFont f = base;
        if (sp.bold) f.setBold(true);
        if (sp.large) f.setPixelSize(qRound(base.pixelSize() * 1.6));
        return f;
    }

    // Lays out `markup` (inline markup allowed) and draws it. With width <= 0
    // the text is one line kept as it is; its natural width is returned.
    double layoutAndDraw(const QString& markup, const QFont& base, double x, double width,
                         Qt::Alignment align, const QColor& colour, double* firstBaseline = nullptr,
                         bool measureOnly = false) {
        RichText rt = parseInline(markup, s_);
        // Subscript characters ("x₀", "xᵢ") are set as their plain letter or
        // digit, lowered and made smaller, in the face of the text around them:
        // the Comic face has none of them, and a fallback face draws them in
        // another hand, its "ᵢ" hardly below the text.
        QVector<bool> lowered(rt.text.size(), false);
        for (int i = 0; i < rt.text.size(); ++i) {
            const QChar c = rt.text[i];
            if (c.decompositionTag() != QChar::Sub) continue;
            const QString plain = c.decomposition();
            if (plain.size() != 1) continue;
            rt.text[i] = plain[0];
            lowered[i] = true;
        }
        enum class Run { Face, Subscript, Letter, Sign };
        // Classifies one character, or a surrogate pair as one code point, and sets *next past it.
        // The classes are a lowered subscript, a blank or a character the span's font has, a
        // letter the face lacks, or any other missing sign.
        auto runAt = [&](const QFont& font, int at, int end, int* next) {
            char32_t c = rt.text[at].unicode();
            *next = at + 1;
            if (rt.text[at].isHighSurrogate() && at + 1 < end) {
                c = QChar::surrogateToUcs4(rt.text[at], rt.text[at + 1]);
                *next = at + 2;
            }
            if (lowered[at]) return Run::Subscript;
            if (rt.text[at].isSpace() || pageFaceHas(font, c)) return Run::Face;
            return QChar::isLetter(c) ? Run::Letter : Run::Sign;
        };
        QTextLayout layout(rt.text, base);
        QList<QTextLayout::FormatRange> ranges;
        for (const Span& sp : rt.spans) {
            const QFont font = fontFor(sp, base);
            // Runs of the span that the Comic face draws as they are, and the others.
            int i = sp.start;
            const int end = sp.start + sp.length;
            // Each span is grouped into maximal runs of one class. A run gets its own format only
            // when its font differs from the layout's base font: the span is bold or large, or the
            // run is not drawn by the face.
            while (i < end) {
                int next = 0;
                const Run run = runAt(font, i, end, &next);
                int j = next;
                while (j < end) {
                    int after = 0;
                    if (runAt(font, j, end, &after) != run) break;
                    j = after;
                }
                if (run != Run::Face || sp.bold || sp.large) {
                    QTextLayout::FormatRange r;
                    r.start = i;
                    r.length = j - i;
                    QFont f = font;
                    // Missing letters and signs keep the span's size and weight and change only
                    // the family.
                    if (run == Run::Letter) f.setFamilies({LetterFace});
                    if (run == Run::Sign) f.setFamilies({PlainFace});
                    r.format.setFont(f);
                    if (run == Run::Subscript) {
                        // Lowered by a quarter of the line rather than the usual
                        // sixth: at the page's size a sixth leaves "xᵢ" reading
                        // as "xi".
                        r.format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
                        r.format.setSubScriptBaseline(25);
                    }
                    ranges << r;
                }
                i = j;
            }
        }
        layout.setFormats(ranges);
        QTextOption opt;
        opt.setWrapMode(width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
        // Kept lines are placed by hand, so their layout is left-aligned.
        opt.setAlignment(width > 0 ? align : Qt::AlignLeft);
        opt.setUseDesignMetrics(true);
        layout.setTextOption(opt);
        // basePitch widens the base font's spacing by the same 4% as pitch_, so body lines match
        // the block gaps.
        const double basePitch = QFontMetricsF(base).lineSpacing() * 1.04;
        double y = y_;
        double natural = 0;
        bool first = true;
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            // Unwrapped text gets a width far beyond the page so it stays on one line; its real
            // extent is read from naturalTextWidth.
            line.setLineWidth(width > 0 ? width : 100000);
            // Glyphs taken from a fallback face may be taller than the Comic
            // face; only really larger text widens the line pitch.
            const double h = line.height() > basePitch * 1.3 ? line.height() : basePitch;
            // A line shorter than the pitch is centred in it: an 18 px line in a 20 px pitch sits
            // 1 px lower.
            const double lead = (h - line.height()) / 2;
            // Line positions are relative to y_, where the layout is drawn. y keeps the absolute
            // position, both for the next line and for the reported baseline.
            line.setPosition(QPointF(0, y - y_ + lead));
            if (first && firstBaseline) *firstBaseline = y + lead + line.ascent();
            first = false;
            natural = std::max(natural, line.naturalTextWidth());
            y += h;
        }
        layout.endLayout();
        // Measuring returns here without drawing or moving y_, which lets table size its columns
        // before drawing any row.
        if (measureOnly) return natural;
        double dx = x;
        // A centred kept line is centred on the whole page width, not between the margins. Only
        // kept lines are checked against the right margin here.
        if (width <= 0 && (align & Qt::AlignHCenter)) dx = (s_.size.width() - natural) / 2;
        if (width <= 0 && dx + natural > right_ + 0.5) report_.overflow = true;
        p_.setPen(colour);
        layout.draw(&p_, QPointF(dx, y_));
        // Moving y_ below the last line is what places the next block under this one.
        y_ = y;
        return natural;
    }

    void heading(const QString& text) {
        QFont f = pageFont(s_.headingPoints, true);
        QColor colour = Blue;
        if (s_.headingRedSmallCaps) {
            f.setCapitalization(QFont::SmallCaps);
            colour = Red;
        }
        layoutAndDraw(text, f, left_, right_ - left_, Qt::AlignHCenter, colour);
    }

    void subHeading(const QString& text) {
        layoutAndDraw(text, pageFont(s_.subHeadingPoints, true), left_, right_ - left_,
                      Qt::AlignLeft, Blue);
    }

    void paragraph(const QString& text, double x, double* firstBaseline) {
        layoutAndDraw(text, body_, x, right_ - x, s_.justify ? Qt::AlignJustify : Qt::AlignLeft, Blue,
                      firstBaseline);
    }

    // The text is indented by bulletIndent, and the bullet sits on its first baseline, 3 px in
    // from the margin. Without a reported baseline the bullet goes one pitch below the top.
    void bullet(const QString& text) {
        double baseline = 0;
        const double top = y_;
        paragraph(text, left_ + s_.bulletIndent, &baseline);
        p_.setPen(Blue);
        p_.setFont(body_);
        p_.drawText(QPointF(left_ + 3, baseline > 0 ? baseline : top + pitch_), QStringLiteral("•"));
    }

    void keptLine(const QString& text, bool centred) {
        layoutAndDraw(text, body_, left_, 0, centred ? Qt::AlignHCenter : Qt::AlignLeft, Blue);
    }

    // Works in two passes. The first measures every cell and keeps the widest per column. The
    // second draws each row with every cell starting at the row's top, then moves down by the
    // tallest cell. With widths 40 and 60, left 26, indent 28 and gap 26, the cells start at 54
    // and 120, and the row's end, 180, is checked against the right margin.
    void table(const QVector<Block>& rows) {
        int columns = 0;
        for (const Block& r : rows) columns = std::max(columns, int(r.cells.size()));
        QVector<double> widths(columns, 0);
        for (const Block& r : rows)
            for (int c = 0; c < r.cells.size(); ++c)
                widths[c] = std::max(widths[c], layoutAndDraw(r.cells[c], body_, 0, 0, Qt::AlignLeft, Blue,
                                                              nullptr, true));
        for (const Block& r : rows) {
            const double top = y_;
            double bottom = y_;
            double x = left_ + s_.columnIndent;
            for (int c = 0; c < r.cells.size(); ++c) {
                y_ = top;
                layoutAndDraw(r.cells[c], body_, x, 0, Qt::AlignLeft, Blue);
                bottom = std::max(bottom, y_);
                x += widths[c] + s_.columnGap;
            }
            if (x - s_.columnGap > right_ + 0.5) report_.overflow = true;
            y_ = bottom;
        }
    }

    // Names with no size are reported and take a 200 by 60 box. The group is centred on the page
    // with 18 px between figures, each centred vertically against the tallest, with 0.15 pitch
    // above and below.
    void figures(const QStringList& names) {
        const double gap = 18;
        double total = 0, height = 0;
        QVector<QSize> sizes;
        for (const QString& n : names) {
            QSize sz = figureSize(n);
            if (!sz.isValid()) {
                report_.unknownFigures << n;
                sz = QSize(200, 60);
            }
            sizes << sz;
            total += sz.width();
            height = std::max(height, double(sz.height()));
        }
        total += gap * (names.size() - 1);
        // right_ - left_ + 2·marginX is the page width, so the limit is the width less 16: 573 px
        // on a 589 px page.
        if (total > right_ - left_ + 2 * s_.marginX - 16) report_.overflow = true;
        double x = (s_.size.width() - total) / 2;
        y_ += pitch_ * 0.15;
        for (int i = 0; i < names.size(); ++i) {
            const QRectF box(x, y_ + (height - sizes[i].height()) / 2, sizes[i].width(), sizes[i].height());
            p_.save();
            // A figure that does not draw shows as a dashed red box with its name. save and
            // restore keep each figure's pen, brush and font from reaching the next.
            if (!drawFigure(p_, names[i], box)) {
                p_.setPen(QPen(Red, 1, Qt::DashLine));
                p_.setBrush(Qt::NoBrush);
                p_.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
                p_.setFont(body_);
                p_.drawText(box, Qt::AlignCenter, names[i]);
            }
            p_.restore();
            x += sizes[i].width() + gap;
        }
        y_ += height + pitch_ * 0.15;
    }

    QPainter& p_;
    const Style& s_;
    RenderReport& report_;
    QFont body_;
    double left_, right_;
    double y_;
    double pitch_;
};

struct BookInfo {
    const char* folder;
    int pages;
};

// Gives each book's folder and page count; the final return covers a value outside the
// enumeration.
BookInfo infoOf(Book book) {
    switch (book) {
    case Book::Instructions: return {"instrucoes", 15};
    case Book::Syntax: return {"sintaxe", 4};
    case Book::Comments: return {"comentarios", 30};
    }
    return {"instrucoes", 15};
}

}  // namespace

int pageCount(Book book) { return infoOf(book).pages; }

QSize pageSize(Book book) { return styleOf(book).size; }

QString folderName(Book book) { return QString::fromLatin1(infoOf(book).folder); }

// Page numbers are two digits with a leading zero: page 3 of the Syntax book is
// :/help/sintaxe/03.txt.
QString pageResource(Book book, int page) {
    return QStringLiteral(":/help/%1/%2.txt").arg(folderName(book)).arg(page, 2, 10, QChar(u'0'));
}

bool pageExists(Book book, int page) { return QFile::exists(pageResource(book, page)); }

// A missing or unreadable resource gives an empty text, which renders as a page with no content.
QString pageSource(Book book, int page) {
    QFile f(pageResource(book, page));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The report is reset on every call, and without a caller's report a local one takes the findings.
// The Syntax page is transparent; the others are white with a 2 px red frame 6 px inside the edge.
QImage renderMarkup(Book book, const QString& markup, RenderReport* report) {
    const Style s = styleOf(book);
    RenderReport local;
    RenderReport& r = report ? *report : local;
    r = RenderReport{};
    QImage image(s.size, s.transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(s.transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (s.frame) {
        p.setPen(QPen(Red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(6, 6, s.size.width() - 12, s.size.height() - 12));
    }
    PageWriter writer(p, s, r);
    writer.write(parseBlocks(markup));
    p.end();
    return image;
}

QImage renderPage(Book book, int page) {
    static QHash<int, QImage> cache;
    // The key book·100 + page keeps books apart while pages stay below 100; the largest book has
    // 30. Nothing is ever removed, so each page is read and laid out at most once per run.
    const int key = int(book) * 100 + page;
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    const QImage image = renderMarkup(book, pageSource(book, page));
    cache.insert(key, image);
    return image;
}

// An unknown name gives a null image; a known figure is drawn alone on white at its own size.
QImage renderFigure(const QString& name) {
    const QSize size = figureSize(name);
    if (!size.isValid()) return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawFigure(p, name, QRectF(QPointF(0, 0), size));
    return image;
}

}  // namespace shell::help
