#include "ui/windows/TableWindow.h"

#include "ui/controls/ControlMakers.h"
#include "ui/controls/ImageBox.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/Announcement.h"
#include "ui/platform/FreedMemory.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct FaceStorePlace {
    DieFace face;
    int left;
    int top;
    int size;
};

// The twelve picture stores lie outside the client area and are never shown.
constexpr std::array<FaceStorePlace, allDieFaces.size()> faceStorePlaces{{
    {DieFace::bigone, 4920, 120, 990},
    {DieFace::bigtwo, 4920, 1320, 990},
    {DieFace::bigthree, 4920, 2760, 990},
    {DieFace::bigfour, 6000, 120, 990},
    {DieFace::bigfive, 6000, 1320, 990},
    {DieFace::bigsix, 6000, 2760, 990},
    {DieFace::onedie, 120, 4200, 495},
    {DieFace::twodie, 840, 4200, 495},
    {DieFace::threedie, 1560, 4200, 495},
    {DieFace::fourdie, 2160, 4200, 495},
    {DieFace::fivedie, 2880, 4200, 495},
    {DieFace::sixdie, 3600, 4200, 495},
}};

// What an empty dice place shows.
Picture noDie() {
    return {QImage(), QStringLiteral("no die")};
}

// Qt ignores setChecked(false) on an auto-exclusive button that is checked.
void clearOption(QRadioButton* button) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

} // namespace

TableWindow::TableWindow(RandomSource& random)
    : ProgramWindow("zarvo1", QStringLiteral("Zarvo v. 1.0"), twipsRect(0, 0, 4605, 4140).size(),
                    Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      m_table(*this, random) {
    setWindowIcon(programIcon());

    makeLabel(this, "openrolllbl", QStringLiteral("  Opening Roll"),
              twipsRect(360, 240, 1095, 255));
    moneylbl =
        makeLabel(this, "moneylbl", QStringLiteral("Money $"), twipsRect(2280, 240, 615, 255));
    moneyvarlbl = makeLabel(this, "moneyvarlbl", QString(), twipsRect(3000, 240, 1335, 255));
    target1 = new ImageBox(this, "target1", twipsRect(360, 600, 495, 495), noDie());
    target2 = new ImageBox(this, "target2", twipsRect(1080, 600, 495, 495), noDie());
    makeLabel(this, "betlbl", QStringLiteral(" Enter Bet"), twipsRect(2040, 720, 735, 255));
    bet = makeTextBox(this, "bet", QStringLiteral("0"), twipsRect(2880, 720, 1455, 285));
    // A box of megabytes would take hundreds of megabytes, and the bet check reads the whole
    // text at every change. Far above any bet the check could let pass, this keeps a paste of
    // any size harmless.
    bet->setMaxLength(betBoxLength);

    auto* passfram = makeGroupBox(this, "passfram", QStringLiteral("Pass or Don't Pass"),
                                  twipsRect(2040, 1200, 2295, 1095));
    passbut = makeOptionButton(passfram, "passbut", QStringLiteral("Option1"),
                               twipsRect(240, 360, 255, 195));
    makeLabel(passfram, "PassLbl", QStringLiteral("Pass"), twipsRect(480, 360, 495, 255));
    dontbut = makeOptionButton(passfram, "dontbut", QStringLiteral("Option2"),
                               twipsRect(240, 720, 255, 255));
    makeLabel(passfram, "dontpasslbl", QStringLiteral("Don't Pass"), twipsRect(480, 720, 855, 255));

    aboutcom = makeCommandButton(this, "aboutcom", QStringLiteral("About"),
                                 twipsRect(240, 1440, 1455, 495));
    closecom = makeCommandButton(this, "closecom", QStringLiteral("Close"),
                                 twipsRect(240, 2280, 1455, 495));
    yourrolllbl = makeLabel(this, "yourrolllbl", QStringLiteral("You Rolled"),
                            twipsRect(2760, 2520, 855, 255));
    roll1 = new ImageBox(this, "roll1", twipsRect(2040, 2880, 975, 975), noDie());
    roll2 = new ImageBox(this, "roll2", twipsRect(3360, 2880, 990, 990), noDie());
    roolincom = makeCommandButton(this, "roolincom", QStringLiteral("Roll Dice"),
                                  twipsRect(240, 3120, 1455, 495));
    info = makeLabel(this, "info", QString(), twipsRect(120, 3840, 1695, 255));

    for (const FaceStorePlace& place : faceStorePlaces) {
        auto* store = new ImageBox(this, std::string(dieFaceName(place.face)).c_str(),
                                   twipsRect(place.left, place.top, place.size, place.size),
                                   dieFacePicture(place.face));
        store->hide();
        m_faceStores[static_cast<std::size_t>(place.face)] = store;
    }
    auto* moneytxt = makeTextBox(this, "moneytxt", QString(), twipsRect(4920, 3840, 1335, 285));
    moneytxt->setEnabled(false);
    moneytxt->hide();

    describeForAssistiveTechnology();

    setDefaultButton(roolincom);
    setTabOrder(bet, passbut);
    setTabOrder(passbut, dontbut);
    setTabOrder(dontbut, roolincom);
    setTabOrder(roolincom, aboutcom);
    setTabOrder(aboutcom, closecom);
    bet->setFocus();

    connect(bet, &TextBox::textChanged, this, [this] { m_table.betChange(); });
    connect(roolincom, &QPushButton::clicked, this, [this] {
        m_pressNews = {};
        m_table.roolincomClick();
        announcePressNews();
    });
    connect(aboutcom, &QPushButton::clicked, this, &TableWindow::aboutRequested);
    connect(closecom, &QPushButton::clicked, this, &TableWindow::quitRequested);
}

void TableWindow::describeForAssistiveTechnology() {
    // The option buttons' own captions are never seen: they are named after the labels beside
    // them. The captions of the bankroll, the message line and the dice change with the game,
    // so their descriptions say what they are.
    bet->setAccessibleName(QStringLiteral("Enter Bet"));
    passbut->setAccessibleName(QStringLiteral("Pass"));
    dontbut->setAccessibleName(QStringLiteral("Don't Pass"));
    moneyvarlbl->setAccessibleDescription(QStringLiteral("bankroll"));
    info->setAccessibleDescription(QStringLiteral("message"));
    target1->setAccessibleDescription(QStringLiteral("opening roll, first die"));
    target2->setAccessibleDescription(QStringLiteral("opening roll, second die"));
    roll1->setAccessibleDescription(QStringLiteral("you rolled, first die"));
    roll2->setAccessibleDescription(QStringLiteral("you rolled, second die"));
}

// One announcement a press, in the order the player reads the table, each part a sentence: a
// screen reader cuts short what it is saying for the next announcement.
void TableWindow::announcePressNews() {
    QStringList news;
    if (m_pressNews.rolled) {
        news << QStringLiteral("%1 %2 and %3")
                    .arg(yourrolllbl->text(), roll1->accessibleName(), roll2->accessibleName());
    }
    if (m_pressNews.message) {
        news << info->text();
    }
    if (m_pressNews.bankroll) {
        news << QStringLiteral("%1 %2").arg(moneylbl->text(), moneyvarlbl->text());
    }
    for (QString& part : news) {
        if (!part.endsWith(u'.') && !part.endsWith(u'!') && !part.endsWith(u'?')) {
            part += u'.';
        }
    }
    if (!news.isEmpty()) {
        announce(*this, news.join(u' '));
    }
}

void TableWindow::loadEvent() {
    m_table.reseedDice();
    centre();
    // The splash goes at the next step, and the table shows only after the Load event: all that
    // takes time is done while the splash still shows, so that the screen is not left empty.
    prepareFirstShow();
    emit splashHideRequested();
    m_table.setStartingState();
}

void TableWindow::setInfoCaption(const std::string& text) {
    info->setText(QString::fromStdString(text));
    m_pressNews.message = !text.empty();
}

void TableWindow::setMoneyCaption(const std::string& text) {
    moneyvarlbl->setText(QString::fromStdString(text));
    m_pressNews.bankroll = true;
}

std::string TableWindow::betText() const {
    return bet->text().toStdString();
}

void TableWindow::setBetText(const std::string& text) {
    // Beyond any bet a player types: only a paste gets there.
    constexpr int longBet = 10'000;
    const bool replacesLongBet = bet->text().size() > longBet;
    bet->setText(QString::fromStdString(text));
    if (replacesLongBet) {
        returnFreedMemory();
    }
}

bool TableWindow::isPassSelected() const {
    return passbut->isChecked();
}

bool TableWindow::isDontPassSelected() const {
    return dontbut->isChecked();
}

void TableWindow::clearPassSelection() {
    clearOption(passbut);
}

void TableWindow::clearDontPassSelection() {
    clearOption(dontbut);
}

void TableWindow::setPicture(DicePicture box, DieFace face) {
    displayBox(box)->setPicture(m_faceStores[static_cast<std::size_t>(face)]->picture());
    m_pressNews.rolled = m_pressNews.rolled || box == DicePicture::roll1;
}

void TableWindow::endProgram() {
    emit programEndRequested();
}

ImageBox* TableWindow::displayBox(DicePicture box) const {
    switch (box) {
    case DicePicture::roll1:
        return roll1;
    case DicePicture::roll2:
        return roll2;
    case DicePicture::target1:
        return target1;
    case DicePicture::target2:
        return target2;
    }
    return nullptr;
}
