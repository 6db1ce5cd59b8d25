/*
 * Keeps a scene's keyboard focus inside its front visible dialog and gives it back when the dialog
 * closes. One object per scene, a child of the scene, lists the open dialogs in order of opening,
 * each with the item that had the focus before. Focus changes made here come back through
 * onFocusItemChanged(), so the list is updated before focus is moved.
 */
#include "library/panels/DialogFocus.h"

#include <QGraphicsObject>
#include <QGraphicsScene>

#include <algorithm>

namespace {
bool holds(const QGraphicsItem *dialog, const QGraphicsItem *item)
{
    return item && (item == dialog || dialog->isAncestorOf(item));
}

bool canTakeFocus(const QGraphicsItem *item)
{
    return item && item->isVisible() && item->isEnabled() && (item->flags() & QGraphicsItem::ItemIsFocusable);
}
} // namespace

DialogFocus::DialogFocus(QGraphicsScene *scene) : QObject(scene), m_scene(scene)
{
    connect(scene, &QGraphicsScene::focusItemChanged, this, &DialogFocus::onFocusItemChanged);
}

DialogFocus *DialogFocus::of(const QGraphicsScene *scene)
{
    return scene ? scene->findChild<DialogFocus *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

DialogFocus::Up *DialogFocus::front()
{
    for (auto up = m_up.rbegin(); up != m_up.rend(); ++up) {
        // A dialog on a layer that has closed under it stays up, unseen, until it is closed itself.
        if (up->dialog && up->dialog->isVisible())
            return &*up;
    }
    return nullptr;
}

void DialogFocus::opened(QGraphicsObject *dialog)
{
    QGraphicsScene *scene = dialog->scene();
    if (!scene)
        return;
    // A dialog opened again moves to the front of the order instead of being listed twice.
    forget(dialog);
    DialogFocus *focus = of(scene);
    if (!focus)
        focus = new DialogFocus(scene);
    QGraphicsItem *before = scene->focusItem();
    // Listed before it takes the focus; otherwise the dialog beneath, still the front one, would
    // pull the focus back.
    focus->m_up.append(Up{dialog, before && !holds(dialog, before) ? before->toGraphicsObject() : nullptr});
    if (dialog->isVisible())
        dialog->setFocus(Qt::OtherFocusReason);
}

// Needs the dialog to be still in its scene, through which the list is found.
void DialogFocus::closed(QGraphicsObject *dialog)
{
    DialogFocus *focus = of(dialog->scene());
    if (!focus)
        return;
    const auto at = std::find_if(focus->m_up.begin(), focus->m_up.end(), [dialog](const Up &up) { return up.dialog == dialog; });
    if (at == focus->m_up.end())
        return;
    const QPointer<QGraphicsObject> back = at->focusBefore;
    focus->m_up.erase(at);
    // A dialog opened over this one from a field of it goes back to where this one came from.
    for (Up &up : focus->m_up) {
        // If B was opened from a field of A, and A from X, closing A first makes B return to X.
        if (holds(dialog, up.focusBefore))
            up.focusBefore = back;
    }
    QGraphicsItem *now = focus->m_scene->focusItem();
    // Focus that is already elsewhere, as in another dialog, is left there.
    if (now && !holds(dialog, now))
        return;
    if (canTakeFocus(back))
        back->setFocus(Qt::OtherFocusReason);
    else if (now)
        now->clearFocus();
}

void DialogFocus::forget(QGraphicsObject *dialog)
{
    if (DialogFocus *focus = of(dialog->scene()))
        focus->m_up.removeIf([dialog](const Up &up) { return !up.dialog || up.dialog == dialog; });
}

void DialogFocus::onFocusItemChanged(QGraphicsItem *now, QGraphicsItem *, Qt::FocusReason reason)
{
    // The window's own activation moves no focus between items.
    if (reason == Qt::ActiveWindowFocusReason)
        return;
    Up *up = front();
    if (!up || holds(up->dialog, now))
        return;
    // Remembers where the focus was headed, so that closing the dialog sends it there; a plain
    // loss of focus keeps the earlier item.
    if (now)
        up->focusBefore = now->toGraphicsObject();
    // This calls the slot again with the dialog as the new item, which holds() accepts, and the
    // exchange ends.
    up->dialog->setFocus(Qt::OtherFocusReason);
}
