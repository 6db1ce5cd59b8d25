#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QGraphicsItem;
class QGraphicsObject;
class QGraphicsScene;

// The keyboard of one scene while dialogs are up. The dialog opened last
// holds the focus: a focus given meanwhile to anything outside it (an owner
// focusing a field under a message it just showed) is kept for when it
// closes. A dialog that closes gives the focus back to where it was when it
// opened, so the field a message interrupted takes the keys again.
class DialogFocus : public QObject
{
    Q_OBJECT

public:
    // After the dialog has become visible: it takes the focus.
    static void opened(QGraphicsObject *dialog);
    // As it starts to go: the focus goes back if the dialog still holds it.
    static void closed(QGraphicsObject *dialog);
    // As it is destroyed, before its parts go (each gives up the focus as it goes).
    static void forget(QGraphicsObject *dialog);

private:
    struct Up
    {
        QPointer<QGraphicsObject> dialog;
        // Where the focus goes when the dialog closes.
        QPointer<QGraphicsObject> focusBefore;
    };

    explicit DialogFocus(QGraphicsScene *scene);
    static DialogFocus *of(const QGraphicsScene *scene);
    // The dialog opened last of those up and visible; none without one.
    Up *front();
    void onFocusItemChanged(QGraphicsItem *now, QGraphicsItem *before, Qt::FocusReason reason);

    QGraphicsScene *m_scene;
    QList<Up> m_up;
};
