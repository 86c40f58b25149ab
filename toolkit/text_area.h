#pragma once
// The text area: a word-wrapping plain-text edit with a line list, a selection
// counted with each line break as the two characters CR LF, and a capacity.
//
// The line list is the text split at its line breaks, where a final break ends
// the last line and starts no empty one: "a\r\nb\r\n" holds the lines "a" and
// "b", and an empty text holds none. Each added line ends with a break, so lines
// added one after another stay lines of their own, empty ones included.
//
// Everything that enters the text (typed, pasted, dropped, set or added) holds
// only characters of the area's character set: in Windows-1252, as it starts,
// any other character becomes "?"; in Unicode every character is kept. Other
// rooms change the text through AddLine, SetText, clear(), cut() and paste()
// only, so that the capacity holds.

#include <QPlainTextEdit>

class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMimeData;

namespace toolkit {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    // Most bytes the text may take with line breaks as CR LF: what a file may hold to be opened again.
    static constexpr int Capacity = 32758;

    enum class CharacterSet {
        Windows1252,
        Unicode
    };

    explicit TextArea(QWidget *parent = nullptr);

    // The characters that may enter the text from now on; the text already there stays as it is.
    void setCharacterSet(CharacterSet set) { characterSet_ = set; }
    CharacterSet characterSet() const { return characterSet_; }

    // Adds a line at the end of the line list; afterwards nothing is selected and
    // the caret stands at the end. Raises Error("Kann Zeile nicht einfügen") when
    // the line does not fit in full.
    void AddLine(const QString &line);

    // Lines added while a LineBatch lives leave the caret where it is until the
    // batch ends (also by an error); then the caret goes to the end once, scrolled
    // into view, and text, caret and view stand as if each line had placed it
    // (only the scroll bar's estimated range may differ, with fewer blocks laid
    // out). Moving the caret and scrolling for each line of a conversion costs
    // more than the insert itself.
    class LineBatch {
    public:
        explicit LineBatch(TextArea &area);
        ~LineBatch();
        LineBatch(const LineBatch &) = delete;
        LineBatch &operator=(const LineBatch &) = delete;

    private:
        TextArea &area_;
    };

    // The whole text with line breaks as "\r\n", and its length in characters.
    QString Text() const;
    int TextLength() const;
    // Replaces the whole text (line breaks "\r\n", "\r" or "\n"); raises Error when it does not fit.
    void SetText(const QString &text);

    // Selection start and length in characters, each line break counting as two.
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int start);    // moves the caret there, nothing selected, caret scrolled into view
    void SetSelLength(int length);  // selects from SelStart() on, caret scrolled into view
    QString SelText() const;        // the selection with line breaks as "\r\n"

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    // Text as the document takes it: one "\n" for each line break, and only characters of the character set.
    QString incoming(const QString &text) const;
    // Nothing selected, the caret at the end and scrolled into view.
    void placeCaretAtEnd();
    // Gives the selection the same colours with and without the focus.
    void keepSelectionVisible();
    // Length with CR LF breaks of the text once the selection is replaced by `inserted` characters.
    int lengthAfterReplacing(int inserted) const;
    // Position with CR LF breaks of a position in the document, and back.
    int toCrLf(int position) const;
    int fromCrLf(int position) const;

    CharacterSet characterSet_ = CharacterSet::Windows1252;
    int batches_ = 0;            // LineBatch objects alive
    bool caretPending_ = false;  // a line was added in a batch: the caret goes to the end when it ends
};

}  // namespace toolkit
