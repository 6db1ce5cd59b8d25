#include "library/core/GlobalVars.h"
#include "library/display/AdvancedClip.h"
#include "library/display/Stage.h"
#include "mainMenu/GameFilter.h"
#include "mainMenu/MainMenu.h"
#include "mainMenu/SortOrder.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The main menu as the program runs it, with what a tap on a filter entry or a column header calls.
class Browser : public MainMenu
{
public:
    using MainMenu::MainMenu;
    using MainMenu::applyFilter;
    using MainMenu::onFilterItemClick;
    using MainMenu::onFilterSubItemClick;
    using MainMenu::updateItemsOrder;
};

// A guest's menu on a window of 1024 by 600, all six optional columns shown.
class Menu
{
public:
    Menu()
    {
        stage.resize(1024, 600);
        menu = AdvancedClip::create<Browser>(GlobalVars::MOBILE_VERSION, folder.path());
        stage.scene()->addItem(menu);
        stage.show();
        QCoreApplication::processEvents();
    }
    ~Menu() { delete menu; }

    QTemporaryDir folder;
    Stage stage;
    Browser *menu = nullptr;
};

// A filter choice between 59 rows (TYPE, BUILDER) and all 158: rows taken out,
// rows put back, the shown rows sorted and placed, the lines, the scroll and
// the header row. Between two taps the program goes back to its event loop,
// which here runs untimed (argument 0) or, timed with the choice, also paints
// the window (argument 1).
void BM_ApplyFilter(benchmark::State &state)
{
    Menu menu;
    const bool paint = state.range(0) != 0;
    bool all = false;
    for (auto _ : state) {
        if (all) {
            menu.menu->onFilterItemClick(GameFilter::ALL);
        } else {
            menu.menu->onFilterItemClick(GameFilter::TYPE);
            menu.menu->onFilterSubItemClick(QStringLiteral("BUILDER"));
        }
        all = !all;
        if (!paint)
            state.PauseTiming();
        QCoreApplication::processEvents();
        if (!paint)
            state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyFilter)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A header tap on all 158 rows: sorted by the key (each tap reverses it) and placed again.
void BM_Sort(benchmark::State &state)
{
    Menu menu;
    const QString key = SortOrder::keys().at(int(state.range(0)));
    state.SetLabel(key.toStdString());
    for (auto _ : state) {
        menu.menu->updateItemsOrder(key);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sort)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

} // namespace
