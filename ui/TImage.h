// Holds a picture and paints it at its natural size at the top-left corner;
// draws nothing while it holds none, so what lies below shows through.
#pragma once

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    void setPicture(const QImage& picture);
    void clearPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
