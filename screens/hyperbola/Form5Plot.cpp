// The general-equation plotter of the hyperbola screen.
#include <QLineEdit>

#include "graph/Plotter.h"
#include "screens/hyperbola/Form5.h"

void Form5::DesenharEquação_Click() {
    const QLineEdit* equação = controlo<QLineEdit>(QStringLiteral("Equação"));
    if (!equação) return;
    graph::DesenharEquação(janela_, equação->text(), graph::HyperbolaPlotter);
}
