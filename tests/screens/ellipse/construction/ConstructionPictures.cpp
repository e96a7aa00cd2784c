/*
 * Builds every picture of the ellipse construction page as a list of Picture values: six step
 * texts, one definition block and seven markers. stepPicture, the Definition overload of
 * definitionPicture, dot and label come from the drawing support. The functions here only choose
 * file names, box sizes, faces, lines and line positions. allPictures joins the three groups in a
 * fixed order: the steps, then the definition, then the markers. That list is what the picture
 * test writes on request and checks.
 */
#include "ConstructionPictures.h"

#include <utility>

namespace construction_pictures {

std::vector<Picture> stepPictures() {
    // Times New Roman 9 points; the capitals that name points bold, their
    // index digits bold subscripts at 6 points.
    const StepFaces faces = timesFaces(9, 6, 3);
    // One line: the text stands level with its box. Three lines: 18 pixels
    // apart. The last text has two lines in the height of one; they stand 12
    // pixels apart, as close as the face allows.
    const QList<double> one{16}, three{16, 34, 52}, two{11, 23};
    // Each width and height is the size the layout gives the step's box. The one-line texts are 24
    // high. The three-line texts are 60 high, which leaves room below the third line at 52.
    return {
        stepPicture(QStringLiteral("Image7.png"), 288, 24, faces,
                    {QStringLiteral("Dados dois pontos distintos, designemo-los por [F1] e [F2].")}, one),
        stepPicture(QStringLiteral("Image5.png"), 264, 24, faces,
                    {QStringLiteral("A sua distância é a medida do segmento [F1][F2].")}, one),
        stepPicture(QStringLiteral("Image6.png"), 276, 24, faces,
                    {QStringLiteral("Tomemos um outro segmento [A1][A2] maior que [F1][F2].")}, one),
        stepPicture(QStringLiteral("Image8.png"), 288, 60, faces,
                    {QStringLiteral("Façamos coincidir as extremidades dos dois segmentos."),
                     QStringLiteral("Se não encurvar, o segmento [A1][A2] terá de “partir-se”"),
                     QStringLiteral("Num ponto que designaremos por [P].")},
                    three),
        stepPicture(QStringLiteral("Image9.png"), 276, 60, faces,
                    {QStringLiteral("Esse ponto [P] pode estar em várias posições."),
                     QStringLiteral("Note-se que a soma das distâncias do ponto [P] aos"),
                     QStringLiteral("pontos [F1] e [F2] é igual à medida do segmento [A1][A2].")},
                    three),
        stepPicture(QStringLiteral("Image10.png"), 252, 24, faces,
                    {QStringLiteral("Determinemos o conjunto de todos os pontos [P]."), QStringLiteral("existentes.")},
                    two),
    };
}

// Fills a Definition and hands it to the overload that takes one, which does the drawing; this
// function draws nothing itself.
Picture definitionPicture() {
    Definition d;
    d.fileName = QStringLiteral("Image11.png");
    d.width = 314;
    d.height = 146;
    d.face = smoothFace(QStringLiteral("Calibri"), 11, true);
    d.lines = QStringList{
        QStringLiteral("Elipse é o conjunto dos pontos do plano tais"),
        QStringLiteral("que a soma das distâncias de cada um deles a"),
        QStringLiteral("dois pontos fixos (chamados focos) é sempre"),
        QStringLiteral("igual a um comprimento dado, maior que a"),
        QStringLiteral("distância entre os focos."),
    };
    // Five lines at 24 apart span 96 pixels from the first line to the last, inside the 146-pixel
    // height.
    d.pitch = 24;
    return construction_pictures::definitionPicture(d);
}

std::vector<Picture> markerPictures() {
    // Dots carry only a colour. Labels carry a capital, an index and a colour: blue for A, red for
    // F, black for P. P's empty index leaves it a bare capital, which the test expects.
    return {
        dot(QStringLiteral("ponto-azul.png"), Blue),
        dot(QStringLiteral("ponto-vermelho.png"), Red),
        label(QStringLiteral("A1.png"), QStringLiteral("A"), QStringLiteral("1"), Blue),
        label(QStringLiteral("A2.png"), QStringLiteral("A"), QStringLiteral("2"), Blue),
        label(QStringLiteral("F1.png"), QStringLiteral("F"), QStringLiteral("1"), Red),
        label(QStringLiteral("F2.png"), QStringLiteral("F"), QStringLiteral("2"), Red),
        label(QStringLiteral("P.png"), QStringLiteral("P"), QString(), Black),
    };
}

std::vector<Picture> allPictures() {
    std::vector<Picture> all = stepPictures();
    all.push_back(definitionPicture());
    // The temporary returned by markerPictures lives until the loop ends, so its elements can be
    // moved out one by one.
    for (Picture& marker : markerPictures()) all.push_back(std::move(marker));
    return all;
}

}  // namespace construction_pictures
