#include "graph/JanelaDeDesenho.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

#include "graph/Eixos.h"
#include "graph/Imagens.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"
#include "platform/Twips.h"

namespace graph {

namespace {

constexpr int kEsquerdaTwips = 60;
constexpr int kLadoTwips = 9500;

// Pictures of the image list shown by the thickness items 1..4 and by the
// pattern items 1..8.
constexpr int kImagensDasEspessuras[] = {6, 7, 8, 9};
constexpr int kImagensDosPadrões[] = {17, 16, 10, 11, 12, 13, 14, 15};

template <class T>
T* procurar(QObject* dentro, const QString& nome) {
    return dentro && !nome.isEmpty() ? dentro->findChild<T*>(nome) : nullptr;
}

void mostrar(QWidget* w, bool visível) {
    if (w) w->setVisible(visível);
}

void preencherLista(QComboBox* lista, std::span<const int> imagens) {
    if (!lista) return;
    lista->clear();
    for (int número : imagens) lista->addItem(QIcon(QPixmap::fromImage(imagemDaLista(número))), QString());
    // The box is narrower than its pictures; the open list shows them whole.
    lista->view()->setMinimumWidth(lista->iconSize().width() + 24);
}

// The pattern list's closed box has room for a small picture only, where
// the words 'Opaco' and 'Nenhuma' of the list's pictures show cut: it shows a
// sample of the chosen pattern that fits it whole. Each item's icon carries
// both pictures; the closed box asks for the sample's size and the open list,
// drawn by a plain item delegate at the view's own icon size, for the
// picture's.
void amostrasNaCaixaFechada(QComboBox* lista) {
    if (!lista) return;
    QStyleOptionComboBox opção;
    opção.initFrom(lista);
    const QRect campo = lista->style()->subControlRect(QStyle::CC_ComboBox, &opção, QStyle::SC_ComboBoxEditField, lista);
    // The box centres its picture in a place two pixels wider on each side.
    const QSize amostra(campo.width() - 4, campo.height() - 2);
    const QSize imagem = imagemDaLista(kImagensDosPadrões[0]).size();
    for (int item = 0; item < lista->count(); ++item) {
        QIcon ícone = lista->itemIcon(item);
        ícone.addPixmap(QPixmap::fromImage(amostraDoPadrão(item, amostra)));
        lista->setItemIcon(item, ícone);
    }
    if (!qobject_cast<QStyledItemDelegate*>(lista->itemDelegate()))
        lista->setItemDelegate(new QStyledItemDelegate(lista));
    lista->setIconSize(amostra);
    lista->view()->setIconSize(imagem);
    lista->view()->setMinimumWidth(imagem.width() + 24);
}

}  // namespace

JanelaDeDesenho::JanelaDeDesenho(ParâmetrosDaJanela parâmetros) : p_(std::move(parâmetros)) {}
JanelaDeDesenho::~JanelaDeDesenho() = default;

// ---------------------------------------------------------------------------
// The screen's window

void JanelaDeDesenho::ligar(QMainWindow* window) {
    window_ = window;
    kept_ = procurar<platform::Canvas>(window, QStringLiteral("Picture1"));
    live_ = procurar<platform::Canvas>(window, QStringLiteral("Picture2"));
    second_ = procurar<platform::Canvas>(window, p_.segundaJanela);
    setaX_ = procurar<QLabel>(kept_, p_.setaX);
    setaY_ = procurar<QLabel>(kept_, p_.setaY);
    setaXDaSegunda_ = procurar<QLabel>(second_, QStringLiteral("Image1"));
    setaYDaSegunda_ = procurar<QLabel>(second_, QStringLiteral("Image2"));
    if (p_.temDefinições) {
        amostraGráfico_ = procurar<QLabel>(window, p_.amostraDoGráfico);
        amostraJanela_ = procurar<QLabel>(window, p_.amostraDaJanela);
        amostraEixos_ = procurar<QLabel>(window, p_.amostraDosEixos);
        espessuras_ = procurar<QComboBox>(window, QStringLiteral("ImageCombo1"));
    }
    if (p_.temTextura) {
        amostraTextura_ = procurar<QLabel>(window, p_.amostraDaTextura);
        padrões_ = procurar<QComboBox>(window, QStringLiteral("ImageCombo2"));
    }
    exemplos_ = procurar<QComboBox>(window, QStringLiteral("Combo1"));
    equação_ = procurar<QLineEdit>(window, QStringLiteral("Equação"));
    frameDeOpções_ = procurar<QWidget>(window, p_.frameDeOpções);

    // Design values the layout file cannot hold: the canvases' backgrounds
    // and the arrowheads' pictures.
    if (kept_) kept_->setBackgroundColour(platform::paletteColour(15));
    if (live_ && p_.fundoDaTelaViva.isValid()) live_->setBackgroundColour(p_.fundoDaTelaViva);
    if (second_) second_->setBackgroundColour(platform::paletteColour(15));
    for (QLabel* seta : {setaX_.data(), setaXDaSegunda_.data()})
        if (seta) seta->setPixmap(QPixmap::fromImage(imagemDaSetaX()));
    for (QLabel* seta : {setaY_.data(), setaYDaSegunda_.data()})
        if (seta) seta->setPixmap(QPixmap::fromImage(imagemDaSetaY()));
}

void JanelaDeDesenho::desligar() {
    window_ = nullptr;
    kept_ = live_ = second_ = nullptr;
    setaX_ = setaY_ = setaXDaSegunda_ = setaYDaSegunda_ = nullptr;
    amostraGráfico_ = amostraJanela_ = amostraEixos_ = amostraTextura_ = nullptr;
    espessuras_ = padrões_ = exemplos_ = nullptr;
    equação_ = nullptr;
    frameDeOpções_ = nullptr;
}

// ---------------------------------------------------------------------------
// Start-up and activation

void JanelaDeDesenho::IniciarJanelaDeDesenho(std::span<const QString> exemplos) {
    // 1. Both canvases at their place, the kept one first.
    const QRect lugar = platform::pxRect(kEsquerdaTwips, p_.topoTwips, kLadoTwips, kLadoTwips);
    if (kept_) kept_->setGeometry(lugar);
    if (live_) live_->setGeometry(lugar);

    // 2. Which canvases show until the first activation.
    switch (p_.visibilidadeInicial) {
    case VisibilidadeInicial::AmbasEscondidas:
        mostrar(kept_, false);
        mostrar(live_, false);
        break;
    case VisibilidadeInicial::SóAPermanente:
        mostrar(kept_, true);
        mostrar(live_, false);
        break;
    case VisibilidadeInicial::ComoNoDesenho:
        break;
    }

    // 3. The lists, thickness item 1 and pattern item 2 chosen.
    if (p_.temDefinições) {
        preencherLista(espessuras_, kImagensDasEspessuras);
        if (espessuras_) espessuras_->setCurrentIndex(0);
    }
    if (p_.temTextura) {
        preencherLista(padrões_, kImagensDosPadrões);
        amostrasNaCaixaFechada(padrões_);
        if (padrões_) padrões_->setCurrentIndex(1);
    }

    // 4. Start colours, each shown in its swatch.
    if (p_.temDefinições) {
        corGráfico_ = platform::paletteColour(9);
        corJanela_ = platform::paletteColour(15);
        corEixos_ = platform::paletteColour(0);
        pintarAmostra(amostraGráfico_, corGráfico_);
        pintarAmostra(amostraJanela_, corJanela_);
        pintarAmostra(amostraEixos_, corEixos_);
    }
    if (p_.temTextura) {
        corTextura_ = platform::paletteColour(12);
        pintarAmostra(amostraTextura_, corTextura_);
    }

    // 5. Only the kept canvas keeps its image.
    if (kept_) kept_->setPersistent(true);
    if (live_) live_->setPersistent(false);

    // 6. The options frame.
    if (frameDeOpções_) {
        frameDeOpções_->move(platform::pxPoint(p_.lugarDoFrameDeOpções.x(), p_.lugarDoFrameDeOpções.y()));
        if (p_.esconderFrameDeOpções) frameDeOpções_->hide();
    }

    // 7. No curve of the tangents has been drawn.
    if (p_.apagarMarcas) p_.apagarMarcas();

    // 8. The examples, under the combo's prompt.
    if (exemplos_) {
        const QString convite = exemplos_->currentText();
        exemplos_->clear();
        const auto n = std::min<std::size_t>(exemplos.size(), static_cast<std::size_t>(std::max(0, p_.númeroDeExemplos)));
        for (std::size_t i = 0; i < n; ++i) exemplos_->addItem(exemplos[i]);
        exemplos_->setCurrentIndex(-1);
        if (exemplos_->isEditable())
            exemplos_->setEditText(convite);
        else
            exemplos_->setPlaceholderText(convite);
    }
}

void JanelaDeDesenho::Activar() {
    DesenharEixos();
    if (second_) DesenharEixosFunção();
}

// ---------------------------------------------------------------------------
// The axes

QColor JanelaDeDesenho::corDosEixosEmUso() const {
    return p_.temDefinições ? corEixos_ : p_.corDosEixosFixa;
}

void JanelaDeDesenho::DesenharEixos() {
    if (!kept_ || !live_) return;
    // 1. Pixels, to measure the drawing area.
    kept_->setPixelScale();
    live_->setPixelScale();
    // 2. The range.
    const AlcanceDosEixos alcance;
    xMin_ = alcance.xMin;
    xMax_ = alcance.xMax;
    yMin_ = alcance.yMin;
    yMax_ = alcance.yMax;
    // 3, 4. A fresh pen in the axes colour.
    const QColor cor = corDosEixosEmUso();
    for (platform::Canvas* c : {kept_.data(), live_.data()}) {
        c->setPenWidth(1);
        c->setPenColour(cor);
    }
    // 5, 6. Margins and the world size of a pixel, both from the kept canvas.
    margemX_ = alcance.margemX();
    margemY_ = alcance.margemY();
    const double px = alcance.larguraDoPixel(kept_->drawingWidth());
    const double py = alcance.alturaDoPixel(kept_->drawingHeight());
    const double mx = *margemX_, my = *margemY_;
    const double xMin = *xMin_, xMax = *xMax_, yMin = *yMin_, yMax = *yMax_;
    // 7. The world.
    for (platform::Canvas* c : {kept_.data(), live_.data()})
        c->setScale(alcance.esquerda(), alcance.topo(), alcance.direita(), alcance.fundo());
    // 8. The two axes, one margin beyond the range.
    for (platform::Canvas* c : {kept_.data(), live_.data()}) {
        c->line(xMin - mx, 0, xMax + mx, 0);
        c->line(0, yMin - my, 0, yMax + my);
    }
    // 9. Arrowheads on the kept canvas only: the x tip one pixel beyond the
    // end of its axis, the y tip on the end of its axis.
    if (setaX_) {
        kept_->placeChild(setaX_, xMax + mx - 3 * px, 4 * py);
        setaX_->show();
    }
    if (setaY_) {
        kept_->placeChild(setaY_, -4 * px, yMax + my);
        setaY_->show();
    }
    // 10. The letters, in the size the canvas's font has now.
    for (platform::Canvas* c : {kept_.data(), live_.data()}) {
        c->setFontName(QStringLiteral("MS Sans Serif"));
        c->setFontBold(true);
        c->setCurrentPosition(xMax + mx + 2 * px, -5 * py);
        c->print(QStringLiteral("x"));
        c->setCurrentPosition(-12 * px, yMax + my + 9 * py);
        c->print(QStringLiteral("y"));
    }
    // 11. Ticks four pixels long at every integer but the origin.
    for (int k = static_cast<int>(xMin); k <= static_cast<int>(xMax); ++k) {
        if (k == 0) continue;
        for (platform::Canvas* c : {kept_.data(), live_.data()}) c->line(k, 2 * py, k, -2 * py);
    }
    for (int k = static_cast<int>(yMin); k <= static_cast<int>(yMax); ++k) {
        if (k == 0) continue;
        for (platform::Canvas* c : {kept_.data(), live_.data()}) c->line(-2 * px, k, 2 * px, k);
    }
    // 12. The numbers' font, which every later drawing inherits.
    for (platform::Canvas* c : {kept_.data(), live_.data()}) {
        c->setFontName(QStringLiteral("MS Serif"));
        c->setFontSize(6);
        c->setFontBold(true);
    }
    // 13. x numbers under the axis.
    for (int k = static_cast<int>(xMin); k <= static_cast<int>(xMax); ++k) {
        const QString texto = QString::fromStdString(textoDoNúmeroDoEixo(k));
        for (platform::Canvas* c : {kept_.data(), live_.data()}) c->setCurrentPosition(k - 8 * px, -8 * py);
        if (k == 0) continue;
        kept_->print(texto);
        live_->print(texto);
    }
    // 14. y numbers left of the axis: 18 pixels on the kept canvas, 25 on
    // the live one.
    for (int k = static_cast<int>(yMin); k <= static_cast<int>(yMax); ++k) {
        const QString texto = QString::fromStdString(textoDoNúmeroDoEixo(k));
        kept_->setCurrentPosition(-18 * px, k + 5 * py);
        live_->setCurrentPosition(-25 * px, k + 5 * py);
        if (k == 0) continue;
        kept_->print(texto);
        live_->print(texto);
    }
    // 15. The kept canvas shows (the pointer is left alone).
    if (p_.eixosMostramAPermanente) {
        kept_->show();
        live_->hide();
    }
}

void JanelaDeDesenho::DesenharEixosFunção() {
    if (!second_) return;
    platform::Canvas* c = second_;
    const AlcanceDosEixos alcance;
    c->setPixelScale();
    c->setPenWidth(1);
    c->setPenColour(platform::paletteColour(0));
    const double mx = alcance.margemX(), my = alcance.margemY();
    const double px = alcance.larguraDoPixel(c->drawingWidth());
    const double py = alcance.alturaDoPixel(c->drawingHeight());
    c->setScale(alcance.esquerda(), alcance.topo(), alcance.direita(), alcance.fundo());
    if (setaXDaSegunda_) {
        c->placeChild(setaXDaSegunda_, alcance.xMax + mx - 3 * px, 4 * py);
        setaXDaSegunda_->show();
    }
    if (setaYDaSegunda_) {
        c->placeChild(setaYDaSegunda_, -4 * px, alcance.yMax + my);
        setaYDaSegunda_->show();
    }
    c->line(alcance.xMin - mx, 0, alcance.xMax + mx, 0);
    c->line(0, alcance.yMin - my, 0, alcance.yMax + my);
    c->setFontName(QStringLiteral("MS Sans Serif"));
    c->setFontBold(true);
    c->setCurrentPosition(alcance.xMax + mx + 2 * px, -5 * py);
    c->print(QStringLiteral("x"));
    c->setCurrentPosition(-12 * px, alcance.yMax + my + 9 * py);
    c->print(QStringLiteral("y"));
    for (int k = -12; k <= 12; ++k)
        if (k != 0) c->line(k, 2 * py, k, -2 * py);
    for (int k = -12; k <= 12; ++k)
        if (k != 0) c->line(-2 * px, k, 2 * px, k);
    c->setFontName(QStringLiteral("MS Serif"));
    c->setFontSize(6);
    c->setFontBold(true);
    for (int k = -12; k <= 12; ++k) {
        c->setCurrentPosition(k - 8 * px, -8 * py);
        if (k != 0) c->print(QString::fromStdString(textoDoNúmeroDoEixo(k)));
    }
    for (int k = -12; k <= 12; ++k) {
        c->setCurrentPosition(-18 * px, k + 5 * py);
        if (k != 0) c->print(QString::fromStdString(textoDoNúmeroDoEixo(k)));
    }
}

// ---------------------------------------------------------------------------
// The two canvases around a long drawing

void JanelaDeDesenho::MostrarTelaViva() {
    if (window_ && p_.ampulhetaNosDesenhos) window_->setCursor(Qt::WaitCursor);
    mostrar(kept_, false);
    mostrar(live_, true);
}

void JanelaDeDesenho::MostrarTelaPermanente() {
    mostrar(kept_, true);
    mostrar(live_, false);
    PonteiroNormal();
}

void JanelaDeDesenho::PonteiroNormal() {
    if (window_) window_->unsetCursor();
}

// ---------------------------------------------------------------------------
// Erasing

void JanelaDeDesenho::ApagarJanela() {
    if (kept_) kept_->clear();
    if (live_) live_->clear();
    if (second_) second_->clear();
    DesenharEixos();
    if (second_) DesenharEixosFunção();
}

void JanelaDeDesenho::ApagarTangentes() {
    if (kept_) kept_->clear();
    if (live_) live_->clear();
    DesenharEixos();
    if (p_.apagarMarcas) p_.apagarMarcas();
}

// ---------------------------------------------------------------------------
// The options

std::optional<QColor> JanelaDeDesenho::escolherCor(const QColor& actual) {
    return platform::dialogs().chooseColour(window_, actual);
}

void JanelaDeDesenho::pintarAmostra(QLabel* amostra, const QColor& cor) {
    if (!amostra) return;
    QPalette palette = amostra->palette();
    palette.setColor(QPalette::Window, cor);
    amostra->setPalette(palette);
    amostra->setAutoFillBackground(true);
}

// A cancelled dialog changes nothing at all: the setting, its swatch and the
// drawing stay as they were.
void JanelaDeDesenho::CorDoGráfico() {
    const std::optional<QColor> cor = escolherCor(corGráfico_);
    if (!cor) return;
    corGráfico_ = *cor;
    pintarAmostra(amostraGráfico_, corGráfico_);
}

void JanelaDeDesenho::CorDosEixos() {
    const std::optional<QColor> cor = escolherCor(corEixos_);
    if (!cor) return;
    corEixos_ = *cor;
    pintarAmostra(amostraEixos_, corEixos_);
    DesenharEixos();
}

void JanelaDeDesenho::CorFundo() {
    const std::optional<QColor> cor = escolherCor(corJanela_);
    if (!cor) return;
    corJanela_ = *cor;
    pintarAmostra(amostraJanela_, corJanela_);
    // A new background wipes each canvas; the axes come back over it.
    if (kept_) kept_->setBackgroundColour(corJanela_);
    if (live_) live_->setBackgroundColour(corJanela_);
    DesenharEixos();
}

void JanelaDeDesenho::CorDaTextura() {
    const std::optional<QColor> cor = escolherCor(corTextura_);
    if (!cor) return;
    corTextura_ = *cor;
    pintarAmostra(amostraTextura_, corTextura_);
}

void JanelaDeDesenho::EspessuraGráfico() {
    if (espessuras_) espessuras_->showPopup();
}

void JanelaDeDesenho::PadrãoDaTextura() {
    if (padrões_) padrões_->showPopup();
}

void JanelaDeDesenho::CopiarGráfico() {
    // A clipboard that cannot be had leaves everything as it was.
    if (kept_) platform::copyToClipboard(kept_->persistentImage());
}

void JanelaDeDesenho::GuardarGráfico() {
    if (!kept_) return;
    platform::SaveRequest pedido;
    // The program's own folder is read-only once installed; the student's
    // home folder is where a picture can be kept.
    pedido.folder = QDir::homePath();
    pedido.filterText = QStringLiteral("Mapa de bits (*.bmp)");
    pedido.defaultSuffix = QStringLiteral("bmp");
    pedido.confirmOverwrite = true;
    for (;;) {
        const std::optional<QString> escolhido = platform::dialogs().saveFileName(window_, pedido);
        if (!escolhido || escolhido->isEmpty()) return;
        QString nome = *escolhido;
        const QString extensão = QFileInfo(nome).suffix();
        if (extensão.isEmpty()) {
            // A name typed without extension gets the default one ("foto." too).
            nome += nome.endsWith(QLatin1Char('.')) ? QStringLiteral("bmp") : QStringLiteral(".bmp");
        } else if (extensão.compare(QStringLiteral("bmp"), Qt::CaseInsensitive) != 0) {
            platform::messageBox(window_, QStringLiteral("Essa extensão não é permitida."),
                                 platform::MessageIcon::None);
            continue;
        }
        if (!platform::saveBitmap(kept_->persistentImage(), nome))
            platform::messageBox(window_, QStringLiteral("Não foi possível guardar o ficheiro."),
                                 platform::MessageIcon::Information);
        return;
    }
}

void JanelaDeDesenho::EscolherExemplo(std::span<const QString> exemplos) {
    if (!exemplos_ || !equação_) return;
    const int índice = exemplos_->currentIndex();
    if (índice < 0 || static_cast<std::size_t>(índice) >= exemplos.size()) return;
    equação_->setText(exemplos[static_cast<std::size_t>(índice)]);
}

// ---------------------------------------------------------------------------
// What the drawings read

QColor JanelaDeDesenho::CorGráfico() const { return corGráfico_; }

QColor JanelaDeDesenho::CorGráficoDaAmostra() const {
    return amostraGráfico_ ? amostraGráfico_->palette().color(QPalette::Window) : corGráfico_;
}

QColor JanelaDeDesenho::CorEixos() const { return corDosEixosEmUso(); }
QColor JanelaDeDesenho::CorJanela() const { return corJanela_; }
QColor JanelaDeDesenho::CorTextura() const { return corTextura_; }

std::optional<int> JanelaDeDesenho::Espessura() const {
    if (!espessuras_ || espessuras_->currentIndex() < 0) return std::nullopt;
    return espessuras_->currentIndex() + 1;
}

std::optional<platform::FillStyle> JanelaDeDesenho::PadrãoTextura() const {
    if (!padrões_ || padrões_->currentIndex() < 0) return std::nullopt;
    return static_cast<platform::FillStyle>(padrões_->currentIndex());
}

// ---------------------------------------------------------------------------

TelaViva::TelaViva(JanelaDeDesenho& janela) : janela_(janela) { janela_.MostrarTelaViva(); }

TelaViva::~TelaViva() {
    if (deixarViva_)
        janela_.PonteiroNormal();
    else
        janela_.MostrarTelaPermanente();
}

}  // namespace graph
