#include "ui/controls/EditHistory.h"

void EditHistory::separate() {
    m_separated = true;
}

bool EditHistory::joins(const Edit& edit) const {
    if (m_separated || m_done == 0 || edit.kind == Kind::Other) {
        return false;
    }
    const Edit& last = m_steps[m_done - 1];
    if (last.kind != edit.kind) {
        return false;
    }
    if (edit.kind == Kind::Typing) {
        return edit.removed.isEmpty() && edit.at == last.at + last.inserted.size();
    }
    // Backspace takes the text before the last removal, Delete the text after it.
    return edit.inserted.isEmpty() && last.inserted.isEmpty() &&
           (edit.at + edit.removed.size() == last.at || edit.at == last.at);
}

void EditHistory::record(Edit edit) {
    const bool joined = joins(edit);
    // What was undone can no longer be redone.
    m_steps.resize(m_done);
    if (joined) {
        Edit& last = m_steps.last();
        if (edit.kind == Kind::Typing) {
            last.inserted += edit.inserted;
        } else if (edit.at == last.at) {
            last.removed += edit.removed;
        } else {
            last.removed.prepend(edit.removed);
            last.at = edit.at;
        }
    } else {
        m_steps.append(std::move(edit));
        ++m_done;
    }
    m_separated = m_steps.last().kind == Kind::Other;
}

void EditHistory::clear() {
    m_steps.clear();
    m_done = 0;
    m_separated = true;
}

bool EditHistory::canUndo() const {
    return m_done > 0;
}

bool EditHistory::canRedo() const {
    return m_done < m_steps.size();
}

std::optional<EditHistory::Edit> EditHistory::undo() {
    if (!canUndo()) {
        return std::nullopt;
    }
    m_separated = true;
    return m_steps[--m_done];
}

std::optional<EditHistory::Edit> EditHistory::redo() {
    if (!canRedo()) {
        return std::nullopt;
    }
    m_separated = true;
    return m_steps[m_done++];
}
