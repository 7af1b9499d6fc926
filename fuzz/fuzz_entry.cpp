// Fuzzes what the entry box feeds the program: StrToInt on any UTF-16 text, checked against the
// conversion's own rules, and the task code that go-to forms from the value.
#include "converterror.h"
#include "quizengine.h"
#include "strtoint.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The decimal rules on their own, kept deliberately plain: blanks, a sign, ASCII digits, the
// 32-bit range. Returns nothing for any text that is not such a decimal.
std::optional<qint64> referenceDecimal(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 2147483648LL)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return value;
}

bool looksHexadecimal(const QString &text)
{
    const QString t = QString(text).remove(QRegularExpression(QStringLiteral("^ *[+-]?")));
    return t.startsWith(u'$') || t.startsWith(u'x') || t.startsWith(u'X') ||
           t.startsWith(QStringLiteral("0x")) || t.startsWith(QStringLiteral("0X"));
}

// The code of the task with global number n, from the section sizes 386, 875, 245 and 51.
QString codeOfTask(qint32 n)
{
    int section = 1, first = 1;
    for (int size : {386, 875, 245}) {
        if (n < first + size)
            break;
        first += size;
        ++section;
    }
    return QStringLiteral("%1.%2").arg(section).arg(n - first + 1, 3, 10, QLatin1Char('0'));
}

[[noreturn]] void fail(const char *what, const QString &text)
{
    fprintf(stderr, "%s for text '%s'\n", what, qPrintable(text));
    abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);

    std::optional<qint32> value;
    try {
        value = StrToInt(text);
    } catch (const ConvertError &e) {
        if (e.message() != u'\'' + text + QStringLiteral("' is not a valid integer value"))
            fail("wrong error text", text);
    }

    const std::optional<qint64> decimal = referenceDecimal(text);
    if (!looksHexadecimal(text) && decimal.has_value() != value.has_value())
        fail(value ? "accepted a text the decimal rules refuse" : "refused a valid decimal", text);
    if (decimal && value && *decimal != *value)
        fail("a decimal read wrong", text);
    if (!value)
        return 0;
    if (StrToInt(IntToStr(*value)) != *value)
        fail("IntToStr does not read back", text);

    // Go-to: every number of a task forms that task's code, and no other number forms one.
    const QString code = QuizEngine::taskCodeFor(*value);
    if (*value >= 1 && *value <= 1557) {
        if (code != codeOfTask(*value))
            fail("wrong task code", text);
    } else {
        static const QRegularExpression taskCode(QStringLiteral("^[1-4]\\.[0-9]{3}$"));
        const QRegularExpressionMatch m = taskCode.match(code);
        if (m.hasMatch()) {
            const int section = code[0].digitValue();
            const int ordinal = code.mid(2).toInt();
            const int sizes[] = {0, 386, 875, 245, 51};
            if (ordinal >= 1 && ordinal <= sizes[section])
                fail("a number outside the bank forms a task's code", text);
        }
    }
    return 0;
}
