// The program's SVG icons look exactly like Qt's own SVG icons of the same
// files, in every mode and size the windows ask for, and draw each size once.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <gtest/gtest.h>

#include "app/svg_icon.h"

void initBelvranoResources();

namespace {

struct Picture {
    const char *normal;
    const char *disabled;  // nullptr: the style greys the normal picture
};

QImage drawn(const QIcon &icon, int size, QIcon::Mode mode)
{
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(SvgIcon, DrawsTheSamePixelsAsQtsOwnSvgIcon)
{
    initBelvranoResources();
    const Picture pictures[] = {
        {":/icons/load.svg", ":/icons/load-disabled.svg"},
        {":/icons/print.svg", nullptr},
        {":/icons/check.svg", ":/icons/check-disabled.svg"},
        {":/icons/belvrano.svg", nullptr},
    };
    for (const Picture &picture : pictures) {
        QIcon qts;
        qts.addFile(QString::fromUtf8(picture.normal), QSize(), QIcon::Normal);
        if (picture.disabled != nullptr)
            qts.addFile(QString::fromUtf8(picture.disabled), QSize(), QIcon::Disabled);
        const QIcon ours = app::svgIcon(QString::fromUtf8(picture.normal),
                                        picture.disabled != nullptr ? QString::fromUtf8(picture.disabled) : QString());
        for (const int size : {16, 32, 64, 128}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                const QImage expected = drawn(qts, size, mode);
                ASSERT_FALSE(expected.isNull()) << picture.normal;
                EXPECT_EQ(drawn(ours, size, mode), expected) << picture.normal << " size " << size << " mode " << mode;
                EXPECT_EQ(ours.actualSize(QSize(size, size), mode), qts.actualSize(QSize(size, size), mode));
            }
        }
    }
}

TEST(SvgIcon, KeepsWhatItDrewAndIsNullOnlyForAMissingFile)
{
    initBelvranoResources();
    const QIcon icon = app::svgIcon(QStringLiteral(":/icons/save.svg"), QStringLiteral(":/icons/save-disabled.svg"));
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(16, QIcon::Disabled).cacheKey(), icon.pixmap(16, QIcon::Disabled).cacheKey());
    EXPECT_NE(drawn(icon, 16, QIcon::Disabled), drawn(icon, 16, QIcon::Normal));
    EXPECT_TRUE(app::svgIcon(QStringLiteral(":/icons/no-such-picture.svg")).isNull());
}

}  // namespace
