#include "ui/ProgramWindow.h"

#include "ui/Twips.h"
#include "ui/WindowFont.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

ProgramWindow::ProgramWindow(const char* name, const QString& caption, QSize clientSize,
                             Qt::WindowFlags flags)
    : QWidget(nullptr,
              flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(windowFont(defaultWindowPointSize));
}

void ProgramWindow::loadEvent() {
    centre();
}

void ProgramWindow::centre() {
    const QRect screenArea = screen()->geometry();
    // Before the first show the window system has not told us the frame, so the outer size is
    // the client size then.
    const QSize outer = frameGeometry().size();
    const double left = pixelsToTwips(screenArea.width()) / 2 - pixelsToTwips(outer.width()) / 2;
    const double top = pixelsToTwips(screenArea.height()) / 2 - pixelsToTwips(outer.height()) / 2;
    move(screenArea.topLeft() + QPoint(twipsToPixels(left), twipsToPixels(top)));
}

void ProgramWindow::showModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    connect(this, &ProgramWindow::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void ProgramWindow::setDefaultButton(QPushButton* button) {
    // The default button must not hand its default look to whichever button gets the focus.
    button->setAutoDefault(false);
    button->setDefault(true);
    m_defaultButton = button;
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
    deleteLater();
}

void ProgramWindow::hideEvent(QHideEvent* event) {
    // A minimized window gets a spontaneous hide but is still showing.
    if (!event->spontaneous()) {
        emit hidden();
    }
    QWidget::hideEvent(event);
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_defaultButton != nullptr && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
