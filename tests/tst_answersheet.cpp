// The answer sheet: built from a small fixture bank and basis and read back as XML, then the
// build step that makes it, and the sheet the build made from the real bank.
#include "answersheet.h"
#include "realbank.h"

#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A block of the page (a section or a task) and the texts of its headings, paragraphs and
// list items, each with its class.
struct Block
{
    // The element's id attribute; for a task it is compared with the task's code.
    QString id;
    QString href; // the first link in it
    struct Text
    {
        QString element;
        QString cls;
        QString text;
    };
    QList<Text> texts;

    // Filters by class only when cls is given. The default, a null QString, matches any class,
    // while an empty non-null cls matches only elements without a class.
    QStringList all(const QString &element, const QString &cls = {}) const
    {
        QStringList out;
        for (const Text &t : texts)
            if (t.element == element && (cls.isNull() || t.cls == cls))
                out << t.text;
        return out;
    }
};

struct Page
{
    QString error; // empty when the page is well-formed
    QList<Block> sections;
    QList<Block> tasks;
    QStringList ids;
    QStringList links; // every href
    // Names of every element seen, so selfContained can prove that no fetching element appears.
    QSet<QString> elements;
    QStringList sources; // every src attribute
};

// The sheet is written well-formed, so a reader of XML can check what a browser will show.
Page read(const QByteArray &html)
{
    // Walks the tokens once, keeping one current section and one current task. Texts go to
    // whichever block was opened last, and the end of an article points block back at its section.
    Page page;
    QXmlStreamReader xml(html);
    Block section;
    Block task;
    // Null before the first section and after each one closes, so text outside sections is never
    // collected.
    Block *block = nullptr;
    Block::Text *text = nullptr;
    int depth = 0;
    // Only the outermost h2, h3, p or li is collected. Its depth is remembered so that nested
    // inline elements add to its text, and the text ends only at its own end tag.
    int textDepth = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QString name = xml.name().toString();
            const QXmlStreamAttributes attrs = xml.attributes();
            page.elements.insert(name);
            if (attrs.hasAttribute(u"src"_s))
                page.sources << attrs.value(u"src"_s).toString();
            if (attrs.hasAttribute(u"href"_s))
                page.links << attrs.value(u"href"_s).toString();
            const QString id = attrs.value(u"id"_s).toString();
            if (!id.isEmpty())
                page.ids << id;
            if (name == u"section") {
                // Assigning replaces the previous section entirely. A section's own texts, before
                // and after its articles, stay in the section, while each article's texts go to
                // the task.
                section = {id, {}, {}};
                block = &section;
            } else if (name == u"article") {
                task = {id, {}, {}};
                block = &task;
            } else if (block && name == u"a" && block->href.isEmpty()) {
                block->href = attrs.value(u"href"_s).toString();
            }
            if (block && !text &&
                (name == u"h2" || name == u"h3" || name == u"p" || name == u"li")) {
                block->texts.append({name, attrs.value(u"class"_s).toString(), {}});
                text = &block->texts.last();
                textDepth = depth;
            }
        } else if (xml.isCharacters() && text) {
            // Appended, so characters split around nested elements join into one string.
            text->text += xml.text();
        } else if (xml.isEndElement()) {
            if (depth == textDepth) {
                text = nullptr;
                textDepth = -1;
            }
            --depth;
            if (xml.name() == u"article") {
                // Tasks are copied out in document order, which is the order everyTaskOnceInOrder
                // compares against.
                page.tasks.append(task);
                block = &section;
            } else if (xml.name() == u"section") {
                page.sections.append(section);
                block = nullptr;
            }
        }
    }
    // On a parse error the page keeps what was read so far, and error is filled; every reader of a
    // page first expects error to be empty.
    if (xml.hasError())
        page.error = u"%1 at line %2"_s.arg(xml.errorString()).arg(xml.lineNumber());
    return page;
}

// Sections 1 to 4; markup and place markers in the texts; 2.002 unwritten; 2.003 with no "#";
// section 3's basis file absent.
const QStringList kBank = {
    u"Задание {{ 1.001 }}"_s,
    u"Что значит <b>жирный</b> & \"кавычки\" и %1?"_s,
    u"?  нет <i>"_s,
    u"#  да & еще"_s,
    u"?  может быть"_s,
    u"Задание {{ 1.002 }}"_s,
    u"Второй вопрос?"_s,
    u"?  ответ один"_s,
    u"#  ответ два"_s,
    u"Задание {{ 2.001 }}"_s,
    u"Вопрос 2.001?"_s,
    u"#  первый"_s,
    u"?  второй"_s,
    u"?  третий"_s,
    u"Задание {{ 2.002 }}"_s,
    u"Текст вопроса 2.002 ещё не написан"_s,
    u"#  Вариант 1"_s,
    u"?  Вариант 2"_s,
    u"?  Вариант 3"_s,
    u"Задание {{ 2.003 }}"_s,
    u"Вопрос без верного ответа?"_s,
    u"?  а"_s,
    u"?  б"_s,
    u"?  в"_s,
    u"Задание {{ 3.001 }}"_s,
    u"Вопрос 3.001?"_s,
    u"?  а"_s,
    u"#  б"_s,
    u"Задание {{ 4.001 }}"_s,
    u"Вопрос 4.001?"_s,
    u"?  а"_s,
    u"?  б"_s,
    u"#  в"_s,
};

// Besides the gaps the bank comment names, 4.001's provision carries markup and %1, so escaping is
// tested on basis text as well as on bank text.
Basis fixtureBasis()
{
    Basis b;
    b.provisions = {{u"1.001"_s, u"ЗК РФ, ст. 11.1"_s},
                    {u"1.002"_s, u"ГК РФ, ст. 128"_s},
                    {u"2.001"_s, u"221-ФЗ, ст. 29"_s},
                    {u"2.003"_s, u"221-ФЗ, ст. 30"_s},
                    {u"4.001"_s, u"ст. 1 <п. 2> & \"3\" %1"_s}};
    b.absentSections = {3};
    return b;
}

// Prefix the sheet puts before the right answer; it is stripped before answers are compared with
// the bank.
const QString kRight = u"✓ Верный ответ: "_s;

} // namespace

class TestAnswerSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyTaskOnceInOrder();
    void rightAnswerMarkedInWords();
    void basisShownOrSaidToBeMissing();
    void bankMarkupStaysText();
    void anchorsUniqueAndLinksResolve();
    void selfContained();
    void buildStepWritesTheSheet();
    void buildStepStopsOnABrokenBasis();
    void realSheetMatchesTheBuiltInBank();

private:
    // Built once in initTestCase and only read by the test functions that follow.
    QList<BankTask> tasks;
    QByteArray html;
    Page page;
};

void TestAnswerSheet::initTestCase()
{
    tasks = BankTask::split(kBank);
    // kBank has seven headers.
    QCOMPARE(tasks.size(), 7);
    html = AnswerSheet::html(tasks, fixtureBasis());
    page = read(html);
    QCOMPARE(page.error, QString());
}

void TestAnswerSheet::everyTaskOnceInOrder()
{
    QCOMPARE(page.tasks.size(), tasks.size());
    for (int i = 0; i < tasks.size(); ++i) {
        const BankTask &t = tasks[i];
        const Block &shown = page.tasks[i];
        QCOMPARE(shown.id, t.code);
        // The heading shows the code and the task's 1-based position in the sheet; the fifth task
        // reads "Задание 2.003 № 5".
        QCOMPARE(shown.all(u"h3"_s), QStringList{u"Задание %1 № %2"_s.arg(t.code).arg(i + 1)});
        QCOMPARE(shown.all(u"p"_s, u"q"_s), QStringList{t.question});
        QStringList answers = shown.all(u"li"_s);
        for (QString &a : answers)
            if (a.startsWith(kRight))
                a.remove(0, kRight.size());
        QStringList stored;
        for (const QString &a : t.answers)
            stored << a.mid(3);
        QCOMPARE(answers, stored);
    }
    QStringList sections;
    for (const Block &s : page.sections)
        sections << s.all(u"h2"_s);
    // Each section has one h2, so there are four texts. Section 3's title must appear even though
    // its basis file is absent.
    QCOMPARE(sections.size(), 4);
    QCOMPARE(sections[2], u"Раздел 3. Государственный кадастр недвижимости и кадастровый учет"_s);
}

void TestAnswerSheet::rightAnswerMarkedInWords()
{
    for (int i = 0; i < tasks.size(); ++i) {
        const Block &shown = page.tasks[i];
        QList<int> stored;
        // Indexes of the answers stored with "#". The sheet must mark the same ones both with
        // class ok and with the kRight wording, so the mark does not rest on styling alone.
        for (int n = 0; n < tasks[i].answers.size(); ++n)
            if (tasks[i].answers[n].startsWith(u'#'))
                stored << n;
        QList<int> marked;
        QList<int> said;
        const QList<Block::Text> &texts = shown.texts;
        int n = 0;
        for (const Block::Text &t : texts) {
            if (t.element != u"li")
                continue;
            if (t.cls == u"ok")
                marked << n;
            if (t.text.startsWith(kRight))
                said << n;
            ++n;
        }
        QCOMPARE(marked, stored);
        QCOMPARE(said, stored);
        const bool noneNote = shown.all(u"p"_s, u"note"_s)
                                  .contains(u"Верного ответа в этом задании нет: все ответы "
                                            "помечены как неверные."_s);
        // The note must appear exactly when no answer is marked; in kBank that is only 2.003,
        // which is tasks[4].
        QCOMPARE(noneNote, stored.isEmpty());
    }
    QCOMPARE(page.tasks[4].id, u"2.003"_s);
    QVERIFY(page.tasks[4].all(u"li"_s, u"ok"_s).isEmpty());
}

void TestAnswerSheet::basisShownOrSaidToBeMissing()
{
    const Basis basis = fixtureBasis();
    for (const Block &shown : page.tasks) {
        const QStringList lines = shown.all(u"p"_s, u"b"_s);
        // A task with a provision shows exactly one basis line. Every other task, 2.002 and 3.001
        // included, shows none.
        if (basis.provisions.contains(shown.id))
            QCOMPARE(lines, QStringList{u"Основание: "_s + basis.provisions[shown.id]});
        else
            QVERIFY2(lines.isEmpty(), qPrintable(shown.id));
    }
    // The unwritten task of a section that has its file says why it has none.
    QCOMPARE(page.tasks[3].all(u"p"_s, u"note"_s),
             QStringList{u"Задание еще не написано, основания у него пока нет."_s});
    // A section whose file is absent says so once, above its tasks, and nothing per task.
    for (const Block &s : page.sections) {
        const QStringList notes = s.all(u"p"_s, u"note"_s);
        // Only r3, the id of the section whose basis file is absent, may carry a section note.
        if (s.id == u"r3")
            QCOMPARE(notes, QStringList{u"Основания к заданиям этого раздела еще не записаны, "
                                        "поэтому у заданий ниже их нет."_s});
        else
            QVERIFY2(notes.isEmpty(), qPrintable(s.id));
    }
    // tasks[5] is 3.001; its section's note stands in for it, so it has no note of its own.
    QVERIFY(page.tasks[5].all(u"p"_s, u"note"_s).isEmpty());
}

void TestAnswerSheet::bankMarkupStaysText()
{
    // Raw markup from the bank or the basis must never appear in the page bytes; the next two
    // lines check the escaped forms.
    for (const char *raw : {"<b>жирный", "<i>", "<п. 2>", "& ", "\"кавычки\""})
        QVERIFY2(!html.contains(raw), raw);
    // The literal %1 must reach the page unchanged, so no substitution ran on the bank text.
    QVERIFY(html.contains("&lt;b&gt;жирный&lt;/b&gt; &amp; &quot;кавычки&quot; и %1?"));
    QVERIFY(html.contains("ст. 1 &lt;п. 2&gt; &amp; &quot;3&quot; %1"));
}

void TestAnswerSheet::anchorsUniqueAndLinksResolve()
{
    // A set drops duplicates, so equal sizes mean every id is unique.
    const QSet<QString> ids(page.ids.cbegin(), page.ids.cend());
    QCOMPARE(ids.size(), page.ids.size());
    for (const BankTask &t : tasks)
        QVERIFY(ids.contains(t.code));
    for (const Block &shown : page.tasks)
        QCOMPARE(shown.href, u"#"_s + shown.id);
    // Each in-page link must point at an existing id. The only outside link allowed is the licence
    // link.
    for (const QString &link : page.links) {
        if (link.startsWith(u'#'))
            QVERIFY2(ids.contains(link.mid(1)), qPrintable(link));
        else
            QCOMPARE(link, u"https://creativecommons.org/licenses/by-sa/4.0/"_s);
    }
}

void TestAnswerSheet::selfContained()
{
    // Checks the exact opening bytes and the charset meta, so the page declares its own language
    // and encoding.
    QVERIFY(html.startsWith("<!DOCTYPE html>\n<html lang=\"ru\">"));
    QVERIFY(html.contains("<meta charset=\"utf-8\"/>"));
    QVERIFY(page.elements.contains(u"style"_s));
    // No element that loads another resource and no src attribute anywhere, so the file needs
    // nothing beside itself.
    for (const QString &fetching : {u"script"_s, u"link"_s, u"img"_s, u"iframe"_s, u"object"_s})
        QVERIFY2(!page.elements.contains(fetching), qPrintable(fetching));
    QCOMPARE(page.sources, QStringList());
}

namespace {

// The build step as the build runs it, on a sound bank of 2, 1, 1 and 1 tasks in a folder.
struct Step
{
    // Removed with its files when the Step is destroyed, so each test starts from a fresh folder.
    QTemporaryDir dir;
    int exitCode = -1;
    QString out;
    QString err;

    Step()
    {
        // A question with three answers; 1.001 has two instead, so both task shapes reach the
        // tool.
        const QByteArray three = "Вопрос?\n?  а\n#  б\n?  в\n";
        write(u"section1.txt"_s,
              "Задание {{ 1.001 }}\nВопрос?\n?  а\n#  б\nЗадание {{ 1.002 }}\n" + three);
        // Sections 2 to 4 each hold one task numbered n.001, matching --sections 2,1,1,1.
        for (int n = 2; n <= 4; ++n)
            write(u"section%1.txt"_s.arg(n),
                  "Задание {{ " + QByteArray::number(n) + ".001 }}\n" + three);
        QVERIFY(QDir(dir.path()).mkdir(u"basis"_s));
        write(u"basis/section1.tsv"_s, "1.001\tГК РФ, ст. 1\n1.002\tГК РФ, ст. 2\n");
        write(u"basis/section2.tsv"_s, "2.001\t221-ФЗ, ст. 1\n");
        // No section3.tsv is written, which buildStepWritesTheSheet expects the tool to report on
        // standard output.
        write(u"basis/section4.tsv"_s, "4.001\t218-ФЗ, ст. 1\n");
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    void write(const QString &name, const QByteArray &content)
    {
        QFile f(path(name));
        // QVERIFY here only returns from write, recording the failure; the constructor goes on
        // with the remaining files.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    void run()
    {
        QProcess tool;
        // 24 is the line count of the four files: 9 in section1.txt (a two-answer and a
        // three-answer task) and 5 in each of the other three.
        QStringList args = {u"--sections"_s, u"2,1,1,1"_s,           u"--lines"_s,
                            u"24"_s,         u"--basis"_s,           path(u"basis"_s),
                            u"--sheet"_s,    path(u"answers.html"_s)};
        for (int n = 1; n <= 4; ++n)
            args << path(u"section%1.txt"_s.arg(n));
        // The tool's path comes from the build as DRILL_BANKCHECK.
        tool.start(QStringLiteral(DRILL_BANKCHECK), args);
        // waitForFinished gives up after its default 30 seconds, which fails the step.
        QVERIFY(tool.waitForFinished());
        exitCode = tool.exitCode();
        out = QString::fromUtf8(tool.readAllStandardOutput());
        err = QString::fromUtf8(tool.readAllStandardError());
    }
};

} // namespace

void TestAnswerSheet::buildStepWritesTheSheet()
{
    Step step;
    step.run();
    QCOMPARE(step.err, QString());
    QCOMPARE(step.exitCode, 0);
    // The absent file is said once, and the sheet is made all the same.
    QCOMPARE(step.out, step.path(u"basis/section3.tsv"_s) +
                           u": absent; section 3 goes on the answer sheet without its basis\n"_s);
    QFile f(step.path(u"answers.html"_s));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const Page built = read(f.readAll());
    QCOMPARE(built.error, QString());
    QCOMPARE(built.tasks.size(), 5);
    // tasks[1] is 1.002, whose basis is the second line of section1.tsv. tasks[3] is 3.001, in the
    // section without a file.
    QCOMPARE(built.tasks[1].all(u"p"_s, u"b"_s), QStringList{u"Основание: ГК РФ, ст. 2"_s});
    QVERIFY(built.tasks[3].all(u"p"_s, u"b"_s).isEmpty());
}

void TestAnswerSheet::buildStepStopsOnABrokenBasis()
{
    Step step;
    step.write(u"basis/section1.tsv"_s, "1.001\tГК РФ, ст. 1\n");
    step.run();
    QCOMPARE(step.exitCode, 1);
    QCOMPARE(step.err.split(u'\n').first(),
             step.path(u"basis/section1.tsv"_s) + u":2: task 1.002 has no basis line"_s);
    QVERIFY(!QFile::exists(step.path(u"answers.html"_s)));
}

void TestAnswerSheet::realSheetMatchesTheBuiltInBank()
{
    if (QStringLiteral(DRILL_ANSWER_SHEET).isEmpty())
        QSKIP("this build has no basis folder, so no answer sheet");
    QFile f(QStringLiteral(DRILL_ANSWER_SHEET));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const Page real = read(f.readAll());
    QCOMPARE(real.error, QString());
    // RealBank finds the tasks by its own walk of the lines, so the sheet is checked against a
    // reading of the bank that does not go through the sheet's code.
    const RealBank bank;
    QCOMPARE(real.tasks.size(), bank.tasks.size());
    for (int i = 0; i < bank.tasks.size(); ++i) {
        const RealBank::Task &t = bank.tasks[i];
        const Block &shown = real.tasks[i];
        QCOMPARE(shown.id, t.code);
        QCOMPARE(shown.all(u"p"_s, u"q"_s), QStringList{bank.lines.at(t.header + 1)});
        QStringList expected;
        // Expected item: kRight before a "#" answer, then the text after the three-character
        // marker.
        for (const QString &a : t.answers)
            expected << (a.startsWith(u'#') ? kRight : QString()) + a.mid(3);
        QCOMPARE(shown.all(u"li"_s), expected);
    }
}

// Runs the tests without a GUI application; the XML reader and the build step need none.
QTEST_GUILESS_MAIN(TestAnswerSheet)
#include "tst_answersheet.moc"
