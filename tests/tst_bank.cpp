// The built-in bank: its shape, the fixed tasks, and the line list's bounds.
#include "bankchecker.h"
#include "listerror.h"
#include "realbank.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The two-answer tasks by section, as the bank's shape fixes them.
QList<int> ranges(std::initializer_list<std::pair<int, int>> spans)
{
    // Checks the built-in RealBank against figures fixed in these tests: the total of lines and
    // tasks, the tasks per section, which tasks have two answers, where headers sit, the exact
    // text of two tasks, and exactly one correct answer per task. Every test slot reads the one
    // shared bank and none changes it. Reading the line list outside its bounds must throw
    // ListError with the index in the message. The last slot rebuilds the lines from the four
    // section files with BankChecker and requires them to equal the built-in list line for line.
    QList<int> out;
    // Each pair is an inclusive span, so {8, 8} adds only 8 and {19, 20} adds 19 and 20; spans are
    // appended in the order given, with no sorting or merging.
    for (auto [a, b] : spans)
        for (int o = a; o <= b; ++o)
            out << o;
    return out;
}

// Collects the codes of the tasks that have two answers instead of three, written the way the
// bank's headers write them.
QSet<QString> twoAnswerCodes()
{
    QSet<QString> codes;
    // Pads the ordinal to three digits after the section and a dot, so section 1, ordinal 8
    // becomes 1.008, the same text a header carries.
    const auto add = [&](int section, const QList<int> &ordinals) {
        for (int o : ordinals)
            codes << u"%1.%2"_s.arg(section).arg(o, 3, 10, QLatin1Char('0'));
    };
    add(1,
        ranges({{8, 8},     {19, 20},   {26, 26},   {60, 60},   {95, 95},   {98, 98},   {109, 110},
                {113, 113}, {117, 118}, {121, 121}, {125, 127}, {130, 130}, {134, 135}, {141, 141},
                {155, 156}, {166, 167}, {172, 172}, {174, 174}, {176, 177}, {179, 183}, {187, 189},
                {193, 193}, {195, 195}, {197, 198}, {201, 202}, {206, 207}, {210, 212}, {231, 231},
                {233, 237}, {239, 240}, {248, 251}, {258, 258}, {262, 262}, {269, 271}}));
    add(2,
        ranges({{49, 49},   {62, 62},   {65, 65},   {67, 67},   {82, 83},   {106, 108}, {135, 135},
                {137, 139}, {148, 148}, {154, 156}, {204, 204}, {219, 219}, {223, 223}, {238, 238},
                {240, 240}, {246, 247}, {249, 251}, {253, 253}, {256, 261}, {265, 266}, {275, 275},
                {277, 277}, {279, 281}, {283, 284}, {299, 299}, {302, 303}, {305, 305}, {307, 307},
                {310, 310}, {312, 312}, {314, 314}, {324, 327}, {331, 331}, {334, 340}, {344, 346},
                {348, 354}, {360, 360}, {364, 366}, {387, 390}, {393, 394}, {407, 408}, {425, 426},
                {432, 435}, {448, 450}, {459, 461}, {463, 465}, {467, 467}, {469, 473}, {475, 476},
                {483, 485}, {493, 494}, {499, 499}, {508, 515}, {519, 519}, {524, 524}, {550, 550},
                {555, 560}, {571, 572}, {585, 588}, {591, 592}, {594, 594}, {598, 598}, {606, 606},
                {617, 617}, {623, 625}, {629, 629}, {636, 636}, {645, 652}, {657, 662}, {664, 664},
                {668, 669}, {672, 676}, {687, 692}, {697, 698}, {702, 703}, {705, 705}, {752, 753},
                {755, 757}, {768, 770}, {773, 773}, {783, 783}, {791, 791}, {807, 808}, {822, 827},
                {844, 844}}));
    // Here the braces make a two-element list passed straight to add, so only ordinals 193 and 221
    // are added for section 3.
    add(3, {193, 221});
    // The set drops any repeated code; shape() pins its size at 267.
    return codes;
}

// Reads section1.txt to section4.txt from the directory named by DRILL_BANK_SOURCE_DIR; a file
// that will not open ends the whole run through qFatal instead of failing one check.
QList<BankFile> sourceFiles()
{
    QList<BankFile> files;
    for (int n = 1; n <= 4; ++n) {
        QFile f(QStringLiteral(DRILL_BANK_SOURCE_DIR "/section%1.txt").arg(n));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(f.fileName()));
        // The raw bytes are kept as read; decoding and all checks are left to BankChecker.
        files.append({f.fileName(), f.readAll()});
    }
    return files;
}

} // namespace

class TestBank : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shape();
    void headersAtTheirIndices_data();
    void headersAtTheirIndices();
    void fixedTasksWordForWord();
    void oneCorrectAnswerPerTask();
    void readingOutOfRangeFails_data();
    void readingOutOfRangeFails();
    void builtInMatchesTheSourceFiles();

private:
    // One bank for all slots; since the tests only read it, their order does not matter.
    RealBank bank;
};

void TestBank::shape()
{
    QCOMPARE(bank.lines.count(), 7518);
    QCOMPARE(bank.tasks.size(), 1557);
    const QSet<QString> two = twoAnswerCodes();
    QCOMPARE(two.size(), 267);
    // Indexed directly by the first digit of the code, 1 to 4, so slot 0 stays unused.
    int perSection[5] = {};
    for (const RealBank::Task &t : bank.tasks) {
        ++perSection[t.code[0].digitValue()];
        // A task has two answers exactly when its code is in the two-answer set, and three
        // otherwise.
        QCOMPARE(t.answers.size(), two.contains(t.code) ? 2 : 3);
        // The line at the task's stored header index must be the full header built from the task's
        // own code.
        QCOMPARE(bank.lines.at(t.header), u"Задание {{ "_s + t.code + u" }}"_s);
    }
    // The four counts add up to 1557, the task total checked above.
    QCOMPARE(perSection[1], 386);
    QCOMPARE(perSection[2], 875);
    QCOMPARE(perSection[3], 245);
    QCOMPARE(perSection[4], 51);
    // The last line is the third answer of the last task.
    QCOMPARE(bank.tasks.last().answers.size(), 3);
    // Index 7517 is the last of the 7518 lines.
    QCOMPARE(bank.tasks.last().answers[2], bank.lines.at(7517));
}

void TestBank::headersAtTheirIndices_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::newRow("first") << 0 << u"1.001"_s;
    QTest::newRow("first two-answer task") << 35 << u"1.008"_s;
    // 1.008 has two answers and takes four lines, 35 to 38, so 1.009 starts at 39.
    QTest::newRow("after it") << 39 << u"1.009"_s;
    QTest::newRow("section 2") << 1866 << u"2.001"_s;
    QTest::newRow("no correct answer originally") << -1 << u"2.167"_s;
    QTest::newRow("section 3") << 6040 << u"3.001"_s;
    QTest::newRow("section 4") << 7263 << u"4.001"_s;
    QTest::newRow("last") << 7513 << u"4.051"_s;
}

void TestBank::headersAtTheirIndices()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    const RealBank::Task &t = bank.byCode(code);
    // A negative index in the table skips the position check, leaving only the text check below.
    if (index >= 0)
        QCOMPARE(t.header, index);
    // The engine cuts the code from position 12, five characters.
    QCOMPARE(bank.lines.at(t.header).mid(11, 5), code);
}

void TestBank::fixedTasksWordForWord()
{
    // Adjacent literals join into one string, so each element here is a single bank line even
    // where it spans several source lines.
    const QStringList first = {
        u"Задание {{ 1.001 }}"_s,
        u"В соответствии с положениями Земельного кодекса Российской Федерации земельный участок "
        u"это:"_s,
        u"?  часть поверхности земли (в том числе поверхностный почвенный слой), границы которой "
        u"описаны и удостоверены в установленном порядке уполномоченным государственным органом"_s,
        u"#  часть земной поверхности, границы которой определены в соответствии с федеральными "
        u"законами"_s,
        u"?  часть поверхности земли и все что находится над и под поверхностью земельного "
        u"участка, "
        u"если иное не предусмотрено федеральными законами о недрах, об использовании воздушного "
        u"пространства и иными федеральными законами"_s};
    const QStringList eighth = {
        u"Задание {{ 1.008 }}"_s,
        u"Относятся ли земельные участки, участки недр и все, что прочно связано с землей к "
        u"недвижимому имуществу?"_s,
        u"?  нет"_s, u"#  да"_s};
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(bank.lines.at(i), first[i]);
    for (int i = 0; i < eighth.size(); ++i)
        QCOMPARE(bank.lines.at(35 + i), eighth[i]);
}

void TestBank::oneCorrectAnswerPerTask()
{
    // Counts how often the correct answer sits in the first, second or third slot.
    int bySlot[3] = {};
    for (const RealBank::Task &t : bank.tasks) {
        int correct = 0;
        for (int n = 0; n < t.answers.size(); ++n) {
            // A leading '#' marks the correct answer; the others begin with '?'.
            if (t.answers[n].startsWith(u'#')) {
                ++correct;
                ++bySlot[n];
            }
        }
        // The task code is the failure message, so a failing task is named.
        QVERIFY2(correct == 1, qPrintable(t.code));
    }
    // The spread of the correct slot: 595, 521 and 439, plus 2.577 in the first slot and 2.167
    // in the third, the two tasks that were stored with no correct answer.
    QCOMPARE(bySlot[0], 596);
    QCOMPARE(bySlot[1], 521);
    QCOMPARE(bySlot[2], 440);
    QVERIFY(bank.byCode(u"2.577"_s).answers[0].startsWith(u'#'));
    QVERIFY(bank.byCode(u"2.167"_s).answers[2].startsWith(u'#'));
}

void TestBank::readingOutOfRangeFails_data()
{
    // 2147483647 is the largest value an int holds.
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("message");
    QTest::newRow("one past the end") << qint64(7518) << u"List index out of bounds (7518)"_s;
    QTest::newRow("far past") << qint64(2147483647) << u"List index out of bounds (2147483647)"_s;
    QTest::newRow("negative") << qint64(-1) << u"List index out of bounds (-1)"_s;
}

void TestBank::readingOutOfRangeFails()
{
    QFETCH(qint64, index);
    QFETCH(QString, message);
    // at() must throw; reaching QFAIL means it returned. An exception of any other type is not
    // caught here.
    try {
        bank.lines.at(index);
        QFAIL("no error");
    } catch (const ListError &e) {
        QCOMPARE(e.message(), message);
    }
}

void TestBank::builtInMatchesTheSourceFiles()
{
    // The expected section sizes and total are the same figures shape() checks on the built-in
    // bank.
    const BankChecker::Result r = BankChecker({386, 875, 245, 51}, 7518).check(sourceFiles());
    // Every problem is printed before the check, so a failure shows all of them, not just that
    // some exist.
    for (const BankProblem &p : r.problems)
        qWarning("%s", qPrintable(p.toString()));
    QVERIFY(r.problems.isEmpty());
    // Sizes are compared first so the loop index stays within both lists.
    QCOMPARE(r.lines.size(), bank.lines.count());
    for (int i = 0; i < r.lines.size(); ++i)
        QCOMPARE(bank.lines.at(i), r.lines[i]);
}

QTEST_GUILESS_MAIN(TestBank)
#include "tst_bank.moc"
