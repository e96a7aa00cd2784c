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

}  // namespace graph
