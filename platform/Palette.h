#pragma once
// The 16-colour palette whose indices the design uses for fixed colours.
#include <QColor>

namespace platform {

inline QColor paletteColour(int index) {
    static const QRgb colours[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    return QColor(colours[index & 15]);
}

// The palette colours the drawings name by index.
namespace paleta {
inline constexpr int Preto = 0;
inline constexpr int CinzentoClaro = 7;
inline constexpr int AzulClaro = 9;
inline constexpr int VerdeClaro = 10;
inline constexpr int VermelhoClaro = 12;
inline constexpr int Branco = 15;
}  // namespace paleta

// The system's colour for button faces, the default background of a picture
// box whose design sets none.
inline QColor buttonFaceColour() { return QColor(240, 240, 240); }

}  // namespace platform
