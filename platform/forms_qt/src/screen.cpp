#include "forms_qt/screen.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include "forms/dialogs.h"
#include "forms/form.h"
#include "mirror.h"

namespace forms_qt {

namespace {

QApplication& App() {
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return *a;
    // The application object lives as long as the program (it is never torn
    // down before exit, which ends the program without unwinding).
    static int argc = 1;
    static char name[] = "dorvan";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvan"));
    return *app;
}

// The window a dialog belongs to: the active one on screen.
QWidget* Owner() { return QApplication::activeWindow(); }

QString TitleOf(const std::string& title) {
    return title.empty() ? QApplication::applicationName() : Q(title);
}

// "Texto|*.txt;*.csv|Todos|*.*" as Qt writes it: "Texto (*.txt *.csv);;Todos (*.*)".
QString FilterOf(const std::string& filter) {
    QStringList parts = Q(filter).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + parts[i + 1].split(u';').join(u' ') + u')';
    return out.join(QStringLiteral(";;"));
}

}  // namespace

bool HasDisplay() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* s = std::getenv(v);
        if (s && *s) return true;
    }
    return false;
}

struct ScreenUser::Impl {
    forms::ScriptedUser actor;
    Mirrors mirrors{actor};
    QTimer tick;
    QElapsedTimer clock;
    int dialogs = 0;  // Qt dialogs open: the windows' clock waits for them

    void Raise() {
        if (auto e = mirrors.TakeError()) std::rethrow_exception(e);
    }
    // The person's real time runs the windows' clock (their timers).
    void Tick() {
        const qint64 ms = clock.restart();
        if (dialogs > 0 || forms::NextTimerDue() < 0) return;
        mirrors.Perform([&] { actor.wait(ms); });
    }
    template <class F>
    auto InDialog(F f) {
        mirrors.Sync();
        ++dialogs;
        struct Done {
            int& n;
            ~Done() { --n; }
        } done{dialogs};
        return f();
    }
};

ScreenUser::ScreenUser() {
    App();
    d_ = std::make_unique<Impl>();
    d_->clock.start();
    d_->tick.setInterval(50);
    QObject::connect(&d_->tick, &QTimer::timeout, [this] { d_->Tick(); });
    d_->tick.start();
}

ScreenUser::~ScreenUser() = default;

void ScreenUser::Sync() { d_->mirrors.Sync(); }
QWidget* ScreenUser::WindowOf(const forms::Form& f) { return d_->mirrors.WindowOf(&f); }
QWidget* ScreenUser::WidgetOf(const forms::Control& c) { return d_->mirrors.WidgetOf(&c); }
void ScreenUser::DrawHidden(const forms::Form& f) { d_->mirrors.DrawHidden(&f); }

void ScreenUser::RunModal(forms::Form& f) {
    Sync();
    while (f.IsLoaded() && f.Visible()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        d_->Raise();
    }
    Sync();
}

void ScreenUser::Run() {
    auto shown = [] {
        for (forms::Form* f : forms::Forms())
            if (f->Visible()) return true;
        return false;
    };
    Sync();
    while (shown()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        d_->Raise();
    }
}

int16_t ScreenUser::Answer(forms::Message& m) {
    return d_->InDialog([&]() -> int16_t {
        QMessageBox box(Owner());
        box.setWindowTitle(TitleOf(m.Title));
        box.setText(Q(m.Prompt));
        switch (m.Icon()) {
            case forms::vbCritical: box.setIcon(QMessageBox::Critical); break;
            case forms::vbQuestion: box.setIcon(QMessageBox::Question); break;
            case forms::vbExclamation: box.setIcon(QMessageBox::Warning); break;
            case forms::vbInformation: box.setIcon(QMessageBox::Information); break;
            default: break;
        }
        struct Caption {
            int16_t answer;
            const char* text;
            QMessageBox::ButtonRole role;
        };
        static const Caption captions[] = {
            {forms::vbOK, "Aceptar", QMessageBox::AcceptRole},     {forms::vbCancel, "Cancelar", QMessageBox::RejectRole},
            {forms::vbAbort, "Anular", QMessageBox::RejectRole},   {forms::vbRetry, "Reintentar", QMessageBox::AcceptRole},
            {forms::vbIgnore, "Omitir", QMessageBox::AcceptRole},  {forms::vbYes, "Sí", QMessageBox::YesRole},
            {forms::vbNo, "No", QMessageBox::NoRole}};
        const std::vector<int16_t> answers = m.Answers();
        std::vector<QPushButton*> buttons;
        for (int16_t a : answers) {
            for (const Caption& c : captions) {
                if (c.answer != a) continue;
                QPushButton* b = box.addButton(QString::fromUtf8(c.text), c.role);
                b->setObjectName(QString::number(a));
                buttons.push_back(b);
                if (a == forms::vbCancel || answers.size() == 1) box.setEscapeButton(b);
            }
        }
        const size_t def = static_cast<size_t>(m.DefaultButtonNumber());
        box.setDefaultButton(buttons[std::min(def, buttons.size()) - 1]);
        box.exec();
        for (size_t i = 0; i < buttons.size(); ++i)
            if (box.clickedButton() == buttons[i]) return answers[i];
        // Closed without a button: the escape button's answer, as the system's own box does.
        return answers.size() == 1 ? answers.front() : forms::vbCancel;
    });
}

std::optional<std::string> ScreenUser::Input(forms::InputRequest& r) {
    return d_->InDialog([&]() -> std::optional<std::string> {
        QInputDialog dlg(Owner());
        dlg.setWindowTitle(TitleOf(r.Title));
        dlg.setLabelText(Q(r.Prompt));
        dlg.setTextValue(Q(r.Default));
        dlg.setOkButtonText(QStringLiteral("Aceptar"));
        dlg.setCancelButtonText(QStringLiteral("Cancelar"));
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return S(dlg.textValue());
    });
}

std::optional<std::string> ScreenUser::Dialog(forms::DialogRequest& r) {
    return d_->InDialog([&]() -> std::optional<std::string> {
        forms::CommonDialog& cd = *r.Dialog;
        const QString title = Q(cd.DialogTitle);
        const QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
        QString chosen;
        switch (r.Kind) {
            case forms::CommonDialog::Kind::Open:
                chosen = QFileDialog::getOpenFileName(Owner(), title.isEmpty() ? QStringLiteral("Abrir") : title,
                                                      Q(cd.InitDir.empty() ? cd.FileName : cd.InitDir),
                                                      FilterOf(cd.Filter), nullptr, options);
                break;
            case forms::CommonDialog::Kind::Save:
                chosen = QFileDialog::getSaveFileName(Owner(), title.isEmpty() ? QStringLiteral("Guardar como") : title,
                                                      Q(cd.InitDir.empty() ? cd.FileName : cd.InitDir),
                                                      FilterOf(cd.Filter), nullptr, options);
                break;
            case forms::CommonDialog::Kind::Folder:
                chosen = QFileDialog::getExistingDirectory(
                    Owner(), title.isEmpty() ? QStringLiteral("Buscar carpeta") : title, Q(cd.InitDir),
                    options | QFileDialog::ShowDirsOnly);
                break;
            case forms::CommonDialog::Kind::Color: {
                const int32_t c = cd.Color;
                QColor color = QColorDialog::getColor(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), Owner(),
                                                      QStringLiteral("Color"));
                if (!color.isValid()) return std::nullopt;
                // The system keeps a colour as red + green·256 + blue·65536.
                return std::to_string(color.red() + color.green() * 256 + color.blue() * 65536);
            }
            case forms::CommonDialog::Kind::Font: {
                bool ok = false;
                QFont font = QFontDialog::getFont(&ok, QFont(Q(cd.FontName)), Owner(), QStringLiteral("Fuente"));
                if (!ok) return std::nullopt;
                return S(font.family());
            }
            case forms::CommonDialog::Kind::Printer: {
                bool ok = false;
                chosen = QInputDialog::getText(Owner(), title.isEmpty() ? QStringLiteral("Imprimir") : title,
                                               QStringLiteral("Impresora:"), QLineEdit::Normal, QString(), &ok);
                if (!ok) return std::nullopt;
                return S(chosen);
            }
        }
        if (chosen.isEmpty()) return std::nullopt;
        return S(chosen);
    });
}

bool Capture(forms::Form& f, const std::string& pngFile, std::string& error) {
    if (!f.IsLoaded()) {
        error = "La ventana " + f.Name() + " no está cargada";
        return false;
    }
    ScreenUser view;
    view.DrawHidden(f);
    view.Sync();
    QWidget* w = view.WindowOf(f);
    if (!w) {
        error = "La ventana " + f.Name() + " no se pudo dibujar";
        return false;
    }
    // The picture shows the whole window, however large: no scroll bars.
    if (auto* area = w->findChild<QScrollArea*>()) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const QSize full = area->widget()->sizeHint().expandedTo(area->widget()->minimumSize());
        const QSize seen = area->viewport()->size();
        w->resize(w->width() + std::max(0, full.width() - seen.width()),
                  w->height() + std::max(0, full.height() - seen.height()));
    }
    QApplication::processEvents();
    // Off-screen there is no window frame: the caption is drawn above the client area.
    const QPixmap client = w->grab();
    const int bar = QFontMetrics(QApplication::font()).height() + 10;
    QImage image(client.width(), client.height() + bar, QImage::Format_RGB32);
    image.fill(QApplication::palette().window().color());
    {
        QPainter p(&image);
        p.fillRect(0, 0, image.width(), bar, QApplication::palette().highlight());
        QFont bold = QApplication::font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(QApplication::palette().highlightedText().color());
        p.drawText(QRect(8, 0, image.width() - 16, bar), Qt::AlignLeft | Qt::AlignVCenter, w->windowTitle());
        p.drawPixmap(0, bar, client);
    }
    if (!image.save(Q(pngFile), "PNG")) {
        error = "No se pudo escribir " + pngFile;
        return false;
    }
    return true;
}

}  // namespace forms_qt
