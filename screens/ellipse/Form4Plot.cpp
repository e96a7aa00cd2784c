// The general-equation plotter of the ellipse screen.
#include <QLineEdit>

#include "graph/Plotter.h"
#include "screens/ellipse/Form4.h"

void Form4::DesenharEquação_Click() {
    const QLineEdit* equação = controlo<QLineEdit>(QStringLiteral("Equação"));
    if (!equação) return;
    graph::DesenharEquação(janela_, equação->text(), graph::EllipsePlotter);
}
