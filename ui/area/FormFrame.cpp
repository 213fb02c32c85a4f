// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The main window's place in its desktop: its icon, where it opens, the
// area's colours against the desktop's theme, and the model's French words
// said in the user's language.
#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#ifndef ORVENDEL_NO_SVG
#include <QSvgRenderer>
#endif
#include <algorithm>
#include <array>
#include <memory>

#include "TPaintBox.h"
#include "Unit1.h"

namespace {

// The model writes its texts in French.
const char* const kModelWords[] = {QT_TRANSLATE_NOOP("TForm1", " millions de km"), QT_TRANSLATE_NOOP("TForm1", " jours "),
                                   QT_TRANSLATE_NOOP("TForm1", " jour ")};

}  // namespace

void TForm1::TranslateModelWords() {
    for (std::size_t i = 0; i < std::size(kModelWords); ++i)
        ModelWords_[i] = QCoreApplication::translate("TForm1", kModelWords[i]);
}

// In another language than French the window says the model's words, the
// model's digits kept as they are.
QString TForm1::Localized(const std::string& modelText) const {
    static const auto kFrench = [] {
        std::array<QString, std::size(kModelWords)> words;
        for (std::size_t i = 0; i < words.size(); ++i) words[i] = QString::fromUtf8(kModelWords[i]);
        return words;
    }();
    QString text = QString::fromStdString(modelText);
    for (std::size_t i = 0; i < std::size(kModelWords); ++i) {
        const QString& french = kFrench[i];
        if (ModelWords_[i] != french && text.endsWith(french)) {
            text.chop(french.size());
            return text + ModelWords_[i];
        }
    }
    return text;
}

// The scalable icon, rendered at the sizes a window's title bar and task
// switcher use; drawn here, so the program needs no image plugin for it.
// Larger sizes come from the icon theme: a window sends every size it has
// to the display at start-up.
QIcon TForm1::ProgramIcon() {
    QIcon icon;
#ifdef ORVENDEL_NO_SVG
    // Built without Qt SVG: the same sizes, rendered from it beforehand.
    for (int size : {16, 24, 32, 48, 64}) icon.addFile(QStringLiteral(":/icon/%1.png").arg(size));
#else
    QSvgRenderer svg(QStringLiteral(":/orvendel.svg"));
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        p.end();
        icon.addPixmap(pm);
    }
#endif
    return icon;
}

void TForm1::CentreOnDesktop() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = frameGeometry().size();
    move(desktop.x() + std::max(0, (desktop.width() - outer.width()) / 2),
         desktop.y() + std::max(0, (desktop.height() - outer.height()) / 2));
}

void TForm1::PlaceOnScreen(const QRect& available) {
    const QSize outer = frameGeometry().size();
    if (outer.width() <= available.width() && outer.height() <= available.height()) {
        CentreOnDesktop();
        return;
    }
    const QSize frame = outer - size();  // the window manager's frame, once there is one
    resize(std::min(width(), available.width() - frame.width()), std::min(height(), available.height() - frame.height()));
    move(available.topLeft());
    // Before it is shown the frame is not known yet: a window manager fits
    // a maximised window, title bar and all, in the room its panels leave,
    // so that the menus and the status bar stay on the screen.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The area keeps its light colours whatever the desktop's theme: its
// drawing is black on light grey, and would vanish on a dark one. The
// menus, the status bar and the other windows follow the theme.
void TForm1::KeepAreaLight() {
    const std::unique_ptr<QStyle> light(QStyleFactory::create(QStringLiteral("Fusion")));
    if (light) ClientArea_->setPalette(light->standardPalette());
}
