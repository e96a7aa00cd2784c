#pragma once
// The three pages of the screens with a construction ("Construção",
// "Gráficos", "Tangentes"): frames laid over the strip of a tab control, in
// front of it, which the tab rule shows and hides, and the construction
// canvas over the drawing window.
#include <QPoint>
#include <functional>

class QObject;
class QTabWidget;
class QWidget;

namespace platform {
class Canvas;
}

namespace shell {

struct TopicPages {
    QWidget* construção = nullptr;
    QWidget* gráficos = nullptr;
    QWidget* tangentes = nullptr;
    platform::Canvas* telaDaConstrução = nullptr;   // Picture3
    QWidget* opções = nullptr;                       // the graph options frame
};

// The tab rule: tab 0 shows the construction page and its canvas, 1 the
// graphs page and 2 the tangents page, both with the options frame; any other
// number changes nothing.
void mostrarPágina(const TopicPages& pages, int tab);

// Runs `rule` on every change of page and on a click of the tab already
// selected.
void ligarSeparadores(QTabWidget* tabs, QObject* context, std::function<void()> rule);

// The start-up share of the pages: the construction canvas over the drawing
// window (60, 1080, 9500 x 9500 twips) in its world, x from -10 to 10 and y
// from 10 down to -10, and shown; the pages at their places (twips), the
// construction page shown and the two others hidden.
void iniciarPáginas(const TopicPages& pages, QPoint construçãoTwips, QPoint outrasTwips);

}  // namespace shell
