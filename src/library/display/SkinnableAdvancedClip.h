#pragma once

#include "library/display/AnimatedClip.h"

// A clip whose look (its skin) is the clip class found under the style "skin".
class SkinnableAdvancedClip : public AnimatedClip
{
    Q_OBJECT

public:
    explicit SkinnableAdvancedClip(QGraphicsItem *parent = nullptr);

    AdvancedClip *skin() const { return m_skin; }

    // Frames go to the skin when there is one.
    void gotoAndStop(int frame) override;
    void gotoAndStop(const QString &label) override;

protected:
    void draw() override;

private:
    AdvancedClip *m_skin = nullptr;
};
