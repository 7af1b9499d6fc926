/*
 * Renders a checked bank and its basis as one HTML page. html() first collects the section numbers
 * in order of first appearance and writes a header with a contents list, each entry linking to its
 * section, giving its task range through range() and noting when that section's basis is absent.
 * It then walks the tasks in bank order, opening a new section element whenever the section number
 * changes, and hands each task to task(). task() writes the question, the answers with the right
 * one marked, and the provision or a note. Every piece of bank text is HTML-escaped before it
 * enters the markup.
 */
#include "answersheet.h"

#include <iterator>

namespace {

// The subjects of the bank's four sections, as the page heads them.
const char *const kSubjects[] = {
    "Гражданское и земельное право: земельные участки, недвижимость и сделки с ней",
    "Работа кадастрового инженера: межевые и технические планы, землеустройство, геодезия и "
    "картография, техническая инвентаризация, защита информации",
    "Государственный кадастр недвижимости и кадастровый учет",
    "Государственная регистрация прав на недвижимость",
};

// Maps a section number from 1 to 4 onto its heading. Any other number, 0 or 5 for instance, gives
// an empty string, so the page still renders with a blank subject.
QString subject(int section)
{
    if (section < 1 || section > int(std::size(kSubjects)))
        return {};
    return QString::fromUtf8(kSubjects[section - 1]);
}

// Printed on paper the marks must survive without colour, so the right answer is also said in
// words and framed; a task is kept on one page where it fits.
const char *const kStyle = R"(
html{-webkit-text-size-adjust:100%}
body{margin:0 auto;max-width:48rem;padding:0 1rem 2rem;color:#1a1a1a;background:#fff;
font:1rem/1.45 "DejaVu Sans","Noto Sans",Arial,sans-serif;overflow-wrap:break-word}
h1{font-size:1.6rem;margin:1.2rem 0 .4rem}
h2{font-size:1.25rem;margin:2rem 0 .8rem;padding-top:.6rem;border-top:3px solid #1a1a1a}
nav li{margin:.3rem 0}
article{margin:0 0 1rem;padding:.6rem .8rem;border:1px solid #bbb;border-radius:4px;
scroll-margin-top:.5rem}
article:target{border-color:#0b5cad;box-shadow:0 0 0 2px #0b5cad}
h3{font-size:1rem;margin:0 0 .3rem}
h3 a{color:inherit;text-decoration:none}
.n{font-weight:normal;color:#555}
.q{margin:.2rem 0 .5rem}
ol{margin:0;padding-left:1.8rem}
li{margin:.25rem 0;padding:.2rem .4rem}
li.ok{border:2px solid #1b7a2e;border-radius:3px;background:#e6f4e8}
li.ok b{color:#14591f}
.b{margin:.5rem 0 0}
.note{margin:.5rem 0;padding:.4rem .6rem;border-left:4px solid #a66b00;background:#fff6e0}
footer{margin-top:2rem;font-size:.9rem;color:#444}
@media (max-width:30rem){
body{padding:0 .6rem 1.5rem}
article{padding:.5rem .6rem}
ol{padding-left:1.5rem}
}
@page{size:A4;margin:15mm}
@media print{
body{max-width:none;padding:0;font-size:10pt}
article{break-inside:avoid;margin:0 0 .6rem;padding:.4rem .6rem;border-color:#888}
li{margin:.15rem 0}
section+section{break-before:page}
h2,h3{break-after:avoid}
a{color:inherit;text-decoration:none}
article:target{box-shadow:none}
}
)";

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Takes the first and last task of the section in list order and reports their codes and global
// numbers, in the form «задания 2.001–2.167, № 41–207». A section with no tasks gives a fixed
// phrase instead.
QString range(const QList<BankTask> &tasks, int section)
{
    const BankTask *first = nullptr;
    const BankTask *last = nullptr;
    for (const BankTask &t : tasks) {
        if (t.section() != section)
            continue;
        if (!first)
            first = &t;
        last = &t;
    }
    if (!first)
        return QStringLiteral("заданий нет");
    return QStringLiteral("задания %1–%2, № %3–%4")
        .arg(esc(first->code), esc(last->code), QString::number(first->number),
             QString::number(last->number));
}

void task(QString &out, const BankTask &t, const Basis &basis, bool sectionHasBasis)
{
    const QString code = esc(t.code);
    // The escaped code serves as both the element id and the self-link, which is what lets a link
    // such as answers.html#1.001 land on the task.
    out += QStringLiteral("<article id=\"%1\">\n<h3><a href=\"#%1\">Задание %1</a> "
                          "<span class=\"n\">№ %2</span></h3>\n<p class=\"q\">%3</p>\n<ol>\n")
               .arg(code, QString::number(t.number), esc(t.question));
    bool marked = false;
    for (const QString &answer : t.answers) {
        // Stored answers are marker, two blanks, then text, so mid(3) keeps only the text: «#  Да»
        // becomes «Да». A leading «#» marks the right answer, and any other answer is shown plain.
        const QString text = esc(answer.mid(3));
        if (answer.startsWith(u'#')) {
            out += QStringLiteral("<li class=\"ok\"><b>✓ Верный ответ:</b> %1</li>\n").arg(text);
            marked = true;
        } else {
            out += QStringLiteral("<li>%1</li>\n").arg(text);
        }
    }
    out += QStringLiteral("</ol>\n");
    // A task with no «#» answer gets a visible note rather than silently showing no mark.
    if (!marked)
        out += QStringLiteral("<p class=\"note\">Верного ответа в этом задании нет: все ответы "
                              "помечены как неверные.</p>\n");
    // The provision is looked up by task code. When none is found, the note about an unwritten
    // task appears only if the section has basis lines at all; for an absent section, the
    // section-level note already covers every task.
    const auto provision = basis.provisions.constFind(t.code);
    if (provision != basis.provisions.cend())
        out += QStringLiteral("<p class=\"b\"><b>Основание:</b> %1</p>\n").arg(esc(*provision));
    else if (sectionHasBasis)
        out += QStringLiteral(
            "<p class=\"note\">Задание еще не написано, основания у него пока нет.</p>\n");
    out += QStringLiteral("</article>\n");
}

} // namespace

QByteArray AnswerSheet::html(const QList<BankTask> &tasks, const Basis &basis)
{
    // Sections in order of first appearance, without duplicates, drive the contents list.
    QList<int> sections;
    for (const BankTask &t : tasks)
        if (!sections.contains(t.section()))
            sections.append(t.section());

    QString out;
    // Reserves about 700 characters per task up front to cut reallocations while the page grows;
    // this is a capacity hint, not a limit.
    out.reserve(qsizetype(tasks.size()) * 700);
    out += QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
               "<title>Тренажёр по недвижимости: ответы и основания</title>\n"
               "<style>%1</style>\n</head>\n<body>\n<header>\n"
               "<h1>Тренажёр по недвижимости: ответы и основания</h1>\n"
               "<p>Все задания тренажёра по порядку, всего %2: код и сквозной номер задания, "
               "вопрос, ответы и норма, на которой основан верный ответ. Верный ответ обведен "
               "рамкой и отмечен знаком ✓ и словами «Верный ответ». Страница собрана из тех же "
               "файлов, что и банк заданий программы, поэтому с ним не расходится. Ссылка на "
               "задание по его коду: answers.html#1.001.</p>\n<nav>\n<ol>\n")
               .arg(QString::fromUtf8(kStyle), QString::number(tasks.size()));
    for (int s : sections) {
        // The «r» anchor matches the id given to the section element further down.
        out += QStringLiteral("<li><a href=\"#r%1\">Раздел %1</a>. %2 (%3)%4</li>\n")
                   .arg(QString::number(s), esc(subject(s)), range(tasks, s),
                        basis.absentSections.contains(s)
                            ? QStringLiteral("; основания еще не записаны")
                            : QString());
    }
    out += QStringLiteral("</ol>\n</nav>\n</header>\n<main>\n");

    // 0 stands for no section open yet. Section numbers in a checked bank start at 1, so the first
    // task always opens a section.
    int open = 0;
    for (const BankTask &t : tasks) {
        const int s = t.section();
        const bool hasBasis = !basis.absentSections.contains(s);
        if (s != open) {
            // The previous section is closed before the next opens, which keeps the elements
            // properly nested.
            if (open != 0)
                out += QStringLiteral("</section>\n");
            open = s;
            out += QStringLiteral("<section id=\"r%1\">\n<h2>Раздел %1. %2</h2>\n")
                       .arg(QString::number(s), esc(subject(s)));
            if (!hasBasis)
                out += QStringLiteral("<p class=\"note\">Основания к заданиям этого раздела еще "
                                      "не записаны, поэтому у заданий ниже их нет.</p>\n");
        }
        task(out, t, basis, hasBasis);
    }
    if (open != 0)
        out += QStringLiteral("</section>\n");
    out += QStringLiteral(
        "</main>\n<footer>\n<p>Тексты заданий, их основания и эта страница: © 2026 "
        "разработчики trenazher-nedvizhimost, на условиях лицензии Creative Commons "
        "«Attribution-ShareAlike 4.0 International» (CC BY-SA 4.0), "
        "<a href=\"https://creativecommons.org/licenses/by-sa/4.0/\">"
        "https://creativecommons.org/licenses/by-sa/4.0/</a>. Основания указаны по "
        "законодательству на время составления заданий: перед экзаменом сверяйтесь с "
        "действующей редакцией.</p>\n</footer>\n</body>\n</html>\n");
    // UTF-8 matches the charset declared in the page head.
    return out.toUtf8();
}
