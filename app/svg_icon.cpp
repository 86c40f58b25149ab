#include "app/svg_icon.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace app {
namespace {

// Draws a picture the way Qt's own SVG icon engine does (same image format,
// same scaling), so that the buttons look the same, but keeps the parsed
// picture and every pixmap it has drawn: Qt's engine parses the file once to
// check it and again for every size and mode it is asked for.
class SvgIconEngine final : public QIconEngine {
public:
    SvgIconEngine(const QString &normalFile, const QString &disabledFile)
        : normal_(std::make_shared<QSvgRenderer>(normalFile)),
          disabled_(disabledFile.isEmpty() ? nullptr : std::make_shared<QSvgRenderer>(disabledFile))
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const auto key = qMakePair(qMakePair(size.width(), size.height()), int(mode));
        const auto cached = pixmaps_.constFind(key);
        if (cached != pixmaps_.constEnd())
            return *cached;
        QPixmap drawn = draw(size, mode);
        pixmaps_.insert(key, drawn);
        return drawn;
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(size, mode, state);
        return drawn.isNull() ? QSize() : drawn.size();
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device() != nullptr)
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QIconEngine *clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("svg"); }
    bool isNull() override { return !normal_->isValid(); }

private:
    QPixmap draw(const QSize &size, QIcon::Mode mode) const
    {
        const bool ownPicture = mode == QIcon::Disabled && disabled_ != nullptr && disabled_->isValid();
        QSvgRenderer &renderer = ownPicture ? *disabled_ : *normal_;
        if (!renderer.isValid())
            return {};
        QSize actual = renderer.defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        if (actual.isEmpty())
            return {};
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QPixmap drawn = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && !ownPicture && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
            if (!generated.isNull())
                drawn = generated;
        }
        return drawn;
    }

    std::shared_ptr<QSvgRenderer> normal_;
    std::shared_ptr<QSvgRenderer> disabled_;
    QHash<QPair<QPair<int, int>, int>, QPixmap> pixmaps_;
};

}  // namespace

QIcon svgIcon(const QString &normalFile, const QString &disabledFile)
{
    return QIcon(new SvgIconEngine(normalFile, disabledFile));
}

}  // namespace app
