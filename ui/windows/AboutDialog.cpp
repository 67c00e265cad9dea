#include "ui/windows/AboutDialog.h"

#include "ui/controls/ControlMakers.h"
#include "ui/controls/ImageBox.h"
#include "ui/controls/Twips.h"
#include "ui/pictures/Pictures.h"
#include "ui/windows/Credit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

AboutDialog::AboutDialog()
    : ProgramWindow("about", QStringLiteral("About Zarvo v. 1.0"),
                    twipsRect(0, 0, 4500, 3615).size(), Qt::Dialog) {
    new ImageBox(this, "Image1", twipsRect(360, 120, 3750, 450), titleBannerPicture());
    makeLabel(this, "Label1", QStringLiteral("Version 1.0"), twipsRect(1800, 600, 855, 255));
    new ImageBox(this, "Image2", twipsRect(960, 960, 990, 990), dieFacePicture(DieFace::bigthree));
    new ImageBox(this, "Image3", twipsRect(2520, 960, 990, 990), dieFacePicture(DieFace::bigfour));
    auto* frame1 =
        makeGroupBox(this, "Frame1", QStringLiteral("by"), twipsRect(1200, 2160, 2175, 855));
    // The leading spaces push the name towards the middle; the address wraps onto the second
    // line.
    makeLabel(frame1, "Label2", QStringLiteral("              %1 %2").arg(creditName, creditEmail),
              twipsRect(120, 240, 1935, 495));
    auto* command1 =
        makeCommandButton(this, "Command1", QStringLiteral("OK"), twipsRect(1560, 3120, 1575, 375));
    command1->setFocus();

    connect(command1, &QPushButton::clicked, this, &QWidget::hide);
}
