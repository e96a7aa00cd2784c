#pragma once
// The graph window's small pictures: the two arrowheads of the axes and the
// pictures of the thickness and pattern lists (the screen's image list).
#include <QImage>

namespace graph {

// 16 x 16, transparent, black one-pixel dots: a chevron pointing right with
// its tip at (4, 4), and one pointing up with its tip at (4, 0).
QImage imagemDaSetaX();
QImage imagemDaSetaY();

// Picture `número` of the image list, 100 x 20 pixels: 6 to 9 a black line
// 2 to 5 pixels thick on white; 10 to 15 the hatches (horizontal, vertical,
// falling and rising diagonals, cross, diagonal cross), 16 the word
// 'Nenhuma', 17 the word 'Opaco', each in a thin frame. Other numbers give a
// null image.
QImage imagemDaLista(int número);

// Fill pattern 0..7 as a sample of the given size in a thin frame, black on
// white: 0 solid, 1 nothing inside (no fill), 2 to 7 the hatches of the
// list's pictures. What the pattern list's closed box shows of its choice,
// where the words 'Opaco' and 'Nenhuma' would not fit. Other patterns, or a
// size under 3 by 3, give a null image.
QImage amostraDoPadrão(int padrão, QSize tamanho);

}  // namespace graph
