#pragma once
// The paged help viewer: one page picture at a time (the control array
// Image1(1)..Image1(N)), the arrows SetaE and SetaD, the counter
// "Página <n> de  N" and a close button. "Instruções", "Sintaxe" and
// "Comentários" are three instances of it that differ only in their design.

#include <QPoint>
#include <QSize>
#include <QVector>
#include <QtGlobal>

#include "platform/Form.h"
#include "shell/HelpPages.h"

class QAbstractButton;
class QLabel;

class HelpViewer : public platform::Form {
public:
    // The page shown, 1..N; set by the start-up step, changed by the arrows,
    // and kept by the instance across unloading like every field of a form.
    qint16 PáginaActual = 1;

    int pageCount() const { return design_.pages; }

    // The handlers of the viewer's controls.
    void SetaD_Click();
    void SetaE_Click();
    void Fechar_Click();

protected:
    struct Design {
        shell::help::Book book;
        int pages;
        QSize outerTwips;        // whole window, frame included
        QPoint pagePlaceTwips;   // where the start-up step puts the pages
        // The start-up step hides pages 2..N and leaves page 1 as laid out,
        // instead of hiding every page and showing page 1.
        bool firstPageAsLaidOut;
        bool closeUnloads;       // false: "Fechar" only hides the viewer
        const char* closeButton; // objectName of the "Fechar" button
    };
    explicit HelpViewer(const Design& design) : design_(design) {}

    // Builds the window from the viewer's .ui file.
    virtual QMainWindow* buildWindow() = 0;

    QMainWindow* createWindow() override;
    void releaseControls() override;
    void startUp() override;
    QPoint designPosition() const override;
    bool hasCloseBox() const override { return false; }

private:
    QLabel* page(int n) const;
    void showCounter();

    Design design_;
    QVector<QLabel*> pages_;  // pages_[n - 1] is Image1(n)
    QAbstractButton* setaE_ = nullptr;
    QAbstractButton* setaD_ = nullptr;
    QLabel* label2_ = nullptr;
};
