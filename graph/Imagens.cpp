/*
 * Draws the graph window's small pictures with a QPainter on fresh images. Helpers make a blank
 * white sheet, a one-pixel frame, a word, and a clipped hatch. The public functions combine them
 * in a fixed order: sheet, then content, then frame. The order matters because the hatch's clip
 * keeps it off the border that the frame then draws.
 */
#include "graph/Imagens.h"

#include <QPainter>

#include "platform/Fonts.h"

namespace graph {

namespace {

constexpr int kLargura = 100;
constexpr int kAltura = 20;
constexpr int kPasso = 6;  // distance between the lines of a hatch

// Each listed point becomes one black pixel on a transparent 16 x 16 image.
QImage seta(std::initializer_list<QPoint> pontos) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const QPoint& p : pontos) image.setPixel(p, qRgb(0, 0, 0));
    return image;
}

QImage folhaBranca(QSize tamanho = {kLargura, kAltura}) {
    QImage image(tamanho, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void moldura(QPainter& p, QSize tamanho) {
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // The rectangle is one pixel smaller than the image, so the frame's right and bottom edges
    // land on the last column and row.
    p.drawRect(0, 0, tamanho.width() - 1, tamanho.height() - 1);
}

void palavra(QPainter& p, const QString& texto) {
    QFont font = platform::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(Qt::black);
    // From the left, so that the list's narrow box shows the word's start.
    p.drawText(QRect(3, 0, kLargura - 3, kAltura), Qt::AlignLeft | Qt::AlignVCenter, texto);
}

// The hatch of pattern 2..7 inside the frame of a picture of that size.
void tracejado(QPainter& p, int padrão, QSize tamanho) {
    const int largura = tamanho.width(), altura = tamanho.height();
    p.save();
    // The clip keeps the hatch one pixel inside the border, so the frame drawn afterwards stays
    // unbroken.
    p.setClipRect(1, 1, largura - 2, altura - 2);
    p.setPen(Qt::black);
    // Pattern 6 combines the lines of 2 and 3, and 7 those of 4 and 5.
    const bool horizontais = padrão == 2 || padrão == 6;
    const bool verticais = padrão == 3 || padrão == 6;
    const bool descendo = padrão == 4 || padrão == 7;
    const bool subindo = padrão == 5 || padrão == 7;
    if (horizontais)
        for (int y = kPasso / 2; y < altura; y += kPasso) p.drawLine(0, y, largura, y);
    if (verticais)
        for (int x = kPasso / 2; x < largura; x += kPasso) p.drawLine(x, 0, x, altura);
    if (descendo)  // from top left to bottom right
        for (int x = -altura; x < largura; x += kPasso) p.drawLine(x, 0, x + altura, altura);
    if (subindo)   // from bottom left to top right
        for (int x = -altura; x < largura; x += kPasso) p.drawLine(x, altura, x + altura, 0);
    // Restoring drops the clip, so the frame can be drawn on the border.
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
    // The lower thickness bound of 6 gives 2 pixels: a band 2 high at y = (20 - 2) / 2 = 9,
    // running from x = 5 to x = 95.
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
        tracejado(p, número - 8, image.size());  // pictures 10..15 show patterns 2..7
    } else {
        palavra(p, número == 16 ? QStringLiteral("Nenhuma") : QStringLiteral("Opaco"));
    }
    moldura(p, image.size());
    return image;
}

QImage amostraDoPadrão(int padrão, QSize tamanho) {
    // Pattern 1 falls through both branches and leaves only the white sheet inside the frame.
    if (padrão < 0 || padrão > 7 || tamanho.width() < 3 || tamanho.height() < 3) return {};
    QImage image = folhaBranca(tamanho);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (padrão == 0)
        p.fillRect(image.rect(), Qt::black);
    else if (padrão >= 2)
        tracejado(p, padrão, tamanho);
    moldura(p, tamanho);
    return image;
}

}  // namespace graph
