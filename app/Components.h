#pragma once
// What Kestrine's forms share with the controller that owns them, without
// needing the controller itself: the close action of a form's close event,
// the image lists the actions draw their pictures from, and the guard every
// event handler runs under.

#include <QIcon>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

// The close action of a form's close event.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// An image list: pictures drawn at one size, by index; unless told otherwise,
// the pictures of the actions.
class TImageList {
public:
    TImageList() = default;
    explicit TImageList(int size);
    // Other pictures, given by their resource paths in index order.
    TImageList(int size, std::initializer_list<const char*> paths);
    int size() const { return FSize; }
    int count() const { return static_cast<int>(FImages.size()); }
    QIcon icon(int index) const;

private:
    int FSize = 0;
    QList<QIcon> FImages;
};

// Runs an event handler under the application's default error report: what
// it throws is reported and swallowed, so it never crosses Qt's event loop.
// Returns false when the handler threw.
bool runGuarded(const std::function<void()>& handler) noexcept;

// Where runGuarded sends what a handler threw. The controller installs its
// desktop's error report while it lives; with none installed the text goes
// to stderr.
void setHandlerErrorReport(std::function<void(const QString&)> report);

// The text the default error report shows for what a handler threw.
QString describeError(const std::exception_ptr& error);
