#include "ui/controls/PastedText.h"

#include <QMimeData>
#include <algorithm>

QString pastedText(const QMimeData& data, qsizetype most) {
    // The toolkit's own order: UTF-8 text when it is offered, plain text (read as UTF-8) if not.
    for (const QString& format :
         {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")}) {
        if (!data.hasFormat(format)) {
            continue;
        }
        const QByteArray bytes = data.data(format);
        // A character of UTF-16 takes at most three bytes of UTF-8 (a pair of them, four), and
        // three more hold the sequence the cut may split, which decodes as one stand-in.
        const qsizetype enough = std::max<qsizetype>(most, 0) * 3 + 3;
        return QString::fromUtf8(bytes.first(std::min(bytes.size(), enough))).left(most);
    }
    return {};
}
