#pragma once

#include <QObject>

class BackgroundDisplay;
class Stage;

// The entry class of the mobile edition: it makes the window and passes its
// edition on.
class velmoraAndroid : public QObject
{
    Q_OBJECT

public:
    velmoraAndroid();
    ~velmoraAndroid() override;

    Stage *stage() const { return m_stage; }
    void show();

private:
    void layOut(int width, int height);

    Stage *m_stage;
    BackgroundDisplay *m_background;
};
