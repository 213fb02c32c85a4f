// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A fresh main window per test, shown offscreen, with both timers' ticks
// cut off from their handlers so that time only passes when a test calls
// Timer1Timer() or Timer2Timer(). The timers still count as running.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <ostream>
#include <string>

#include "TPaintBox.h"
#include "TShape.h"
#include "Unit1.h"
#include "UnseenHold.h"
#include "orbit_model.h"

// What a widget was asked to repaint since region was last emptied, once
// installed as its event filter.
struct PaintSpy : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// Readable failures for the Qt values the suites compare.
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QWidget* w, std::ostream* os) {
    *os << (w ? w->objectName().toStdString() : std::string("(none)"));
}
inline void PrintTo(QWidget* w, std::ostream* os) { PrintTo(static_cast<const QWidget*>(w), os); }

inline const QColor kRed(255, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kLightBlue(128, 128, 255);

// Where marks can land: Mars is 49 to 251 px from the origin (640, 268);
// the legend, red too, stays left of x 386.
inline const QRect kMarkArea(386, 14, 508, 510);
// The geocentric view that Image1 covers and "Copier" takes.
inline const QRect kGeoView(368, 0, 537, 537);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->Timer1->blockSignals(true);
        form->Timer2->blockSignals(true);
        // No real time passes for the hold while a window is covered, or by
        // another test window over it: days run only when a test ticks.
        form->Unseen().setClock([] { return std::int64_t{0}; });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();  // what waited for the first frame
    }

    // The client area as the window shows it, in client pixels.
    QImage Pixels() const { return form->ClientArea()->grab().toImage(); }
    QColor PixelAt(int x, int y) const { return Pixels().pixelColor(x, y); }

    // Mouse presses go through the window, so that they reach whichever
    // control lies on top at that point, as a user's would.
    void PressAt(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint p = form->ClientArea()->mapTo(form.get(), client);
        QTest::mousePress(form->windowHandle(), button, {}, p);
        QTest::mouseRelease(form->windowHandle(), button, {}, p);
    }
    void ClickWidget(QWidget* w) { PressAt(w->mapTo(form->ClientArea(), w->rect().center())); }

    QPoint MarsCentre() const { return form->Shape2->pos() + QPoint(4, 4); }
    // Mars' marker minus Earth's, as placed on the window.
    orvendel::GeoOffset MarkerOffset() const {
        return {form->Shape2->x() - form->Shape1->x(), form->Shape2->y() - form->Shape1->y()};
    }

    std::unique_ptr<TForm1> form;
};

// Pixels of pure red (the marks' colour) inside rect.
inline int RedPixels(const QImage& img, const QRect& rect) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (img.pixelColor(x, y) == kRed) ++n;
    return n;
}
