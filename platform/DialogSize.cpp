/*
 * Sets a dialog's fixed size from its designed size and its layout's minimum.
 */
#include "platform/DialogSize.h"

#include <QLayout>
#include <QWidget>

namespace platform {

void fixDialogSize(QWidget& dialog, const QSize& designed) {
    QSize size = designed;
    if (QLayout* layout = dialog.layout()) {
        layout->activate();
        // Width and height grow separately: 300x200 against a minimum of 340x150 gives 340x200.
        size = size.expandedTo(layout->totalMinimumSize());
    }
    dialog.setFixedSize(size);
}

} // namespace platform
