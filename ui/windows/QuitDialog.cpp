/*
 * Builds the quit question from fixed-position controls; Yes is passed on as a signal, No is
 * handled here.
 */
#include "ui/windows/QuitDialog.h"

#include "ui/controls/ControlMakers.h"
#include "ui/controls/Twips.h"
#include "ui/platform/WindowFont.h"

#include <QLabel>
#include <QPushButton>

// Static, as the constructor needs it before the base class is built.
QSize QuitDialog::clientSize() {
    return twipsRect(0, 0, 3015, 1455).size();
}

QuitDialog::QuitDialog()
    : ProgramWindow("quit", QStringLiteral("Quit?"), clientSize(), Qt::Dialog) {
    // The spaces and the label's width make the question wrap after "you".
    auto* label1 =
        makeLabel(this, "Label1", QStringLiteral("  Are you sure you          want to quit?"),
                  twipsRect(240, 120, 2535, 735));
    label1->setFont(windowFont(13.5));
    auto* yescom =
        makeCommandButton(this, "yescom", QStringLiteral("Yes"), twipsRect(120, 960, 1215, 375));
    // Leaves 3015 - (1680 + 1215) = 120 twips on the right, matching yescom's left margin.
    auto* nocom =
        makeCommandButton(this, "nocom", QStringLiteral("No"), twipsRect(1680, 960, 1215, 375));
    setTabOrder(yescom, nocom);
    yescom->setFocus();

    // Forwards the click only; this connection does not hide the dialog.
    connect(yescom, &QPushButton::clicked, this, &QuitDialog::programEndRequested);
    connect(nocom, &QPushButton::clicked, this, &QWidget::hide);
}
