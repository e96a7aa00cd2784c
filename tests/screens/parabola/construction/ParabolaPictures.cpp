/*
 * Builds the pictures of the parabola's construction page: eight step texts, the definition text
 * inside a red frame, and a black label Q. Each helper in the anonymous namespace returns part of
 * the list, and allPictures joins them in a fixed order: steps, then the definition, then the
 * label. Every file name except Q.png is placed under "parabola/", and the step sizes are the ones
 * ParabolaPicturesTest checks the committed copies against.
 */
#include "ParabolaPictures.h"

namespace construction_pictures::parabola {

namespace {

// Prefixes the folder, so "Image5.png" becomes "parabola/Image5.png", the name the test reads
// under ":/construction/".
QString inFolder(const char* name) { return QStringLiteral("parabola/") + QString::fromUtf8(name); }

// Each call gives the file, its width and height in pixels, the faces, the indented lines and
// their baselines; the list keeps file order, Image5 to Image12.
std::vector<Picture> stepPictures() {
    // Times New Roman of characters 167 twips high, the names of points,
    // lines and segments bold.
    const StepFaces faces = timesFaces(167 / 20.0, 108 / 20.0, 2.5);
    // Each box stands level with the first line of its picture, and reaches a
    // little into it: the text starts 4 pixels in. The lines are 16 pixels
    // apart.
    auto in = [](const QStringList& lines) {
        QList<StepLine> indented;
        // Every line gets the same indent of 4, and the order of the lines is kept.
        for (const QString& line : lines) indented.append({line, 4});
        return indented;
    };
    // The count passed here must match the number of lines given to in(), as with lines(5) for the
    // five-line step about Q.
    auto lines = [](int n) { return baselines(15, 16, n); };
    return {
        stepPicture(inFolder("Image5.png"), 312, 24, faces,
                    in({QStringLiteral("Seja [r] uma recta e [F] um ponto não situado sobre ela.")}), lines(1)),
        stepPicture(inFolder("Image6.png"), 324, 48, faces,
                    in({QStringLiteral("A distância de [F] a [r] é a medida do segmento [FO], onde"),
                     QStringLiteral("[O] é o pé da perpendicular tirada de [F] para [r].")}), lines(2)),
        stepPicture(inFolder("Image7.png"), 336, 48, faces,
                    in({QStringLiteral("O ponto médio, [P], do segmento [FO] está a igual distância"),
                     QStringLiteral("do ponto [F] e da recta [r].")}), lines(2)),
        stepPicture(inFolder("Image8.png"), 324, 84, faces,
                    in({QStringLiteral("Um ponto do plano pode ou não estar à mesma distância"),
                     QStringLiteral("do ponto [F] e da reta [r]."),
                     QStringLiteral("O ponto [Q] não está. A sua distância a [r] é medida na"),
                     QStringLiteral("perpendicular e a distância a [F] obtém-se unindo"),
                     QStringLiteral("os dois pontos.")}), lines(5)),
        stepPicture(inFolder("Image9.png"), 300, 48, faces,
                    in({QStringLiteral("Todos os pontos de um paralela a [r] estão à mesma"),
                     QStringLiteral("distância de [r].")}), lines(2)),
        stepPicture(inFolder("Image10.png"), 336, 60, faces,
                    in({QStringLiteral("Tomando [F] como centro de uma circunferência de raio"),
                     QStringLiteral("igual à distância entre a reta e a paralela, os pontos"),
                     QStringLiteral("da sua intersecção com a reta são equidistantes de [r] e de [F].")}), lines(3)),
        stepPicture(inFolder("Image11.png"), 312, 48, faces,
                    in({QStringLiteral("Considerando uma outra paralela a [r] e procedendo do"),
                     QStringLiteral("mesmo modo, obtêm-se mais dois pontos.")}), lines(2)),
        stepPicture(inFolder("Image12.png"), 324, 24, faces,
                    in({QStringLiteral("Procuremos os pontos equidistantes do ponto e da reta.")}), lines(1)),
    };
}

// The frame corners are the twip bounds divided by 15: 16/15 rounds to 1, 3916/15 to 261 and
// 1516/15 to 101, the same rectangle definitionInItsFrame checks.
Picture definitionPicture() {
    // The red rectangle from 16 to 3916 twips across and 16 to 1516 down.
    return framedDefinition(inFolder("Image13.png"), 315, 123,
                            {QStringLiteral("Chama-se parábola o conjunto de pontos"),
                             QStringLiteral("do plano equidistantes de um dado ponto"),
                             QStringLiteral("F e de uma reta r que não contenha F."),
                             QStringLiteral("O ponto F diz-se foco e a reta r, directriz"),
                             QStringLiteral("da parábola.")},
                            QRect(QPoint(1, 1), QPoint(261, 101)));
}

}  // namespace

// The list is rebuilt on every call; the test calls this both to write the files and to check that
// each picture fits.
std::vector<Picture> allPictures() {
    std::vector<Picture> all = stepPictures();
    all.push_back(definitionPicture());
    // The label has no "parabola/" prefix, so it sits at the top of the folder, where labelQ reads
    // a 16 by 16 image.
    all.push_back(label(QStringLiteral("Q.png"), QStringLiteral("Q"), QString(), Black));
    return all;
}

}  // namespace construction_pictures::parabola
