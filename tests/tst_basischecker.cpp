// The build's basis check: each section's basis file held to the bank, task by task.
#include "basischecker.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Sections of 3, 2, 1 and 1 tasks; 2.002 is still the placeholder of an unwritten task.
QList<BankTask> fixtureTasks()
{
    // Runs BasisChecker over a seven-task bank and four basis files, one per section, each line a
    // task code, a tab and a provision. A sound set maps every written task to its provision,
    // while 2.002, whose question is placeholder text, gets no entry and one note. A file left
    // with no content counts as absent and gives a note and an entry in absentSections rather than
    // a problem, whereas an empty QByteArray is a present file and fails. Broken rows check the
    // first problem's file, line and reason and the total number of problems.
    QStringList lines;
    // Each task takes four lines: header, question and two answers, the second correct.
    const auto task = [&](const QString &code, const QString &question) {
        lines << u"Задание {{ %1 }}"_s.arg(code) << question << u"?  а"_s << u"#  б"_s;
    };
    for (const QString &code : {u"1.001"_s, u"1.002"_s, u"1.003"_s, u"2.001"_s})
        task(code, u"Вопрос %1?"_s.arg(code));
    task(u"2.002"_s, u"Текст вопроса 2.002 ещё не написан"_s);
    task(u"3.001"_s, u"Вопрос 3.001?"_s);
    task(u"4.001"_s, u"Вопрос 4.001?"_s);
    // split() turns the flat line list into tasks in bank order.
    return BankTask::split(lines);
}

const QByteArray kSection1 = "1.001\tЗК РФ, ст. 11.1, п. 1\n"
                             "1.002\tГК РФ, ст. 128\n"
                             "1.003\tГК РФ, ст. 130, п. 1\n";

QList<BasisFile> soundFiles()
{
    // Section 4 has no final newline and must still pass.
    return {{u"basis/section1.tsv"_s, kSection1},
            {u"basis/section2.tsv"_s, QByteArray("2.001\t218-ФЗ, ст. 14\n")},
            {u"basis/section3.tsv"_s, QByteArray("3.001\t218-ФЗ, ст. 26\n")},
            {u"basis/section4.tsv"_s, QByteArray("4.001\t218-ФЗ, ст. 27")}};
}

// Yields an empty string when there are no problems, so comparing it to QString() prints every
// problem on failure.
QString joined(const QList<BankProblem> &problems)
{
    QStringList out;
    for (const BankProblem &p : problems)
        out << p.toString();
    return out.join(u'\n');
}

} // namespace

class TestBasisChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soundBasisPasses();
    void absentFileIsANoteNotAFault();
    void brokenBasisRejected_data();
    void brokenBasisRejected();
};

void TestBasisChecker::soundBasisPasses()
{
    const BasisChecker::Result r = BasisChecker().check(fixtureTasks(), soundFiles());
    QCOMPARE(joined(r.problems), QString());
    // Six of the seven tasks, all but the unwritten 2.002.
    QCOMPARE(r.basis.provisions.size(), 6);
    QCOMPARE(r.basis.provisions.value(u"1.001"_s), u"ЗК РФ, ст. 11.1, п. 1"_s);
    QCOMPARE(r.basis.provisions.value(u"4.001"_s), u"218-ФЗ, ст. 27"_s);
    QVERIFY(!r.basis.provisions.contains(u"2.002"_s));
    QVERIFY(r.basis.absentSections.isEmpty());
    // The unwritten task may go without a line, and the build says so once.
    QCOMPARE(r.notes, QStringList{u"basis/section2.tsv: 1 task(s) of section 2 not written yet, "
                                  "without a basis line"_s});
}

void TestBasisChecker::absentFileIsANoteNotAFault()
{
    QList<BasisFile> files = soundFiles();
    files[0].content.reset();
    files[2].content.reset();
    const BasisChecker::Result r = BasisChecker().check(fixtureTasks(), files);
    QCOMPARE(joined(r.problems), QString());
    QCOMPARE(r.basis.absentSections, (QList<int>{1, 3}));
    QVERIFY(!r.basis.provisions.contains(u"1.001"_s));
    QVERIFY(r.basis.provisions.contains(u"2.001"_s));
    // Three notes: the two absences checked below and one more.
    QCOMPARE(r.notes.size(), 3);
    QCOMPARE(r.notes[0],
             u"basis/section1.tsv: absent; section 1 goes on the answer sheet without its basis"_s);
    QCOMPARE(r.notes[2],
             u"basis/section3.tsv: absent; section 3 goes on the answer sheet without its basis"_s);
}

void TestBasisChecker::brokenBasisRejected_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("problems"); // one fault is reported once, not again as a missing task

    const auto s1 = [](const QByteArray &from, const QByteArray &to) {
        QByteArray c = kSection1;
        Q_ASSERT(c.contains(from));
        return c.replace(from, to);
    };
    QTest::newRow("code missing") << 1 << s1("1.002\tГК РФ, ст. 128\n", "") << 2
                                  << u"task 1.002 has no basis line"_s << 1;
    QTest::newRow("last code missing") << 1 << s1("1.003\tГК РФ, ст. 130, п. 1\n", "") << 3
                                       << u"task 1.003 has no basis line"_s << 1;
    QTest::newRow("empty file") << 3 << QByteArray() << 1 << u"task 3.001 has no basis line"_s << 1;
    // The unwritten 2.002 may go without a line, but 2.001 in the same section may not.
    QTest::newRow("written task of a half-written section")
        << 2 << QByteArray() << 1 << u"task 2.001 has no basis line"_s << 1;
    QTest::newRow("code repeated")
        << 1 << s1("1.002\tГК РФ, ст. 128\n", "1.002\tГК РФ, ст. 128\n1.002\tГК РФ, ст. 129\n") << 3
        << u"task 1.002 twice, first on line 2"_s << 1;
    // The problem is placed on 1.002's own line, 3, after 1.003 has already appeared.
    QTest::newRow("codes swapped")
        << 1 << QByteArray("1.001\tА\n1.003\tВ\n1.002\tБ\n") << 3
        << u"task 1.002 out of order: it comes before 1.003 in the bank"_s << 1;
    QTest::newRow("unknown code") << 1 << kSection1 + "1.004\tГК РФ, ст. 131\n"
                                  << 4 << u"«1.004» is no task of section 1"_s << 1;
    QTest::newRow("code of another section")
        << 1 << s1("1.003", "2.001") << 3 << u"«2.001» is no task of section 1"_s << 2;
    // Two problems: the unknown code and the missing 1.001.
    QTest::newRow("malformed code")
        << 1 << s1("1.001", "1.1") << 1 << u"«1.1» is no task of section 1"_s << 2;
    // Without a tab the line is rejected whole, so 1.002 is also counted as missing, giving two
    // problems.
    QTest::newRow("no tab") << 1 << s1("1.002\t", "1.002 ") << 2
                            << u"expected «code<TAB>provision»"_s << 2;
    QTest::newRow("empty provision")
        << 1 << s1("\tГК РФ, ст. 128", "\t") << 2 << u"empty provision for 1.002"_s << 1;
    QTest::newRow("blank provision")
        << 1 << s1("\tГК РФ, ст. 128", "\t   ") << 2 << u"empty provision for 1.002"_s << 1;
    QTest::newRow("blank before the provision")
        << 1 << s1("\tГК РФ, ст. 128", "\t ГК РФ, ст. 128") << 2
        << u"blank at the start or end of the provision for 1.002"_s << 1;
    QTest::newRow("second tab") << 1 << s1("ст. 128", "ст.\t128") << 2
                                << u"a second tab in the line of 1.002"_s << 1;
    QTest::newRow("empty line") << 1 << s1("128\n", "128\n\n") << 3 << u"empty line"_s << 1;
    QTest::newRow("CR LF line ends") << 1 << s1("128\n", "128\r\n") << 2
                                     << u"carriage return (the files take LF line ends)"_s << 1;
    QTest::newRow("not UTF-8") << 1 << s1("ст. 128", "ст. \xff") << 2 << u"not valid UTF-8"_s << 1;
    QTest::newRow("problems in line order")
        << 1 << QByteArray("1.002\tБ\n1.003\tВ \n") << 1 << u"task 1.001 has no basis line"_s << 2;
}

void TestBasisChecker::brokenBasisRejected()
{
    QFETCH(int, section);
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QFETCH(QString, reason);
    QFETCH(int, problems);

    QList<BasisFile> files = soundFiles();
    files[section - 1].content = content;
    const BasisChecker::Result r = BasisChecker().check(fixtureTasks(), files);
    // The joined problems become the failure message, so a wrong count shows what was reported.
    QVERIFY2(r.problems.size() == problems, qPrintable(joined(r.problems)));
    QCOMPARE(r.problems.first().toString(),
             u"basis/section%1.tsv:%2: %3"_s.arg(section).arg(line).arg(reason));
}

QTEST_GUILESS_MAIN(TestBasisChecker)
#include "tst_basischecker.moc"
