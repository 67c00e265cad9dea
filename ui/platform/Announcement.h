#pragma once

class QString;
class QWidget;

// Tells the player's screen reader, wherever the keyboard focus is, what an action changed in
// `window`: the result of a roll, which shows away from the bet box the player pressed Enter in.
void announce(QWidget& window, const QString& news);
