/*
 * Describes every picture of the hyperbola construction page: seven step texts, one definition
 * inside a red frame, and three coloured dots. The step and definition file names are put under a
 * "hyperbola/" folder, and the dots are not. allPictures joins the three groups, and the test both
 * writes that list on request and checks each entry's fit. The sizes, colours and frame given here
 * must match the rows of HyperbolaPicturesTest, which reads the committed copies back from
 * ":/construction/".
 */
#include "HyperbolaPictures.h"

#include <utility>

namespace construction_pictures::hyperbola {

namespace {

// Turns "Image7.png" into "hyperbola/Image7.png", the path the test looks up under
// ":/construction/".
QString inFolder(const char* name) { return QStringLiteral("hyperbola/") + QString::fromUtf8(name); }

}  // namespace

// Each picture's size is its twips divided by 15. The count passed to lines() equals the number of
// text lines in it, for example lines(8) for Image13's eight strings. Faces use 20 twips per
// point, so 167 twips is 8.35 points and 108 twips is 5.4.
std::vector<Picture> stepPictures() {
    // Times New Roman of characters 167 twips high, the names of points and
    // segments and the signs of the condition bold, the digit after F or A a
    // bold subscript of 108 twips.
    const StepFaces faces = timesFaces(167 / 20.0, 108 / 20.0, 2.5);
    // Each box stands level with the first line of its picture; the lines
    // are 16 pixels apart.
    auto lines = [](int n) { return baselines(14, 16, n); };
    // Image10 names QList<StepLine> explicitly so that its third line can carry the extra value
    // 24, which a brace list of plain strings could not hold.
    return {
        stepPicture(inFolder("Image7.png"), 324, 24, faces,
                    {QStringLiteral("Dados dois pontos distintos, designemo-los por [F1] e [F2].")}, lines(1)),
        stepPicture(inFolder("Image8.png"), 276, 24, faces,
                    {QStringLiteral("A sua distância é a medida do segmento [F1][F2].")}, lines(1)),
        stepPicture(inFolder("Image9.png"), 312, 48, faces,
                    {QStringLiteral("Tomemos um outro segmento [A1][A2] menor que [F1][F2]"),
                     QStringLiteral("e no mesmo alinhamento.")},
                    lines(2)),
        stepPicture(inFolder("Image10.png"), 324, 60, faces,
                    QList<StepLine>{{QStringLiteral("Qualquer ponto [P] situado na reta [F1][F2], fora do segmento")},
                                    {QStringLiteral("[A1][A2], verifica a condição [A1P] [–] [A2P] [=] [A1][A2].")},
                                    {QStringLiteral("(Veja os segmento coloridos)"), 24}},
                    lines(3)),
        stepPicture(inFolder("Image11.png"), 276, 48, faces,
                    {QStringLiteral("Com centro em [F2] e raio [A2P] tracemos um arco"),
                     QStringLiteral("de circunferência.")},
                    lines(2)),
        stepPicture(inFolder("Image12.png"), 288, 48, faces,
                    {QStringLiteral("Com centro em [F1] e raio [A1P] tracemos outro arco"),
                     QStringLiteral("de circunferência.")},
                    lines(2)),
        stepPicture(inFolder("Image13.png"), 312, 132, faces,
                    {QStringLiteral("Os dois pontos de intersecção dos arcos verificam,"),
                     QStringLiteral("portanto, a condição de a diferença das distâncias"),
                     QStringLiteral("a dois pontos fixos ser constante."),
                     QStringLiteral("O módulo na definiçáo intervém para que a diferença"),
                     QStringLiteral("seja sempre positiva independentemente da ordem"),
                     QStringLiteral("dos valores."),
                     QStringLiteral("Os outros pontos da hipérbole podem ser obtidos de"),
                     QStringLiteral("forma análoga.")},
                    lines(8)),
    };
}

// The twips divide by 15: 16 gives 1, 4066 gives 271.07 and so 271, and 1666 gives 111.07 and so
// 111. The test checks the same 327×135 size and frame.
Picture definitionPicture() {
    // The red rectangle from 16 to 4066 twips across and 16 to 1666 down.
    return framedDefinition(inFolder("Image14.png"), 327, 135,
                            {QStringLiteral("Chama-se hipérbole o conjunto dos pontos"),
                             QStringLiteral("P dum plano, tais que o módulo da"),
                             QStringLiteral("diferença das distâncias de P a dois pontos"),
                             QStringLiteral("fixos do plano (chamados focos) é sempre"),
                             QStringLiteral("igual a um dado comprimento, menor que a"),
                             QStringLiteral("distância entre os focos.")},
                            QRect(QPoint(1, 1), QPoint(271, 111)));
}

// The dots have no folder prefix. Their colours must match the test's 16×16 rows.
std::vector<Picture> markerPictures() {
    return {
        dot(QStringLiteral("ponto-preto.png"), Black),
        dot(QStringLiteral("ponto-magenta.png"), QColor(255, 0, 255)),
        dot(QStringLiteral("ponto-verde.png"), QColor(0, 255, 0)),
    };
}

std::vector<Picture> allPictures() {
    std::vector<Picture> all = stepPictures();
    all.push_back(definitionPicture());
    // The dots are moved out of the temporary vector, which lives until the loop ends.
    for (Picture& marker : markerPictures()) all.push_back(std::move(marker));
    return all;
}

}  // namespace construction_pictures::hyperbola
