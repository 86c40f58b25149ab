// Qt's own dialogs speak German whatever the locale: the open dialog of the
// window lists German dates and sizes, and each column shows its heading and
// its entries whole. CTest runs this with no locale at all and with
// LANG=en_US.UTF-8, in which Qt's file list took English from the system.

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTime>
#include <QTreeView>

#include <algorithm>

#include "app/start_up.h"
#include "app_fixture.h"

using apptest::waitFor;
using apptest::WhenModal;
using apptest::Windows;

namespace {

void makeFile(const QString &name, qint64 size, const QDateTime &modified)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(size, 'x')), size);
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

TEST(DialogLocale, OpenDialogListsGermanDatesAndSizesInWholeColumns)
{
    ASSERT_NE(QLocale::system().language(), QLocale::German) << "runs in a locale that is not German";
    app::SetUpApplication(*static_cast<QApplication *>(QCoreApplication::instance()));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Qt's file dialog keeps its column widths in the user's configuration
    // (QtProject.conf) and takes them back at the next start: a first start here.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("config")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Texte")));
    const QDateTime modified(QDate(2025, 2, 1), QTime(10, 0));
    makeFile(dir.filePath(QStringLiteral("Texte/eins.txt")), 1, modified);
    makeFile(dir.filePath(QStringLiteral("Texte/zwei.txt")), 2000, modified);

    // The open dialog shows the working folder at its first use, as for a user who starts the program there.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.filePath(QStringLiteral("Texte"))));
    Windows windows;
    windows.showAndGreet();
    QStringList rows;
    QStringList cutColumns;
    WhenModal look(
        [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            ASSERT_NE(list, nullptr);
            const auto cell = [list](int row, int column) {
                return list->model()->index(row, column, list->rootIndex()).data().toString();
            };
            // The file list fills in its rows and their sizes as it reads the folder.
            EXPECT_TRUE(waitFor([&] {
                const QAbstractItemModel *model = list->model();
                return model->rowCount(list->rootIndex()) == 2 && !cell(0, 1).isEmpty() && !cell(1, 1).isEmpty();
            }));
            for (int row = 0; row < 2; ++row)
                rows << QStringList{cell(row, 0), cell(row, 1), cell(row, 3)}.join(QStringLiteral(" | "));
            // Each heading and each entry as wide as it is written, the delegate's margins included,
            // once the list has laid out what it read (the types come last).
            const QHeaderView *header = list->header();
            const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            const auto cut = [&] {
                QStringList columns;
                for (int column = 0; column < header->count(); ++column) {
                    int needed = header->sectionSizeHint(column);
                    for (int row = 0; column > 0 && row < 2; ++row)
                        needed = std::max(needed, list->fontMetrics().horizontalAdvance(cell(row, column)) + margins);
                    if (header->sectionSize(column) < needed)
                        columns << header->model()->headerData(column, Qt::Horizontal).toString();
                }
                return columns;
            };
            waitFor([&] { return cut().isEmpty(); });
            cutColumns = cut();
            dialog->reject();
        });
    windows.child<QAction>("DateiOeffnen")->trigger();
    QDir::setCurrent(before);
    ASSERT_EQ(look.runs, 1);
    EXPECT_EQ(rows, QStringList({QStringLiteral("eins.txt | 1 Byte | 01.02.25 10:00"),
                                 QStringLiteral("zwei.txt | 1,95 KiB | 01.02.25 10:00")}));
    EXPECT_EQ(cutColumns, QStringList());
}

}  // namespace
