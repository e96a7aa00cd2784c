// The step boxes of a construction on bare check boxes: a press of any
// button on the enabled box runs its step, nothing else does, and the end of
// a step and the restart set the boxes as the sequence wants them.
#include <QtTest>

#include <QCheckBox>
#include <QWidget>

#include <array>
#include <vector>

#include "graph/construction/StepBoxes.h"

namespace {

struct Boxes {
    QWidget window;
    std::array<QCheckBox*, 3> boxes{};
    std::vector<std::pair<int, Qt::MouseButton>> runs;

    Boxes() {
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QCheckBox(&window);
            boxes[i]->setGeometry(10, 10 + 30 * i, 17, 17);
        }
        new construcao::PressõesNosPassos(
            boxes,
            [this](int step, Qt::MouseButton button) {
                runs.emplace_back(step, button);
                construcao::concluirPasso(boxes, step);
            },
            &window);
        construcao::recomeçarSequência(boxes);
        window.show();
    }

    void click(int step, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(boxes[step - 1], button, {}, boxes[step - 1]->rect().center());
    }

    // After n steps: 1..n ticked and disabled, n + 1 alone enabled.
    bool after(int done) const {
        for (int step = 1; step <= 3; ++step)
            if (boxes[step - 1]->isChecked() != (step <= done) || boxes[step - 1]->isEnabled() != (step == done + 1))
                return false;
        return true;
    }
};

}  // namespace

class StepBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void anyButtonOnTheEnabledBoxRunsItsStep_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void anyButtonOnTheEnabledBoxRunsItsStep() {
        QFETCH(Qt::MouseButton, button);
        Boxes b;
        QVERIFY(b.after(0));
        b.click(1, button);
        QCOMPARE(b.runs.size(), std::size_t(1));
        QCOMPARE(b.runs[0].first, 1);
        QCOMPARE(b.runs[0].second, button);
        // The click that follows the press does not untick what the step ticked.
        QVERIFY(b.after(1));
    }

    // Boxes not reached and boxes done run nothing; after the last step none.
    void onlyTheEnabledBoxRuns() {
        Boxes b;
        b.click(2);
        b.click(3);
        QVERIFY(b.runs.empty());
        QVERIFY(b.after(0));
        for (int step = 1; step <= 3; ++step) {
            b.click(step);
            for (int other = 1; other <= 3; ++other)
                if (other != step + 1) b.click(other, Qt::RightButton);
            QCOMPARE(int(b.runs.size()), step);
            QVERIFY(b.after(step));
        }
    }

    // The keyboard flips the tick of the box with the focus and runs nothing.
    void keyboardRunsNothing() {
        Boxes b;
        b.boxes[0]->setFocus();
        QTest::keyClick(b.boxes[0], Qt::Key_Space);
        QVERIFY(b.runs.empty());
        QVERIFY(b.boxes[0]->isChecked());
        QVERIFY(b.boxes[0]->isEnabled());
    }

    void restartFromAnyState() {
        Boxes b;
        b.click(1);
        b.click(2);
        construcao::recomeçarSequência(b.boxes);
        QVERIFY(b.after(0));
        b.click(1);
        QVERIFY(b.after(1));
        b.click(2);
        b.click(3);
        QVERIFY(b.after(3));
        construcao::recomeçarSequência(b.boxes);
        QVERIFY(b.after(0));
    }
};

QTEST_MAIN(StepBoxesTest)
#include "StepBoxesTest.moc"
