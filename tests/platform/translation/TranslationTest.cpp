// Qt's standard dialogs as the student opens them from the ellipse screen's
// buttons, through the program's own dialog seam with no answerer: the real
// colour and save dialogs, looked at while they are open and then closed.
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Translation.h"
#include "screens/ellipse/Form4.h"

namespace {

QStringList visibleTexts(QWidget* dialog) {
    QStringList texts;
    for (auto* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) texts << b->text();
    for (auto* l : dialog->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().trimmed().isEmpty()) texts << l->text();
    return texts;
}

// Runs `look` on the next modal dialog of type T as soon as it is open, and
// closes whatever is left open after five seconds so that no test hangs.
template <class T>
void whenOpen(std::function<void(T*)> look) {
    auto* poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, started, look] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            poll->deleteLater();
            look(dialog);
        } else if (started->elapsed() > 5000) {
            poll->deleteLater();
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
        }
    });
    poll->start(10);
}

Form4& screen() { return Form4::instance(); }

template <class T = QWidget>
T* control(const char* name) {
    return screen().loadedWindow()->findChild<T*>(QString::fromUtf8(name));
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setDialogAnswerer(nullptr);  // the real dialogs
    }

    // Before anything else is installed: a folder without the catalogue
    // leaves Qt's own words and the program goes on.
    void missingCatalogueLeavesQtsWords() {
        QTemporaryDir empty;
        QVERIFY(!platform::installQtTranslation(empty.path()));
        QCOMPARE(QFileDialog::tr("Save As"), QStringLiteral("Save As"));
    }

    void catalogueIsInstalledOnce() {
        QVERIFY2(platform::installQtTranslation(),
                 qPrintable("no qt_pt_PT.qm in " + platform::qtTranslationsFolder()));
        QVERIFY(platform::installQtTranslation());
        QCOMPARE(QFileDialog::tr("Save As"), QStringLiteral("Gravar Como"));
        screen().show();
        control<QTabWidget>("SSTab1")->setCurrentIndex(1);
        QCoreApplication::processEvents();
    }

    void colourDialogSpeaksPortuguese() {
        QString title;
        QStringList texts;
        whenOpen<QColorDialog>([&](QColorDialog* dialog) {
            title = dialog->windowTitle();
            texts = visibleTexts(dialog);
            dialog->reject();
        });
        control<QAbstractButton>("CorDoGráfico")->click();
        QCOMPARE(title, QStringLiteral("Seleccione Cor"));
        QVERIFY2(texts.contains(QStringLiteral("Cancelar")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("Cores &básicas")));
        QVERIFY(!texts.contains(QStringLiteral("Cancel")));
        // Cancelled: the swatch keeps its light blue.
        QCOMPARE(screen().janela().CorGráfico(), QColor(0, 0, 255));
    }

    // The save dialog, and the box it asks before replacing a file.
    void saveDialogSpeaksPortuguese() {
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("desenho.bmp"));
        QFile(existing).open(QIODevice::WriteOnly);
        QString title, replaceText;
        QStringList texts, replaceButtons;
        whenOpen<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            texts = visibleTexts(dialog);
            whenOpen<QMessageBox>([&, dialog](QMessageBox* box) {
                replaceText = box->text();
                for (QAbstractButton* b : box->buttons()) replaceButtons << b->text();
                box->button(QMessageBox::No)->click();
                QTimer::singleShot(0, dialog, &QDialog::reject);
            });
            // The student types the name of a file that is there.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(existing);
            static_cast<QDialog*>(dialog)->accept();  // as the "Gravar" button does
        });
        control<QAbstractButton>("GuardarGráfico")->click();
        QCOMPARE(title, QStringLiteral("Gravar Como"));
        QVERIFY2(texts.contains(QStringLiteral("&Gravar")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("Cancelar")));
        QVERIFY(texts.contains(QStringLiteral("&Nome do Ficheiro:")));
        QVERIFY(!texts.contains(QStringLiteral("Cancel")));
        QVERIFY2(replaceText.contains(QStringLiteral("Deseja substituir?")), qPrintable(replaceText));
        replaceButtons.sort();
        QCOMPARE(replaceButtons, (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim")}));
        // Not replaced, then cancelled: the file is as it was.
        QCOMPARE(QFileInfo(existing).size(), 0);
    }

    void cleanupTestCase() { screen().unload(); }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
