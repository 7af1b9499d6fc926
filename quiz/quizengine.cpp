#include "quizengine.h"

#include "drillerror.h"
#include "strtoint.h"
#include "wrap32.h"

namespace {

const QString kHeaderWord = QStringLiteral("Задание");

// Three digits for 0 .. 999; a longer or negative number stays as it is.
QString threeDigits(qint32 n)
{
    QString text = IntToStr(n);
    if (text.size() == 1)
        text.prepend(QStringLiteral("00"));
    if (text.size() == 2)
        text.prepend(u'0');
    return text;
}

// Enables "next" however go-to ends, a thrown error included.
class NextEnabler
{
public:
    explicit NextEnabler(QuizWindow &window) : m_window(window) {}
    ~NextEnabler() { m_window.setNextEnabled(true); }
    NextEnabler(const NextEnabler &) = delete;
    NextEnabler &operator=(const NextEnabler &) = delete;

private:
    QuizWindow &m_window;
};

} // namespace

void QuizEngine::FormCreate()
{
    n_str = 0;
    n_vopr = 0;
    for (int slot = 1; slot <= 3; ++slot)
        m_window.setSlotVisible(slot, false);
}

void QuizEngine::Button1Click()
{
    m_window.setQuestionText(QString());
    for (int slot = 1; slot <= 3; ++slot)
        m_window.setSlotVisible(slot, false);
    for (int slot = 1; slot <= 3; ++slot)
        m_window.setSlotTag(slot, 0);
    for (int slot = 1; slot <= 3; ++slot)
        m_window.setSlotChecked(slot, false);

    s = m_bank.at(n_str);
    if (s.startsWith(kHeaderWord)) {
        n_vopr = wrapAdd(n_vopr, 1);
        n_str = wrapAdd(n_str, 1);
        m_window.setQuestionText(IntToStr(n_vopr) + u' ' + m_bank.at(n_str));
        m_window.setQuestionPanelHeight(m_window.questionAreaHeight());
    }

    n_str = wrapAdd(n_str, 1);
    s = m_bank.at(n_str);
    fillSlot(1);

    n_str = wrapAdd(n_str, 1);
    s = m_bank.at(n_str);
    fillSlot(2);

    // A two-answer task: the third line is already the next header, so step back onto it.
    n_str = wrapAdd(n_str, 1);
    s = m_bank.at(n_str);
    bool tre = true;
    if (s.startsWith(kHeaderWord)) {
        n_str = wrapAdd(n_str, -1);
        tre = false;
    }
    if (tre)
        fillSlot(3);

    applyThirds();
    n_str = wrapAdd(n_str, 1);
    m_window.setEntryText(IntToStr(wrapAdd(n_vopr, 1)));

    if (qint64(n_str) >= qint64(m_bank.count()) - 1) {
        n_str = 0;
        n_vopr = 0;
        m_window.showMessage(QStringLiteral("Конец"));
    }
}

void QuizEngine::fillSlot(int slot)
{
    if (s.startsWith(u'#'))
        m_window.setSlotTag(slot, 1);
    if (s.startsWith(u'?') || s.startsWith(u'#')) {
        s.remove(0, 1);
        m_window.setSlotText(slot, s);
        m_window.setSlotVisible(slot, true);
    }
}

void QuizEngine::applyThirds()
{
    for (int slot = 1; slot <= 3; ++slot)
        m_window.setSlotHeight(slot, m_window.answerPanelHeight() / 3.0f);
}

void QuizEngine::Splitter1Click()
{
    m_window.setQuestionPanelHeight(m_window.questionAreaHeight());
    applyThirds();
}

// Every wrong answer gets its verdict, whichever slot it is in.
void QuizEngine::judge(int slot)
{
    const int tag = m_window.slotTag(slot);
    if (tag == 1) {
        m_window.showMessage(QStringLiteral("Правильно"));
        addOne(QuizWindow::Tally::Correct);
    } else if (tag == 0) {
        m_window.showMessage(QStringLiteral("Не правильно"));
        addOne(QuizWindow::Tally::Wrong);
    }
}

void QuizEngine::addOne(QuizWindow::Tally tally)
{
    m_window.setTallyText(tally, IntToStr(wrapAdd(StrToInt(m_window.tallyText(tally)), 1)));
}

QString QuizEngine::taskCodeFor(qint32 n)
{
    QString n_s;
    if (n < 10)
        n_s = QStringLiteral("00") + IntToStr(n);
    if (n >= 10 && n < 100)
        n_s = u'0' + IntToStr(n);
    if (n >= 100)
        n_s = IntToStr(n);

    QString n_ss;
    if (n <= kEndOfSection1)
        n_ss = QStringLiteral("1.") + n_s;
    if (n > kEndOfSection1 && n <= kEndOfSection2)
        n_ss = QStringLiteral("2.") + threeDigits(n - kEndOfSection1);
    if (n > kEndOfSection2 && n <= kEndOfSection3)
        n_ss = QStringLiteral("3.") + threeDigits(n - kEndOfSection2);
    if (n > kEndOfSection3)
        n_ss = QStringLiteral("4.") + threeDigits(n - kEndOfSection3);
    return n_ss;
}

void QuizEngine::Button2Click()
{
    m_window.setNextEnabled(false);
    const NextEnabler enableAtEnd(m_window);
    const qint32 startStr = n_str;
    const qint32 startVopr = n_vopr;

    n_vopr = wrapAdd(StrToInt(m_window.entryText()), -1);
    const qint32 ownVopr = n_vopr;
    const qint32 n = StrToInt(m_window.entryText());
    const QString n_ss = taskCodeFor(n);

    // Hand control back once per header that does not match, so the window stays live.
    const qint32 count = m_bank.count();
    qint32 i = 0;
    for (; i < count; ++i) {
        s = m_bank.at(i);
        if (s.startsWith(kHeaderWord)) {
            if (QStringView(s).mid(11, 5) == n_ss)
                break;
            m_window.processMessages();
        }
    }

    // A number with no task leaves the user where they were instead of off the bank. Only this
    // go-to's own change is undone: where a go-to run inside the scan moved the position, that
    // position stands.
    if (i == count) {
        // cppcheck-suppress knownConditionTrueFalse ; processMessages() may have run a go-to
        if (n_str == startStr && n_vopr == ownVopr)
            n_vopr = startVopr;
        throw DrillError(QStringLiteral("Нет задания с номером %1").arg(IntToStr(n)));
    }
    n_str = i;
}
