#pragma once

#include <QString>

class QMimeData;

// The first `most` characters of the text that pasted or dropped data holds, read from its
// bytes, of which only as many are decoded as those characters can take: a paste of 100 MB
// would otherwise become a text of 200 MB before the box cuts it to what it keeps.
QString pastedText(const QMimeData& data, qsizetype most);
