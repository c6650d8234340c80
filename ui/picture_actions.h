#pragma once
// "复制为图片" and "保存为图片…": the result box's text as a picture in the
// cell font (ui/result_picture.h), on the clipboard or in a PNG file. They
// are entries of the result box's context menu, not controls of the form,
// and are disabled while the box is empty. A picture over the size limit is
// refused with a message; nothing else changes.

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QPlainTextEdit;
class QWidget;

class PictureActions : public QObject {
    Q_OBJECT
  public:
    // What the actions ask of the user. The window uses the system's save
    // dialog and a message box; tests answer in their place.
    struct Dialogs {
        // The file to write, or empty when the user cancels.
        std::function<QString(QWidget* parent, const QString& suggestedPath)> chooseSaveFile;
        std::function<void(QWidget* parent, const QString& message)> warn;
    };

    // Puts a picture on the system clipboard; false when the system would
    // not take it. Tests stand in for the clipboard where it cannot fail.
    using ClipboardWriter = std::function<bool(const QImage& picture)>;

    PictureActions(QPlainTextEdit* result, QObject* parent);

    [[nodiscard]] QAction* copyPicture() const { return copyPicture_; }
    [[nodiscard]] QAction* savePicture() const { return savePicture_; }
    [[nodiscard]] QList<QAction*> actions() const { return {copyPicture_, savePicture_}; }

    void setDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }
    void setClipboardWriter(ClipboardWriter writer) { writeClipboard_ = std::move(writer); }

    // The file name the save dialog suggests for text: its first few
    // characters that may stand in a file name, and ".png".
    static QString suggestedFileName(const QString& text);

  private:
    struct PlannedPicture;
    std::optional<PlannedPicture> plannedPicture();
    std::optional<QImage> draw(const PlannedPicture& planned);
    void copyToClipboard();
    void saveToFile();
    void updateEnabled();

    QPlainTextEdit* result_;
    QAction* copyPicture_;
    QAction* savePicture_;
    Dialogs dialogs_;
    ClipboardWriter writeClipboard_;
};
