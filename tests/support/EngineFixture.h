#pragma once

#include "support/MiniKlondike.h"
#include "support/ScriptedRandom.h"
#include "support/TableDriver.h"

#include <gtest/gtest.h>

#include <memory>

// A MiniKlondike table on stepped time, in the mobile edition, with an
// unshuffled deck unless a test sets its own order. After every test the
// moving count is back at 0 and no timer is left running.
class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the table (of type T, default MiniKlondike), sets it up and deals.
    template<typename T = MiniKlondike, typename... Args>
    T *start(Args &&...args)
    {
        auto *made = new T(std::forward<Args>(args)...);
        adopt(made);
        return made;
    }
    void adopt(CardEngine *made, bool deal = true);

    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<CardEngine> engine;
    std::unique_ptr<TableDriver> driver;

private:
    QString m_edition;
};
