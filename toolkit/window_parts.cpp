#include "toolkit/window_parts.h"

#include <QLabel>

namespace toolkit {

void SetStatusText(WindowParts &parts, const QString &text)
{
    // The label sits in the tool bar without a layout: it takes the size of its text itself.
    parts.ClipboardChangedLabel->setText(text);
    parts.ClipboardChangedLabel->adjustSize();
}

}  // namespace toolkit
