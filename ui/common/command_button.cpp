// The look every command button of the program gets.
#include "ui/common/command_button.h"

#include <QFont>
#include <QPushButton>

#include "ui/common/twips.h"

namespace tavik {

void StyleCommandButton(QPushButton* button, const QString& caption) {
    const double dpi = LogicalDpi(button);
    button->resize(button->width(), TwipsToPixels(kCommandButtonHeightTwips, dpi));
    button->resize(TwipsToPixels(kCommandButtonWidthTwips, dpi), button->height());
    QFont font = button->font();
    font.setFamily(QStringLiteral("arial"));
    font.setPointSize(14);
    button->setFont(font);
    button->setText(caption);
}

}  // namespace tavik
