/*
 * Wires check boxes to a step sequence. The filter turns presses on an enabled box into step
 * numbers from 1, and swallows presses, double clicks, releases and moves so that the mouse never
 * toggles a box. The free functions move the enabled box along or reset the sequence.
 */
#include "graph/construction/StepBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace construcao {

PressõesNosPassos::PressõesNosPassos(std::span<QCheckBox* const> caixas, Passo passo, QObject* parent)
    : QObject(parent), caixas_(caixas.begin(), caixas.end()), passo_(std::move(passo)) {
    for (QCheckBox* caixa : caixas_)
        if (caixa) caixa->installEventFilter(this);
}

bool PressõesNosPassos::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The step number is the box's position in constructor order plus one. A press on a
        // watched box that is disabled still gets swallowed, but runs nothing.
        const auto caixa = std::find(caixas_.begin(), caixas_.end(), watched);
        if (caixa != caixas_.end() && (*caixa)->isEnabled() && passo_)
            passo_(int(caixa - caixas_.begin()) + 1, static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

void concluirPasso(std::span<QCheckBox* const> caixas, int passo) {
    if (passo < 1 || passo > int(caixas.size())) return;
    caixas[passo - 1]->setChecked(true);
    caixas[passo - 1]->setEnabled(false);
    if (passo < int(caixas.size())) caixas[passo]->setEnabled(true);
}

void recomeçarSequência(std::span<QCheckBox* const> caixas) {
    for (QCheckBox* caixa : caixas) caixa->setEnabled(caixa == caixas.front());
    for (QCheckBox* caixa : caixas) caixa->setChecked(false);
}

}  // namespace construcao
