#include "graph/Imagens.h"

#include <QPainter>

#include "platform/Fonts.h"

namespace graph {

namespace {

constexpr int kLargura = 100;
constexpr int kAltura = 20;
constexpr int kPasso = 6;  // distance between the lines of a hatch

QImage seta(std::initializer_list<QPoint> pontos) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const QPoint& p : pontos) image.setPixel(p, qRgb(0, 0, 0));
    return image;
}

QImage folhaBranca() {
    QImage image(kLargura, kAltura, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void moldura(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kLargura - 1, kAltura - 1);
}

void palavra(QPainter& p, const QString& texto) {
    QFont font = platform::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(Qt::black);
    // From the left, so that the list's narrow box shows the word's start.
    p.drawText(QRect(3, 0, kLargura - 3, kAltura), Qt::AlignLeft | Qt::AlignVCenter, texto);
}

// The hatch of pattern 2..7 inside the frame.
void tracejado(QPainter& p, int padrão) {
    p.save();
    p.setClipRect(1, 1, kLargura - 2, kAltura - 2);
    p.setPen(Qt::black);
    const bool horizontais = padrão == 2 || padrão == 6;
    const bool verticais = padrão == 3 || padrão == 6;
    const bool descendo = padrão == 4 || padrão == 7;
    const bool subindo = padrão == 5 || padrão == 7;
    if (horizontais)
        for (int y = kPasso / 2; y < kAltura; y += kPasso) p.drawLine(0, y, kLargura, y);
    if (verticais)
        for (int x = kPasso / 2; x < kLargura; x += kPasso) p.drawLine(x, 0, x, kAltura);
    if (descendo)  // from top left to bottom right
        for (int x = -kAltura; x < kLargura; x += kPasso) p.drawLine(x, 0, x + kAltura, kAltura);
    if (subindo)   // from bottom left to top right
        for (int x = -kAltura; x < kLargura; x += kPasso) p.drawLine(x, kAltura, x + kAltura, 0);
    p.restore();
}

}  // namespace

QImage imagemDaSetaX() {
    return seta({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {3, 5}, {2, 6}, {1, 7}, {0, 8}});
}

QImage imagemDaSetaY() {
    return seta({{4, 0}, {3, 1}, {5, 1}, {2, 2}, {6, 2}, {1, 3}, {7, 3}, {0, 4}, {8, 4}});
}

QImage imagemDaLista(int número) {
    if (número < 6 || número > 17) return {};
    QImage image = folhaBranca();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (número <= 9) {
        const int espessura = número - 4;  // 2 .. 5 pixels
        p.fillRect(QRect(5, (kAltura - espessura) / 2, kLargura - 10, espessura), Qt::black);
        return image;
    }
    if (número <= 15) {
        tracejado(p, número - 8);  // pictures 10..15 show patterns 2..7
    } else {
        palavra(p, número == 16 ? QStringLiteral("Nenhuma") : QStringLiteral("Opaco"));
    }
    moldura(p);
    return image;
}

}  // namespace graph
