#include "toolkit/file_dialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace toolkit {
namespace {

// The columns of QFileSystemModel.
enum Column {
    NameColumn = 0,
    SizeColumn = 1,
    TypeColumn = 2,
    TimeColumn = 3
};

// The file system model as the dialog shows it, with sizes and dates in the
// default locale; everything else is the model's own.
class LocalizedFiles : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (files == nullptr || role != Qt::DisplayRole ||
            (index.column() != SizeColumn && index.column() != TimeColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == TimeColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QString() : fileSizeText(files->size(source));
    }
};

}  // namespace

QString fileSizeText(qint64 bytes)
{
    const QLocale locale;
    if (bytes < 1024)
        return QStringLiteral("%1 Byte").arg(locale.toString(bytes));
    return locale.formattedDataSize(bytes);
}

void localizeFileList(QFileDialog *dialog)
{
    dialog->setProxyModel(new LocalizedFiles(dialog));
    if (auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
        for (const int column : {SizeColumn, TypeColumn, TimeColumn})
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

}  // namespace toolkit
