#pragma once
// A button that shows a picture with its caption under it, both centred, in
// a square a little larger than the picture; the caption breaks into lines
// when it is wider than the button, and what does not fit is cut off.
#include <QToolButton>

namespace graph {

class PictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace graph
