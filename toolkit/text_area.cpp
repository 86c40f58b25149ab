#include "toolkit/text_area.h"

#include "toolkit/cp1252.h"
#include "toolkit/error.h"

#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace toolkit {
namespace {

const QString kCannotInsert = QStringLiteral("Kann Zeile nicht einfügen");

// Length of a document text ("\n" breaks) once each break counts as CR LF.
int crLfLength(const QString &text)
{
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

// A document text (paragraph separators as breaks) with "\r\n" breaks.
QString withCrLf(QString text)
{
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void refuse()
{
    QApplication::beep();
}

}  // namespace

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control of the window, as in a dialog.
    setTabChangesFocus(true);
    keepSelectionVisible();
}

QString TextArea::incoming(const QString &text) const
{
    // "\r\n", "\r" and "\n" are one break each; in Unicode so is the paragraph
    // separator, which the document would take as a break of its own.
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (characterSet_ == CharacterSet::Unicode)
        return normalized.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return cp1252Representable(normalized);
}

void TextArea::keepSelectionVisible()
{
    QPalette pal = palette();
    bool changed = false;
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        if (pal.brush(QPalette::Inactive, role) != pal.brush(QPalette::Active, role)) {
            pal.setBrush(QPalette::Inactive, role, pal.brush(QPalette::Active, role));
            changed = true;
        }
    }
    if (changed)
        setPalette(pal);
}

void TextArea::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // A palette set later (text colour, style) must not hide the selection again.
    if (event->type() == QEvent::PaletteChange)
        keepSelectionVisible();
}

void TextArea::AddLine(const QString &line)
{
    const QString added = incoming(line);
    QTextDocument *doc = document();
    const bool empty = doc->isEmpty();
    const bool endsWithBreak = !empty && doc->lastBlock().length() == 1;
    // A last line without its break gets one first, so that the new line stands on its own.
    const QString inserted = (empty || endsWithBreak ? QString() : QStringLiteral("\n")) + added + QLatin1Char('\n');
    if (TextLength() + crLfLength(inserted) > Capacity)
        throw Error(kCannotInsert);
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(inserted);
    if (batches_ > 0) {
        caretPending_ = true;
        return;
    }
    placeCaretAtEnd();
}

void TextArea::placeCaretAtEnd()
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    ensureCursorVisible();
}

TextArea::LineBatch::LineBatch(TextArea &area) : area_(area)
{
    ++area_.batches_;
}

TextArea::LineBatch::~LineBatch()
{
    if (--area_.batches_ > 0 || !area_.caretPending_)
        return;
    area_.caretPending_ = false;
    area_.placeCaretAtEnd();
}

QString TextArea::Text() const
{
    return withCrLf(document()->toRawText());
}

int TextArea::TextLength() const
{
    const QTextDocument *doc = document();
    // characterCount() holds one separator per block, the last one not part of the text.
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

void TextArea::SetText(const QString &text)
{
    const QString replacement = incoming(text);
    if (crLfLength(replacement) > Capacity)
        throw Error(kCannotInsert);
    setPlainText(replacement);
}

int TextArea::SelStart() const
{
    return toCrLf(textCursor().selectionStart());
}

int TextArea::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return toCrLf(cursor.selectionEnd()) - toCrLf(cursor.selectionStart());
}

void TextArea::SetSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(fromCrLf(start));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TextArea::SetSelLength(int length)
{
    const int start = SelStart();
    QTextCursor cursor = textCursor();
    cursor.setPosition(fromCrLf(start));
    cursor.setPosition(fromCrLf(start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

QString TextArea::SelText() const
{
    return withCrLf(textCursor().selectedText());
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator)) {
        // Every line break is a break of the line list, also Shift+Enter.
        if (lengthAfterReplacing(2) > Capacity) {
            refuse();
            event->accept();
            return;
        }
        QTextCursor cursor = textCursor();
        cursor.insertBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    // The keys that type their text, as the edit itself decides: printable text
    // (or a tab it keeps) without Ctrl, which makes a key a command.
    const QString text = event->text();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool command = mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    const bool typesText = !command && !text.isEmpty() &&
                           (text.at(0).isPrint() || (text.at(0) == QLatin1Char('\t') && !tabChangesFocus()));
    if (!typesText) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString typed = characterSet_ == CharacterSet::Unicode ? text : cp1252Representable(text);
    if (lengthAfterReplacing(static_cast<int>(typed.size())) > Capacity) {
        refuse();
        event->accept();
        return;
    }
    if (typed == text) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), typed, event->isAutoRepeat(),
                       event->count());
    QPlainTextEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TextArea::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QString committed = incoming(event->commitString());
    if (lengthAfterReplacing(crLfLength(committed)) > Capacity) {
        refuse();
        committed.clear();
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

bool TextArea::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source->hasText())
        return;
    const QString inserted = incoming(source->text());
    // An edit of limited size takes a paste in full or not at all.
    if (lengthAfterReplacing(crLfLength(inserted)) > Capacity) {
        refuse();
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(inserted);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TextArea::dropEvent(QDropEvent *event)
{
    // Moving text within the area frees its room first; anything else must fit as
    // it is, or the drop is refused, so that the source keeps what it offered.
    const bool moveWithin = event->source() == this && event->dropAction() == Qt::MoveAction;
    const QMimeData *data = event->mimeData();
    if (!moveWithin && !isReadOnly() && data != nullptr && data->hasText() &&
        TextLength() + crLfLength(incoming(data->text())) > Capacity) {
        refuse();
        event->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

QMimeData *TextArea::createMimeDataFromSelection() const
{
    // Plain text only, each break as "\n" and every character kept as it is.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

int TextArea::lengthAfterReplacing(int inserted) const
{
    return TextLength() - SelLength() + inserted;
}

int TextArea::toCrLf(int position) const
{
    return position + document()->findBlock(position).blockNumber();
}

int TextArea::fromCrLf(int position) const
{
    position = std::max(position, 0);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int start = block.position() + block.blockNumber();  // start with CR LF breaks
        const int textLength = block.length() - 1;
        if (position <= start + textLength || !block.next().isValid())
            return block.position() + std::min(position - start, textLength);
        if (position < start + textLength + 2)  // between CR and LF: the end of the line
            return block.position() + textLength;
    }
    return 0;
}

}  // namespace toolkit
