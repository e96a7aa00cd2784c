/*
 * Shows the topic screens' page frames according to the selected tab, wires the tab control to
 * that rule, and sets the pages' start-up state.
 */
#include "shell/TopicPages.h"

#include <QTabWidget>

#include "platform/Canvas.h"
#include "platform/Twips.h"

namespace shell {

void mostrarPágina(const TopicPages& p, int tab) {
    // An index such as -1, which QTabWidget reports when it has no current tab, leaves every page
    // as it was.
    if (tab < 0 || tab > 2) return;
    const bool construção = tab == 0;
    p.construção->setVisible(construção);
    p.gráficos->setVisible(tab == 1);
    p.tangentes->setVisible(tab == 2);
    p.telaDaConstrução->setVisible(construção);
    if (p.opções) p.opções->setVisible(!construção);
}

void ligarSeparadores(QTabWidget* tabs, QObject* context, std::function<void()> rule) {
    QObject::connect(tabs, &QTabWidget::currentChanged, context, [rule] { rule(); });
    // currentChanged does not fire for a click on the tab already shown, so this connection reruns
    // the rule only in that case. rule is copied into each lambda because the parameter ends on
    // return.
    QObject::connect(tabs, &QTabWidget::tabBarClicked, context, [tabs, rule](int índice) {
        if (índice == tabs->currentIndex()) rule();
    });
}

void iniciarPáginas(const TopicPages& p, QPoint construçãoTwips, QPoint outrasTwips) {
    p.telaDaConstrução->setGeometry(platform::pxRect(60, 1080, 9500, 9500));
    p.telaDaConstrução->setScale(-10, 10, 10, -10);
    p.telaDaConstrução->show();
    p.gráficos->move(platform::pxPoint(outrasTwips.x(), outrasTwips.y()));
    p.tangentes->move(platform::pxPoint(outrasTwips.x(), outrasTwips.y()));
    p.construção->move(platform::pxPoint(construçãoTwips.x(), construçãoTwips.y()));
    // Ends in the state the rule gives for tab 0, except that the options frame is left untouched.
    // Graphs and tangents share one place because only one of them shows at a time.
    p.construção->show();
    p.gráficos->hide();
    p.tangentes->hide();
}

}  // namespace shell
