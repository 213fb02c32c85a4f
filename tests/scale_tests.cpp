// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The window at the display scale in QT_SCALE_FACTOR (run at 1, 1.5 and 2):
// the layout keeps its shape, texts fit their controls, and what we draw
// stays sharp, in whole device pixels of the window's own colours.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QToolButton>

#include "MainActions.h"
#include "TImage.h"
#include "window_fixture.h"

namespace {

qreal Scale() { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0; }

TEST_F(WindowTest, LayoutKeepsItsShapeAtThisScale) {
    const QImage img = Pixels();
    EXPECT_DOUBLE_EQ(img.devicePixelRatio(), Scale());
    EXPECT_EQ(img.size(), (QSizeF(908, 622) * Scale()).toSize());
    EXPECT_EQ(form->ClientArea()->size(), QSize(908, 622));
    EXPECT_EQ(form->Shape1->geometry(), QRect(296, 296, 9, 9));
    EXPECT_EQ(form->Image1->geometry(), QRect(368, 0, 537, 537));
}

TEST_F(WindowTest, TextsFitTheirControls) {
    for (QLabel* l : form->ClientArea()->findChildren<QLabel*>()) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
        EXPECT_LE(l->fontMetrics().height(), l->height() + 1);
    }
    // Buttons: the caption and a few pixels of margin (the check box's also its box).
    for (QAbstractButton* b : form->ClientArea()->findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        const int box = qobject_cast<QCheckBox*>(b) ? 20 : 0;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8 + box, b->width());
    }
    EXPECT_LE(form->GroupBox1->fontMetrics().horizontalAdvance(form->GroupBox1->title()),
              form->GroupBox1->width() - 16);
    // The distance readout does not run into the text before it.
    form->Timer1Timer();
    EXPECT_LE(form->Label3->geometry().right(), form->Label4->x());
}

// Every device pixel of the drawing areas is one of the window's colours:
// no blend at the edge of a circle, a line or a mark.
TEST_F(WindowTest, DrawingStaysSharp) {
    form->PlotGeocentricPoint(50, 0);
    form->PlotGeocentricPoint(-132, 176);
    form->Timer1Timer();
    const QImage img = Pixels();
    const QSet<QRgb> palette = {form->palette().color(QPalette::Window).rgb(), kBlack.rgb(), kRed.rgb(),
                                kLightBlue.rgb(), QColor(255, 255, 0).rgb()};
    // The heliocentric view inside the Mars orbit, the geocentric axes and marks.
    const QRect areas[] = {{60, 60, 290, 290}, {430, 90, 420, 390}};
    const qreal s = Scale();
    for (const QRect& area : areas) {
        const QRect device(QPoint(qCeil(area.left() * s), qCeil(area.top() * s)),
                           QPoint(qFloor(area.right() * s), qFloor(area.bottom() * s)));
        int foreign = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x) foreign += !palette.contains(img.pixel(x, y));
        EXPECT_EQ(foreign, 0) << "blended pixels in " << area.x() << "," << area.y();
    }
    // The mark for (50, 0) covers its pixels at every scale.
    EXPECT_EQ(img.pixelColor(qRound(690 * s), qRound(268 * s)), kRed);
    EXPECT_EQ(img.pixelColor(qRound(688.5 * s), qRound(267.5 * s)), kRed);
}

// "Copier" takes the screen's pixels of the view: 537 x 537 at scale 1.
TEST_F(WindowTest, CopyHasTheScreensPixelsOfTheView) {
    form->PlotGeocentricPoint(50, 0);
    form->BitBtn2Click();
    const QImage clip = QGuiApplication::clipboard()->image();
    EXPECT_EQ(clip.size(), (QSizeF(537, 537) * Scale()).toSize());
    // At whole scales the view's device pixels line up exactly with the window's.
    const qreal sc = Scale();
    if (sc == qFloor(sc)) {
        const int k = static_cast<int>(sc);
        const QImage shown = Pixels().copy(QRect(368 * k, 0, 537 * k, 537 * k));
        EXPECT_TRUE(clip.convertToFormat(QImage::Format_RGB32) == shown.convertToFormat(QImage::Format_RGB32));
    }
}

// The area repainted in many small rectangles at once (as the line of
// sight's strips and the markers make its repaints) draws in each what a
// whole repaint draws there, at this scale: the pictures of what stays are
// laid down at the same device pixels whether a repaint is one rectangle
// or many.
TEST_F(WindowTest, RepaintsInPartsDrawWhatAWholeRepaintDraws) {
    form->Actions().LineOfSight->setChecked(true);
    form->Actions().Trace->trigger();
    for (int tick = 0; tick < 150; ++tick) form->Timer1Timer();
    QWidget* area = form->ClientArea();
    const qreal s = Scale();
    const auto picture = [&] {
        QImage img((QSizeF(area->size()) * s).toSize(), QImage::Format_RGB32);
        img.setDevicePixelRatio(s);
        img.fill(Qt::magenta);  // in none of the area's colours
        return img;
    };
    QImage whole = picture();
    area->render(&whole);
    // Strips 3 pixels high, and columns 2 wide, from odd places: their
    // edges, and the corner of the whole they make, fall between device
    // pixels at 1.5.
    QRegion strips;
    for (int y = 3; y < area->height(); y += 7) strips += QRect(5, y, area->width() - 5, 3);
    for (int x = 7; x < area->width(); x += 11) strips += QRect(x, 3, 2, area->height() - 3);
    ASSERT_GT(strips.rectCount(), 100);
    QImage parts = picture();
    area->render(&parts, strips.boundingRect().topLeft(), strips);  // in place: render puts the region's corner there
    int drawn = 0, differ = 0;
    for (int y = 0; y < parts.height(); ++y)
        for (int x = 0; x < parts.width(); ++x) {
            if (parts.pixel(x, y) == QColor(Qt::magenta).rgb()) continue;
            ++drawn;
            differ += parts.pixel(x, y) != whole.pixel(x, y);
        }
    EXPECT_EQ(differ, 0);
    // Most of the area lies in the strips.
    EXPECT_GT(drawn, parts.width() * parts.height() / 2);
}

}  // namespace
