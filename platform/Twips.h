#pragma once
// Places and sizes of the design are in twips: 15 twips to a pixel.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace platform {

constexpr int TwipsPerPixel = 15;

constexpr int px(double twips) { return static_cast<int>(twips / TwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline QPoint pxPoint(double left, double top) { return {px(left), px(top)}; }
inline QSize pxSize(double width, double height) { return {px(width), px(height)}; }
inline QRect pxRect(double left, double top, double width, double height) {
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace platform
