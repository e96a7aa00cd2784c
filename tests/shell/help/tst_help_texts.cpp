// What the help pages say, read from the resources the viewers show: the
// example expressions of "Sintaxe" must work when a student types them, and
// the sentences of "Comentários" on the mathematics must say what is true.

#include <QRegularExpression>
#include <QtTest>

#include "interpreter/clsEquation.h"
#include "shell/HelpPages.h"

using shell::help::Book;

Q_DECLARE_METATYPE(Book)

namespace {

// A page's text as the student reads it: one line, every run of blanks
// (line breaks and non-breaking spaces too) one space, the invisible word
// joiners gone.
QString readText(const QString& source) {
    QString text = source;
    text.remove(QChar(0x2060));
    return text.simplified();
}

// The examples of the last rule of "Sintaxe", page 2: the expressions listed
// after "São expressões correctas", up to "etc.", separated by the commas
// that stand outside parentheses.
QStringList syntaxExamples() {
    const QString text = readText(shell::help::pageSource(Book::Syntax, 2));
    static const QRegularExpression list(QStringLiteral("São expressões correctas (.*) etc\\."));
    const QRegularExpressionMatch m = list.match(text);
    if (!m.hasMatch()) return {};
    QStringList examples;
    QString current;
    int depth = 0;
    for (const QChar c : m.captured(1)) {
        if (c == u'(') ++depth;
        if (c == u')') --depth;
        if (c == u',' && depth == 0) {
            examples << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    examples << current.trimmed();
    return examples;
}

// Each example with every product written out, as the student means it.
const QList<QPair<QString, QString>> WrittenOut = {
    {QStringLiteral("sqr(2)*tg(x)"), QStringLiteral("sqr(2)*tg(x)")},
    {QStringLiteral("log(7)*cos(e*x)"), QStringLiteral("log(7)*cos(e*x)")},
    {QStringLiteral("logn(2.7,5)*sen(2pi*x)"), QStringLiteral("logn(2.7,5)*sen(2*pi*x)")},
    {QStringLiteral("e^cos(2x)"), QStringLiteral("e^cos(2*x)")},
};

// The value of an expression at x, or the interpreter's complaint.
double valueAt(const QString& expression, double x, QString* error) {
    clsEquation equation;
    try {
        equation.Equation(expression.toStdString());
        equation.Var("x", x);
        equation.Solve();
        return equation.Solution();
    } catch (const InterpreterError& e) {
        *error = QString::fromStdString(e.description());
        return 0;
    }
}

}  // namespace

class TestHelpTexts : public QObject {
    Q_OBJECT

private slots:
    void syntaxListsTheCheckedExamples();
    void syntaxExamplesMeanWhatTheySay_data();
    void syntaxExamplesMeanWhatTheySay();
    void sentences_data();
    void sentences();
    void sizeOfTheDeterminantKeptOnOneLine();
};

void TestHelpTexts::syntaxListsTheCheckedExamples() {
    QStringList checked;
    for (const auto& [example, full] : WrittenOut) checked << example;
    QCOMPARE(syntaxExamples(), checked);
}

void TestHelpTexts::syntaxExamplesMeanWhatTheySay_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("full");
    for (const QString& example : syntaxExamples()) {
        QString full;
        for (const auto& [e, f] : WrittenOut)
            if (e == example) full = f;
        QTest::newRow(qPrintable(example)) << example << full;
    }
}

// Typed as the page writes it, each example is read without an error and
// gives, wherever it is defined, the value of the expression with every
// product written out: no factor dropped, no name run together.
void TestHelpTexts::syntaxExamplesMeanWhatTheySay() {
    QFETCH(QString, example);
    QFETCH(QString, full);
    for (double x : {-2.3, -0.4, 0.3, 1.1, 2.9}) {
        QString error;
        const double got = valueAt(example, x, &error);
        QVERIFY2(error.isEmpty(), qPrintable(example + QStringLiteral(": ") + error));
        QVERIFY2(!full.isEmpty(), "an example with no written-out form in this test");
        const double expected = valueAt(full, x, &error);
        QVERIFY2(error.isEmpty(), qPrintable(full + QStringLiteral(": ") + error));
        QVERIFY(got != UndefinedValue);
        QCOMPARE(got, expected);
    }
}

// Each changed sentence, by what it must now say (present) or must no
// longer say.
void TestHelpTexts::sentences_data() {
    QTest::addColumn<Book>("book");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("present");
    auto said = [](const char* name, Book book, int page, const char* text, bool present = true) {
        QTest::newRow(name) << book << page << QString::fromUtf8(text) << present;
    };
    const Book S = Book::Syntax, C = Book::Comments;
    said("syntax 2: the examples", S, 2,
         "São expressões correctas sqr(2)*tg(x), log(7)*cos(e*x), logn(2.7,5)*sen(2pi*x), e^cos(2x) etc.");
    said("syntax 2: no product after )", S, 2, "sqr(2)tg(x)", false);
    said("syntax 2: no name ex", S, 2, "cos(ex)", false);
    said("syntax 2: no function log5", S, 2, "log5(", false);

    said("4: the circle and its directrix", C, 4,
         "A circunferência não tem directriz e não se obtém assim: diz-se que a sua excentricidade é e = 0 só como "
         "limite, porque, quanto mais perto de 0 está e, mais redonda é a elipse e mais longe dela fica a directriz.");
    said("5: a vertical line", C, 5,
         "Uma recta vertical, x = k, não tem expressão y = mx + n: substitui-se então x por k, e é a equação em y "
         "que tem de ter uma raiz dupla. O Talvira trata estas tangentes à parte e desenha-as como rectas x = k; é o "
         "caso da tangente à elipse x²/a² + y²/b² = 1 no vértice (a, 0).");
    said("7: the asymptote itself", C, 7,
         "a toda a recta paralela a uma assímptota, excepto a própria assímptota, que não corta a hipérbole em ponto "
         "nenhum.");
    said("8: open curves bound unbounded regions", C, 8,
         "A parábola e a hipérbole, curvas abertas, também dividem o plano em regiões, mas nenhuma dessas regiões é "
         "limitada, e não têm padrões.");
    said("8: no 'no region'", C, 8, "não limitam nenhuma região", false);
    said("12: e = 0 only as a limit", C, 12,
         "Assim, β = 90° dá a circunferência, β > α a elipse (e < 1), β = α a parábola (e = 1) e β < α a hipérbole "
         "(e > 1). Para β = 90° a fórmula dá e = 0, mas a circunferência não tem directriz: e = 0 é só o limite da "
         "excentricidade das elipses quando β se aproxima de 90°.");
    said("14: L = 0 gives a point", C, 14,
         "há pontos reais só quando L e I têm sinais contrários, e então a cónica é uma elipse, ou quando L = 0, e "
         "então é um só ponto, o centro.");
    said("18: bc = ad gives two lines", C, 18,
         "Sempre que bc = ad, a «hipérbole» do primeiro método desdobra-se em duas rectas, x = −b/a e y = −c/a, "
         "porque axy + by + cx + d = (ax + b)(ay + c)/a. Só a recta y = −c/a é desenhada, e o primeiro método perde "
         "a raiz x = −b/a sempre que ela é simples: em x³ + 2x² + 3x + 6 = (x + 2)(x² + 3) = 0 não mostra a raiz "
         "−2, que o segundo encontra.");
    said("18: not just one line", C, 18, "a «hipérbole» do primeiro método é uma recta", false);
    said("25: the circle as a limit", C, 25,
         "Para e = 0 a equação dá a circunferência r = p, que a definição só alcança como limite: a circunferência "
         "não tem directriz, e, com p fixo, a directriz, a uma distância p/e do foco, afasta-se para o infinito "
         "quando e tende para 0.");
    said("26: a segment that shows", C, 26, "x = t/2, y = t + 1 | só um segmento: x não passa de ±π");
    said("26: not the line that looks whole", C, 26, "x = t, y = 2t + 1", false);
}

void TestHelpTexts::sentences() {
    QFETCH(Book, book);
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(bool, present);
    const QString source = shell::help::pageSource(book, page);
    QVERIFY(!source.isEmpty());
    QCOMPARE(readText(source).contains(text), present);
}

// "6 × 6" is one piece: non-breaking spaces keep the line from ending inside it.
void TestHelpTexts::sizeOfTheDeterminantKeptOnOneLine() {
    QVERIFY(shell::help::pageSource(Book::Comments, 11).contains(QStringLiteral("determinante 6\u00A0×\u00A06:")));
}

QTEST_MAIN(TestHelpTexts)
#include "tst_help_texts.moc"
