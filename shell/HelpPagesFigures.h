#pragma once
// The figures that help pages name with [figura: nome].
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace shell::help {

QStringList figureNames();
// Natural size of the figure in pixels; invalid for an unknown name.
QSize figureSize(const QString& name);
// Draws the figure into `box` (of its natural size); false for an unknown name.
bool drawFigure(QPainter& painter, const QString& name, const QRectF& box);

}  // namespace shell::help
