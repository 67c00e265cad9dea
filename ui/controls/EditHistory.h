#pragma once

#include <QList>
#include <QString>
#include <optional>

// The undo and redo steps of a text box. An edit replaces `removed` at `at` by `inserted`; the
// keys of one run of typing, or of one run of Backspace or Delete, are one step, as are a paste,
// a cut and what an input method commits. Each step holds only what it changed, so keeping
// them costs nothing in proportion to the text.
class EditHistory {
public:
    enum class Kind { Typing, Erasing, Other };

    struct Edit {
        qsizetype at = 0;
        QString removed;
        QString inserted;
        // The caret and the selection's other end before the edit.
        qsizetype caretBefore = 0;
        qsizetype anchorBefore = 0;
        Kind kind = Kind::Other;
    };

    // A step ends here: the next edit, whatever it is, starts a step of its own.
    void separate();
    void record(Edit edit);
    void clear();

    bool canUndo() const;
    bool canRedo() const;
    // The step to take back, or to make again; none when there is none.
    std::optional<Edit> undo();
    std::optional<Edit> redo();

private:
    bool joins(const Edit& edit) const;

    // One edit a step: the keys of a run are joined into one as they come.
    QList<Edit> m_steps;
    qsizetype m_done = 0; // the steps after these can be redone
    bool m_separated = true;
};
