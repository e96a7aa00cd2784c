#pragma once
// The step boxes of an animated construction: one check box a step, run in
// their order. A mouse press of any button on the one enabled box runs its
// step; a step ends by ticking and disabling its own box and enabling the
// next, so a ticked disabled box records a step done.
//
// The mouse never toggles a box (the step ticks it itself), and a release or
// a click runs nothing; the keyboard still flips the tick of the box that has
// the focus, and runs nothing either.
#include <QCheckBox>
#include <QObject>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace construcao {

class PressõesNosPassos : public QObject {
public:
    // passo: runs step n (from 1) of the box pressed, with the button
    // pressed. Presses on a disabled box never get there.
    using Passo = std::function<void(int passo, Qt::MouseButton botão)>;

    // Watches the boxes, in the order of their steps; the watcher lives as
    // long as parent.
    PressõesNosPassos(std::span<QCheckBox* const> caixas, Passo passo, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QCheckBox*> caixas_;
    Passo passo_;
};

// The end of step n (from 1): its box ticked and disabled, the next enabled
// (the last step enables none).
void concluirPasso(std::span<QCheckBox* const> caixas, int passo);

// Runs step n (from 1) of a form's sequence when its box is enabled, then
// ends it as concluirPasso does; passos holds the steps in their order.
template <class Form, std::size_t N>
void executarPasso(Form& form, const std::array<QCheckBox*, N>& caixas, const std::array<void (Form::*)(), N>& passos,
                   int passo) {
    if (passo < 1 || passo > int(N)) return;
    if (!caixas[passo - 1]->isEnabled()) return;
    (form.*passos[passo - 1])();
    concluirPasso(caixas, passo);
}

// The start of the sequence: the first box alone enabled, then every box
// unticked.
void recomeçarSequência(std::span<QCheckBox* const> caixas);

}  // namespace construcao
