// In-process figures: building the bank's line list, a press of "next" through the engine alone
// and through the real window, go-to at its best and worst, a judged click, and the yardstick of
// bare event-loop turns. Run on the offscreen platform; see bench/run for the flags.
#include "drillerror.h"
#include "leanwindow.h"
#include "timedwindow.h"
#include "unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Tasks in the bank, and so the bare turns a go-to that finds nothing hands to the event loop.
constexpr int kTasks = 1557;

// Presses the OK of every message box as soon as its own event loop runs, the way a user
// would, and counts the boxes. It only looks at Show events, so it costs nothing while no
// window opens.
class BoxAcceptor : public QObject
{
public:
    long long boxes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                ++boxes;
                // Queued: the box's exec() has not started its loop yet.
                QMetaObject::invokeMethod(
                    box,
                    [box] {
                        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                            ok->click();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

BoxAcceptor *acceptor = nullptr;

// Lets the window finish what a handler left pending (layout, repaint, the box's aftermath).
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The real window, shown and painted, as the user sees it before the first action.
struct ShownForm
{
    TForm1 form;
    ShownForm()
    {
        form.show();
        settle();
    }
};

// Walks the whole bank and starts over before the press that would end it with "Конец".
template <class Engine> void wrapBeforeEnd(Engine &engine)
{
    if (engine.n_vopr >= kTasks - 1) {
        engine.n_str = 0;
        engine.n_vopr = 0;
    }
}

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Sees a window's first paint; the frame is out once the event turn that painted it returns.
class PaintSeen : public QObject
{
public:
    explicit PaintSeen(QWidget *window) { window->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows a window and turns the event loop until its first frame is out; false if it never is.
bool showAndPaint(QWidget &window)
{
    const PaintSeen seen(&window);
    window.show();
    for (int i = 0; i < 100 && !seen.painted; ++i)
        QCoreApplication::processEvents();
    return seen.painted;
}

void bankBuiltIn(benchmark::State &state)
{
    for (auto _ : state) {
        BankLines lines = BankLines::builtIn();
        benchmark::DoNotOptimize(lines);
    }
    if (BankLines::builtIn().count() != 7518)
        state.SkipWithError("the built-in bank is not the real one");
}

// The window's own construction once the process has warmed up (fonts, style, caches loaded):
// set against the cold start-up, it shows how much of that is first-use cost of the toolkit.
void constructForm(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        auto *form = new TForm1;
        state.SetIterationTime(seconds(start, Clock::now()));
        delete form;
    }
}

template <class Window> void firstFrameWarm(benchmark::State &state)
{
    for (auto _ : state) {
        auto *window = new Window;
        window->resize(338, 480);
        const auto start = Clock::now();
        const bool painted = showAndPaint(*window);
        state.SetIterationTime(seconds(start, Clock::now()));
        delete window;
        if (!painted) {
            state.SkipWithError("the window was never painted");
            break;
        }
    }
}

void pressLean(benchmark::State &state)
{
    const BankLines bank = BankLines::builtIn();
    LeanWindow window;
    QuizEngine engine(bank, window);
    engine.FormCreate();
    for (auto _ : state) {
        wrapBeforeEnd(engine);
        engine.Button1Click();
        benchmark::DoNotOptimize(window.question);
    }
    if (window.messages != 0)
        state.SkipWithError("a press ended the bank");
}

// The press alone, from a settled window: what the slot costs before the repaint it asks for.
void pressForm(benchmark::State &state)
{
    ShownForm shown;
    TForm1 &form = shown.form;
    const long long boxesBefore = acceptor->boxes;
    for (auto _ : state) {
        wrapBeforeEnd(form.engine());
        const auto start = Clock::now();
        form.Button1Click();
        state.SetIterationTime(seconds(start, Clock::now()));
        settle();
    }
    if (acceptor->boxes != boxesBefore)
        state.SkipWithError("a press opened a box");
}

// The press and the repaint it causes: all the user waits for until the next task is on screen.
void pressRepaintForm(benchmark::State &state)
{
    ShownForm shown;
    TForm1 &form = shown.form;
    for (auto _ : state) {
        wrapBeforeEnd(form.engine());
        const auto start = Clock::now();
        form.Button1Click();
        settle();
        state.SetIterationTime(seconds(start, Clock::now()));
    }
}

void goToForm(benchmark::State &state, const QString &number, const QString &landsOn)
{
    ShownForm shown;
    TForm1 &form = shown.form;
    const long long boxesBefore = acceptor->boxes;
    long long runs = 0;
    for (auto _ : state) {
        form.Edit1->setText(number);
        settle();
        const auto start = Clock::now();
        form.Button2Click();
        state.SetIterationTime(seconds(start, Clock::now()));
        settle();
        ++runs;
    }
    const long long boxes = acceptor->boxes - boxesBefore;
    if (landsOn.isEmpty() ? boxes != runs : (boxes != 0 || form.engine().s.mid(11, 5) != landsOn))
        state.SkipWithError("the go-to did not end as it should");
}

void goToLast(benchmark::State &state)
{
    goToForm(state, QStringLiteral("1557"), QStringLiteral("4.051"));
}

void goToNone(benchmark::State &state)
{
    goToForm(state, QStringLiteral("0"), QString());
}

// The error box with no scan before it: a number that is no number fails at once.
void errorBoxForm(benchmark::State &state)
{
    goToForm(state, QStringLiteral("ноль"), QString());
}

// The scan of a go-to that finds nothing, through a window whose event turns cost nothing.
void goToNoneLean(benchmark::State &state)
{
    const BankLines bank = BankLines::builtIn();
    LeanWindow window;
    QuizEngine engine(bank, window);
    engine.FormCreate();
    window.entry = QStringLiteral("0");
    long long errors = 0;
    for (auto _ : state) {
        try {
            engine.Button2Click();
        } catch (const DrillError &) {
            ++errors;
        }
    }
    if (errors != state.iterations())
        state.SkipWithError("the go-to found a task 0");
}

// Task 1.001 on screen, its second answer the correct one: a click on it and the verdict box.
void judgedForm(benchmark::State &state)
{
    ShownForm shown;
    TForm1 &form = shown.form;
    form.engine().n_str = 0;
    form.engine().n_vopr = 0;
    form.Button1Click();
    settle();
    const long long boxesBefore = acceptor->boxes;
    const int correctBefore = form.tallyText(QuizWindow::Tally::Correct).toInt();
    long long runs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        form.RadioButton2Click();
        state.SetIterationTime(seconds(start, Clock::now()));
        settle();
        ++runs;
    }
    const int correct = form.tallyText(QuizWindow::Tally::Correct).toInt() - correctBefore;
    if (acceptor->boxes - boxesBefore != runs || correct != runs)
        state.SkipWithError("the click was not judged correct");
}

// The worst go-to and its yardstick taken in turn, one after the other in each iteration, so
// that a change in the machine's load falls on both; the counter is their ratio.
void goToNoneVsBare(benchmark::State &state)
{
    ShownForm shown;
    TForm1 &form = shown.form;
    form.Edit1->setText(QStringLiteral("0"));
    const long long boxesBefore = acceptor->boxes;
    double goTo = 0, bare = 0;
    for (auto _ : state) {
        settle();
        auto start = Clock::now();
        form.Button2Click();
        const double g = seconds(start, Clock::now());
        settle();
        start = Clock::now();
        for (int i = 0; i < kTasks; ++i)
            QCoreApplication::processEvents();
        bare += seconds(start, Clock::now());
        goTo += g;
        state.SetIterationTime(g);
    }
    state.counters["vs_bare"] = goTo / bare;
    if (acceptor->boxes - boxesBefore != state.iterations())
        state.SkipWithError("the go-to did not end with its error box");
}

// The yardstick for go-to: the event-loop turns alone, with the same window shown.
void processEventsBare(benchmark::State &state)
{
    ShownForm shown;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kTasks; ++i)
            QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start, Clock::now()));
    }
}

// Where a press through the real window spends its time: the engine drives the real window
// through TimedWindow for a walk over the whole bank, from a settled window each time.
void printPressBreakdown()
{
    ShownForm shown;
    TForm1 &form = shown.form;
    TimedWindow timed(form);
    const BankLines bank = BankLines::builtIn();
    QuizEngine engine(bank, timed);
    engine.FormCreate();
    settle();
    timed.seconds.clear();
    timed.calls.clear();
    double total = 0;
    const int presses = kTasks - 1;
    for (int i = 0; i < presses; ++i) {
        const auto start = Clock::now();
        engine.Button1Click();
        total += seconds(start, Clock::now());
        settle();
    }
    std::printf("\nOne press through the real window, by window operation (mean of %d presses, "
                "one walk over the bank):\n",
                presses);
    double inWindow = 0;
    for (const auto &[name, s] : timed.seconds) {
        inWindow += s;
        std::printf("  %-24s %7.1f us  %5.1f %%  (%.1f calls)\n", name.c_str(), s / presses * 1e6,
                    100 * s / total, double(timed.calls[name]) / presses);
    }
    std::printf("  %-24s %7.1f us  %5.1f %%\n", "engine, and the timing",
                (total - inWindow) / presses * 1e6, 100 * (total - inWindow) / total);
    std::printf("  %-24s %7.1f us\n", "whole press", total / presses * 1e6);
}

// The console table as usual, plus each benchmark's median (or its single run) kept for the
// ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // Of the aggregates, the median and the spread are what the figures use.
        std::vector<Run> shown;
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median" ||
                run.aggregate_name == "cv")
                shown.push_back(run);
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            const double s =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_median[name] = s;
                for (const auto &[counter, value] : run.counters)
                    m_median[name + ":" + counter] = value;
            } else if (run.run_type == Run::RT_Iteration) {
                m_single[name].push_back(s);
                for (const auto &[counter, value] : run.counters)
                    m_single[name + ":" + counter].push_back(value);
            }
        }
    }

    // The median when repetitions gave one, else the only run.
    double figure(const std::string &name) const
    {
        if (auto it = m_median.find(name); it != m_median.end())
            return it->second;
        if (auto it = m_single.find(name); it != m_single.end() && it->second.size() == 1)
            return it->second.front();
        return -1;
    }

    void printRatios() const
    {
        std::printf("\nMedians and ratios (target in brackets):\n");
        const auto us = [this](const char *name, const char *label, double target) {
            const double f = figure(name);
            if (f < 0)
                return;
            std::printf("  %-44s %9.1f us", label, f * 1e6);
            if (target > 0)
                std::printf("  [<= %.0f us: %s]", target * 1e6, f <= target ? "met" : "missed");
            std::printf("\n");
        };
        const auto ratio = [this](const char *num, const char *den, const char *label,
                                  double target) {
            const double a = figure(num), b = figure(den);
            if (a < 0 || b <= 0)
                return;
            std::printf("  %-44s %9.3f x", label, a / b);
            if (target > 0)
                std::printf("   [<= %.2f x: %s]", target, a / b <= target ? "met" : "missed");
            std::printf("\n");
        };
        us("BankLines::builtIn", "BankLines::builtIn()", 0);
        us("Construct/TForm1", "TForm1 constructed, warm process", 0);
        us("FirstFrame/TForm1", "TForm1 shown to its first frame, warm", 0);
        us("FirstFrame/empty", "empty window shown to its first frame, warm", 0);
        us("Press/TForm1", "one press, real window", 500e-6);
        us("PressRepaint/TForm1", "one press and its repaint, real window", 0);
        ratio("Press/lean", "Press/TForm1", "engine's share of a press (lean / real)", 0.05);
        us("GoToNone/TForm1", "go-to \"0\" (nothing found), real window", 0);
        us("ProcessEvents1557", "1557 bare processEvents()", 0);
        const double paired = figure("GoToNoneVsBare:vs_bare");
        if (paired > 0)
            std::printf("  %-44s %9.3f x   [<= 1.50 x: %s]\n",
                        "go-to \"0\" / 1557 bare turns, taken in turn", paired,
                        paired <= 1.5 ? "met" : "missed");
        ratio("GoToNone/TForm1", "ProcessEvents1557", "the same from the two benchmarks above", 0);
        ratio("GoToLast/TForm1", "ProcessEvents1557", "go-to \"1557\" / 1557 bare turns", 0);
        ratio("ErrorBox/TForm1", "ProcessEvents1557", "error box alone / 1557 bare turns", 0);
        ratio("GoToNone/lean", "ProcessEvents1557", "go-to \"0\" scan alone / 1557 bare turns", 0);
        us("Judged/TForm1", "judged click with its verdict box", 0);
    }

private:
    std::map<std::string, double> m_median;
    std::map<std::string, std::vector<double>> m_single;
};

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says this for every message box; it says nothing about the figures.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char **argv)
{
    // The library's notes go to stderr, the table to stdout: line by line keeps them in order.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietHandler);
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(TForm1::applicationTitle());
    BoxAcceptor boxAcceptor;
    acceptor = &boxAcceptor;
    app.installEventFilter(&boxAcceptor);

    const auto us = benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("BankLines::builtIn", bankBuiltIn)->Unit(us);
    benchmark::RegisterBenchmark("Construct/TForm1", constructForm)->Unit(us)->UseManualTime();
    benchmark::RegisterBenchmark("FirstFrame/TForm1", firstFrameWarm<TForm1>)
        ->Unit(us)
        ->UseManualTime();
    benchmark::RegisterBenchmark("FirstFrame/empty", firstFrameWarm<QWidget>)
        ->Unit(us)
        ->UseManualTime();
    benchmark::RegisterBenchmark("Press/lean", pressLean)->Unit(us);
    benchmark::RegisterBenchmark("Press/TForm1", pressForm)->Unit(us)->UseManualTime();
    benchmark::RegisterBenchmark("PressRepaint/TForm1", pressRepaintForm)
        ->Unit(us)
        ->UseManualTime();
    benchmark::RegisterBenchmark("GoToLast/TForm1", goToLast)->Unit(us)->UseManualTime();
    benchmark::RegisterBenchmark("GoToNone/TForm1", goToNone)->Unit(us)->UseManualTime();
    benchmark::RegisterBenchmark("ErrorBox/TForm1", errorBoxForm)->Unit(us)->UseManualTime();
    benchmark::RegisterBenchmark("GoToNone/lean", goToNoneLean)->Unit(us);
    benchmark::RegisterBenchmark("Judged/TForm1", judgedForm)->Unit(us)->UseManualTime();
    benchmark::RegisterBenchmark("ProcessEvents1557", processEventsBare)->Unit(us)->UseManualTime();
    benchmark::RegisterBenchmark("GoToNoneVsBare", goToNoneVsBare)->Unit(us)->UseManualTime();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    printPressBreakdown();
    benchmark::Shutdown();
    return 0;
}
