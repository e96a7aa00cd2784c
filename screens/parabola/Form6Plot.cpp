// The general-equation plotter of the parabola screen: nothing of its plot
// outlives the click.
#include <QLineEdit>

#include "graph/Plotter.h"
#include "screens/parabola/Form6.h"

void Form6::DesenharEquação_Click() {
    const QLineEdit* equação = controlo<QLineEdit>(QStringLiteral("Equação"));
    if (!equação) return;
    graph::DesenharEquação(janela_, equação->text(), graph::ParabolaPlotter);
}
