// The help pages: every page of the three viewers is a text resource that
// renders to a picture of the page size, within the page.
//
// With TALVIRA_DUMP_PAGES=<folder> in the environment the test also writes
// every page (instrucoes-01.png ... sintaxe-04.png ... comentarios-30.png) and
// every figure (figura-<nome>.png) there, so that they can be looked at; the
// viewers test then adds pictures of the three windows (Form7-1.png ...).

#include <QDir>
#include <QPainter>
#include <QtTest>

#include "platform/Fonts.h"
#include "shell/HelpPages.h"

using shell::help::Book;

// Renders every page of the three books, every figure and small markup samples through
// shell::help, and checks picture sizes, pixel colours and the RenderReport that renderMarkup
// fills in. everyPage_data makes one row per page from pageCount, and everyPage reads that page's
// source, renders it and then inspects its pixels. The markup, overflow and subscript slots render
// short texts and compare whole images, the report, or the box of blue ink. dumpPages writes the
// same renderings to files only when TALVIRA_DUMP_PAGES names a folder. Registering Book as a
// metatype lets it be a QTest column and a QFETCH target.
Q_DECLARE_METATYPE(Book)

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first slot, so every rendering below is made after the font
    // substitutions are installed.
    void initTestCase() { platform::installFontSubstitutions(); }

    void everyPage_data();
    void everyPage();
    void figures();
    void markup_data();
    void markup();
    void overflowIsReported();
    void subscriptsSitBelowTheLine_data();
    void subscriptsSitBelowTheLine();
    void dumpPages();
};

void TestHelpPages::everyPage_data() {
    QTest::addColumn<Book>("book");
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    // Expected picture size per book: the Syntax pages are narrower and taller, and the other two
    // books share one size.
    const struct {
        Book book;
        const char* name;
        QSize size;
    } books[] = {{Book::Instructions, "instrucoes", QSize(589, 625)},
                 {Book::Syntax, "sintaxe", QSize(469, 649)},
                 {Book::Comments, "comentarios", QSize(589, 625)}};
    // Row names pad the page to two digits, so page 4 of Syntax is "sintaxe-04"; because the count
    // comes from pageCount, a page added to a book gets its own row here.
    for (const auto& b : books)
        for (int page = 1; page <= shell::help::pageCount(b.book); ++page)
            QTest::addRow("%s-%02d", b.name, page) << b.book << page << b.size;
}

void TestHelpPages::everyPage() {
    QFETCH(Book, book);
    QFETCH(int, page);
    QFETCH(QSize, size);
    // On failure the message is the resource path of the missing page.
    QVERIFY2(shell::help::pageExists(book, page), qPrintable(shell::help::pageResource(book, page)));
    const QString source = shell::help::pageSource(book, page);
    QVERIFY2(!source.trimmed().isEmpty(), "the page has no text");
    // A replacement character in the decoded text marks bytes that did not read as UTF-8.
    QVERIFY2(!source.contains(QChar::ReplacementCharacter), "the page is not valid UTF-8");

    shell::help::RenderReport report;
    const QImage image = shell::help::renderMarkup(book, source, &report);
    QCOMPARE(image.size(), size);
    // renderPage, which loads the page itself, must give the same size as rendering the source
    // fetched above.
    QCOMPARE(shell::help::renderPage(book, page).size(), size);
    QVERIFY2(report.unknownFigures.isEmpty(), qPrintable(report.unknownFigures.join(u' ')));
    QVERIFY2(!report.overflow, "the page's content does not fit in the picture");

    // Something is drawn in the page's text colour.
    bool blue = false;
    // Scans every other row and stops at the first nearly opaque pixel that is strongly blue with
    // little red or green.
    for (int y = 0; y < image.height() && !blue; y += 2)
        for (int x = 0; x < image.width() && !blue; ++x) {
            const QColor c = image.pixelColor(x, y);
            blue = c.alpha() > 200 && c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
    QVERIFY2(blue, "no blue text on the page");

    // Syntax pages have a transparent ground, so the bottom-left pixel has alpha 0; the others
    // have a white corner at (2, 2), and the middles of the top and left edges are pure red at row
    // 6 and column 6.
    if (book == Book::Syntax) {
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixelColor(0, image.height() - 1).alpha(), 0);
    } else {
        // White page inside a thin red frame.
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(image.width() / 2, 6), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(6, image.height() / 2), QColor(255, 0, 0));
    }
}

void TestHelpPages::figures() {
    const QStringList agreed = {QStringLiteral("elipse-polar"), QStringLiteral("mesa-eliptica"),
                                QStringLiteral("mesa-parabolica"), QStringLiteral("mesa-hiperbolica"),
                                QStringLiteral("pagina-inicial"), QStringLiteral("cone-seccoes")};
    for (const QString& name : agreed) {
        const QSize size = shell::help::figureSize(name);
        QVERIFY2(size.isValid(), qPrintable(name));
        // Each figure fits in a page beside its text.
        QVERIFY(size.width() <= 320 && size.height() <= 200);
        const QImage image = shell::help::renderFigure(name);
        QCOMPARE(image.size(), size);
        // Converting to RGB32 makes the comparison with the all-white image a pixel comparison of
        // equal formats; any non-white pixel makes them differ.
        QVERIFY2(image.convertToFormat(QImage::Format_RGB32) != [&] {
            QImage blank(size, QImage::Format_RGB32);
            blank.fill(Qt::white);
            return blank;
        }(), qPrintable(name + QStringLiteral(" draws nothing")));
    }
    // An unknown name gives an invalid size and a null image, and a reference to it in markup is
    // reported once in unknownFigures.
    QVERIFY(!shell::help::figureSize(QStringLiteral("mesa-quadrada")).isValid());
    QVERIFY(shell::help::renderFigure(QStringLiteral("mesa-quadrada")).isNull());

    shell::help::RenderReport report;
    shell::help::renderMarkup(Book::Comments, QStringLiteral("# A\n\n[figura: mesa-quadrada]\n"), &report);
    QCOMPARE(report.unknownFigures, QStringList{QStringLiteral("mesa-quadrada")});
}

// Pairs of markup that must give the same picture, or different ones.
void TestHelpPages::markup_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("same");
    // Literals go through fromUtf8 so that characters such as ∞ and í reach the renderer intact.
    auto row = [](const char* name, const char* l, const char* r, bool same) {
        QTest::newRow(name) << QString::fromUtf8(l) << QString::fromUtf8(r) << same;
    };
    row("asterisk inside a word is kept", "Escreve-se x*y no campo.", "Escreve-se x\\*y no campo.", true);
    row("products stay as typed", "Pode escrever-se 5*sen(2*x) ou 5sen(2x).", "Pode escrever-se 5\\*sen(2\\*x) ou 5sen(2x).", true);
    row("bold changes the picture", "Prima *Desenhar* agora.", "Prima Desenhar agora.", false);
    row("escaped asterisks are not bold", "Prima \\*Desenhar\\* agora.", "Prima *Desenhar* agora.", false);
    row("lone asterisk stays", "a * b", "a \\* b", true);
    row("lines join into one paragraph", "Uma frase\ncontinua aqui.", "Uma frase continua aqui.", true);
    row("blank line splits paragraphs", "Uma frase\n\ncontinua aqui.", "Uma frase continua aqui.", false);
    row("bullet continues on the next line", "- item que\ncontinua", "- item que continua", true);
    row("larger text", "> ~∞~", "> ∞", false);
    row("trailing blanks are ignored", "# Título   \n\nTexto.  ", "# Título\n\nTexto.", true);
    row("CRLF lines", "# Título\r\n\r\nTexto.\r\n", "# Título\n\nTexto.\n", true);
}

void TestHelpPages::markup() {
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, same);
    const QImage a = shell::help::renderMarkup(Book::Instructions, left);
    const QImage b = shell::help::renderMarkup(Book::Instructions, right);
    // QImage equality compares whole pictures, so a single pixel of difference makes a "different"
    // pair.
    QCOMPARE(a == b, same);
}

void TestHelpPages::overflowIsReported() {
    QString longText;
    // Sixty copies of a sentence of about sixty characters, some 3500 characters, which is more
    // than one page holds.
    for (int i = 0; i < 60; ++i) longText += QStringLiteral("Uma frase bastante comprida sobre as cónicas e as rectas. ");
    shell::help::RenderReport report;
    shell::help::renderMarkup(Book::Instructions, longText, &report);
    QVERIFY(report.overflow);

    // The same report is reused: a "> " line is kept whole, and 300 characters of it are wider
    // than the page.
    shell::help::renderMarkup(Book::Instructions, QStringLiteral("> ") + longText.left(300), &report);
    QVERIFY2(report.overflow, "a kept line wider than the page");

    shell::help::renderMarkup(Book::Instructions, QStringLiteral("# Título\n\nPouco texto."), &report);
    // The earlier calls set overflow, so this row also requires that each call clears the flag
    // before rendering.
    QVERIFY(!report.overflow);
    QVERIFY(report.contentBottom > 0 && report.contentBottom < 200);
}

// The box of a picture's text-coloured (blue) pixels.
static QRect inkOf(const QImage& image) {
    // The box starts empty and grows by one pixel at a time, so it stays empty when no pixel
    // passes; the red and green limits of 230 keep white out.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 230 && c.green() < 230) box |= QRect(x, y, 1, 1);
        }
    return box;
}

void TestHelpPages::subscriptsSitBelowTheLine_data() {
    QTest::addColumn<QString>("subscript");
    // The modifier letter ᵢ and the subscript digits 0 to 3, one row each.
    for (const char* s : {"ᵢ", "₀", "₁", "₂", "₃"}) QTest::newRow(s) << QString::fromUtf8(s);
}

// "xᵢyᵢ" must not read as "xiyi": a subscript starts below the middle of the
// small letters of its line and ends below their baseline.
void TestHelpPages::subscriptsSitBelowTheLine() {
    QFETCH(QString, subscript);
    // Both texts use the same ">> " prefix, so the only difference in ink is the x against the
    // subscript.
    const QRect small = inkOf(shell::help::renderMarkup(Book::Comments, QStringLiteral(">> x")));
    const QRect sub = inkOf(shell::help::renderMarkup(Book::Comments, QStringLiteral(">> ") + subscript));
    QVERIFY(!small.isEmpty() && !sub.isEmpty());
    // With the ink of x on rows 10 to 20, the middle is 15: the subscript's top must be on row 16
    // or lower, and its bottom on row 22 or lower.
    QVERIFY2(2 * sub.top() > small.top() + small.bottom(), "the subscript reaches the top half of the line");
    QVERIFY2(sub.bottom() >= small.bottom() + 2, "the subscript stands on the baseline");
}

void TestHelpPages::dumpPages() {
    const QString dir = qEnvironmentVariable("TALVIRA_DUMP_PAGES");
    if (dir.isEmpty()) QSKIP("TALVIRA_DUMP_PAGES is not set");
    QVERIFY(QDir().mkpath(dir));
    const struct {
        Book book;
        const char* name;
    } books[] = {{Book::Instructions, "instrucoes"}, {Book::Syntax, "sintaxe"}, {Book::Comments, "comentarios"}};
    for (const auto& b : books) {
        for (int page = 1; page <= shell::help::pageCount(b.book); ++page) {
            shell::help::RenderReport report;
            QImage image = shell::help::renderMarkup(b.book, shell::help::pageSource(b.book, page), &report);
            if (b.book == Book::Syntax) {
                // The syntax pages lie on the window's face colour.
                QImage ground(image.size(), QImage::Format_RGB32);
                // The transparent Syntax page is painted over a 240 grey ground before saving.
                ground.fill(QColor(240, 240, 240));
                QPainter p(&ground);
                p.drawImage(0, 0, image);
                p.end();
                image = ground;
            }
            // The page number is padded to two digits in base 10, giving names such as
            // "sintaxe-04.png" in the folder.
            const QString file = QStringLiteral("%1/%2-%3.png").arg(dir, QLatin1String(b.name)).arg(page, 2, 10, QChar(u'0'));
            QVERIFY(image.save(file));
            // Here an overflow or an unknown figure is only a warning, because everyPage already
            // fails on both.
            if (report.overflow || !report.unknownFigures.isEmpty())
                qWarning("%s: %s%s", qPrintable(file), report.overflow ? "does not fit " : "",
                         qPrintable(report.unknownFigures.join(u' ')));
        }
    }
    // figureNames is used here rather than the list in figures(), so every figure the renderer
    // knows is written out.
    for (const QString& name : shell::help::figureNames())
        QVERIFY(shell::help::renderFigure(name).save(QStringLiteral("%1/figura-%2.png").arg(dir, name)));
}

QTEST_MAIN(TestHelpPages)
#include "tst_help_pages.moc"
