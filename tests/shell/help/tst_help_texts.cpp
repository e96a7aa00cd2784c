// What the help pages say, read from the resources the viewers show: the
// example expressions of "Sintaxe" must work when a student types them.

#include <QRegularExpression>
#include <QtTest>

#include "interpreter/clsEquation.h"
#include "shell/HelpPages.h"

using shell::help::Book;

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

QTEST_MAIN(TestHelpTexts)
#include "tst_help_texts.moc"
