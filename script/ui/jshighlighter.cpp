/*
 * Colours JavaScript one block at a time with a hand-written scanner. highlightBlock walks the
 * text once through the ScanState states, colouring numbers, names, strings, comments, regular
 * expressions and operators from the per-role colour map. It then lays the marked text over those
 * colours and stores the block's brace offsets in its JSBlockData, where folding and brace
 * matching read them. Only an unfinished block comment is passed to the next block, through the
 * block state. setColor, setKeywords and mark each colour the whole document again; setColors does
 * so at most once.
 */
#include "script/ui/jshighlighter.h"

#include "script/ui/editorcolor.h"
#include "script/ui/jsblockdata.h"

namespace {

// The ASCII control-whitespace range, a plain space and two further code points are tested
// directly; Qt's Unicode test covers the rest.
bool isSpace(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x09 && u <= 0x0d) || u == 0x20 || u == 0x85 || u == 0xa0 || c.isSpace();
}

// Below 0x80 only '0'..'9' count. Above it, any character in the decimal-digit category counts, so
// other scripts' digits also start or continue a number.
bool isDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80)
        return u >= '0' && u <= '9';
    return !isSpace(c) && c.category() == QChar::Number_DecimalDigit;
}

// As in isDigit, ASCII takes a fast path where only A..Z and a..z count, and Qt's letter test
// handles the rest. '_' is not a letter here; the scanner allows it separately.
bool isLetter(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80)
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    return !isSpace(c) && !isDigit(c) && c.isLetter();
}

// Whether the character at i is escaped, i.e. preceded by an odd run of backslashes.
bool isEscaped(const QString &text, int i)
{
    // Counts the backslashes to the left of i. A quote after two backslashes gives a count of 2,
    // which is even, so the quote closes the string; after three it stays inside.
    int backslashes = 0;
    while (i - 1 - backslashes >= 0 && text.at(i - 1 - backslashes) == QLatin1Char('\\'))
        ++backslashes;
    return backslashes % 2 == 1;
}

// Word lists, kept compact.
// clang-format off
const char *const builtKeywords[] = {
    "break", "case", "catch", "continue", "default", "delete", "do", "else", "finally",
    "for", "function", "if", "in", "instanceof", "new", "return", "switch", "this",
    "throw", "try", "typeof", "var", "void", "while", "with", "true", "false", "null"};

// Names coloured with the BuiltIn role when they are not keywords. Repeated entries such as "eval"
// and "length" collapse into one entry in the set.
const char *const builtIns[] = {
    "Object", "prototype", "create", "defineProperty", "defineProperties",
    "getOwnPropertyDescriptor", "keys", "getOwnPropertyNames", "constructor", "__parent__",
    "__proto__", "__defineGetter__", "__defineSetter__", "eval", "hasOwnProperty",
    "isPrototypeOf", "__lookupGetter__", "__lookupSetter__", "__noSuchMethod__",
    "propertyIsEnumerable", "toSource", "toLocaleString", "toString", "unwatch", "valueOf",
    "watch", "Function", "arguments", "arity", "caller", "constructor", "length", "name",
    "apply", "bind", "call", "String", "fromCharCode", "charAt", "charCodeAt", "concat",
    "indexOf", "lastIndexOf", "localCompare", "match", "quote", "replace", "search", "slice",
    "split", "substr", "substring", "toLocaleLowerCase", "toLocaleUpperCase", "toLowerCase",
    "toUpperCase", "trim", "trimLeft", "trimRight", "Array", "isArray", "index", "input",
    "pop", "push", "reverse", "shift", "sort", "splice", "unshift", "concat", "join",
    "filter", "forEach", "every", "map", "some", "reduce", "reduceRight", "RegExp", "global",
    "ignoreCase", "lastIndex", "multiline", "source", "exec", "test", "JSON", "parse",
    "stringify", "decodeURI", "decodeURIComponent", "encodeURI", "encodeURIComponent",
    "eval", "isFinite", "isNaN", "parseFloat", "parseInt", "Infinity", "NaN", "undefined",
    "Math", "E", "LN2", "LN10", "LOG2E", "LOG10E", "PI", "SQRT1_2", "SQRT2", "abs", "acos",
    "asin", "atan", "atan2", "ceil", "cos", "exp", "floor", "log", "max", "min", "pow",
    "random", "round", "sin", "sqrt", "tan", "length", "document", "window", "console",
    "navigator", "userAgent"};
// clang-format on

// What the last token before a "/" was: after a name that is not a keyword, a number, ")" or "]"
// the slash divides; elsewhere it opens a regular-expression literal.
enum class LastToken { None, Value, Other };

} // namespace

// Gives each of the nine roles its default colour first, so color() is valid for all of them
// before any setter runs. It then fills the keyword and built-in sets from the lists above.
JSHighlighter::JSHighlighter(QTextDocument *parent)
    : QSyntaxHighlighter(parent)
{
    for (int role :
         { Text, Comment, Number, String, Operator, Identifier, Keyword, BuiltIn, Marker })
        colors[role] = defaultColor(role);
    for (const char *word : builtKeywords)
        keywordSet.insert(QLatin1String(word));
    for (const char *word : builtIns)
        builtInSet.insert(QLatin1String(word));
}

QColor JSHighlighter::defaultColor(int role)
{
    // Each keeps a text's contrast on white and on the editor's pale yellow cursor line.
    switch (role) {
    case Text:
        return QColor(0, 0, 0);
    case Comment:
        return QColor(112, 112, 112);
    case Number:
        return QColor(0, 128, 0);
    case String:
        return QColor(128, 0, 0);
    case Operator:
        return QColor(107, 107, 0);
    case Identifier:
        return QColor(0, 0, 32);
    case Keyword:
        return QColor(0, 0, 128);
    case BuiltIn:
        return QColor(0, 128, 128);
    case Marker:
        return QColor(255, 255, 0);
    default:
        return QColor();
    }
}

void JSHighlighter::setColor(int role, const QColor &color)
{
    colors[role] = color;
    rehighlight();
}

void JSHighlighter::setColors(const QHash<int, QColor> &roleColors)
{
    bool changed = false;
    for (auto it = roleColors.constBegin(); it != roleColors.constEnd(); ++it) {
        // A role not yet in the map compares as an invalid QColor, so giving it a valid colour
        // counts as a change.
        if (colors.value(it.key()) != it.value()) {
            colors[it.key()] = it.value();
            changed = true;
        }
    }
    if (changed)
        rehighlight();
}

void JSHighlighter::setKeywords(const QStringList &keywords)
{
    // Replaces the whole set, built-in keywords included, so a list without "function" stops
    // colouring that word. Duplicates in the list collapse.
    keywordSet = QSet<QString>(keywords.begin(), keywords.end());
    rehighlight();
}

QStringList JSHighlighter::keywords() const
{
    // The order comes from the set's hashing, not from the list that setKeywords was given.
    return QStringList(keywordSet.begin(), keywordSet.end());
}

void JSHighlighter::mark(const QString &str, Qt::CaseSensitivity caseSensitivity)
{
    // An empty str turns marking off, because highlightBlock skips the mark pass when markText is
    // empty.
    markText = str;
    markCaseSensitivity = caseSensitivity;
    rehighlight();
}

void JSHighlighter::highlightBlock(const QString &text)
{
    // Only an open block comment carries over from the previous block. The brace depth is no part
    // of the state: a brace typed on one line would change the state of every line after it, and
    // so colour them all again. Folding and brace matching count depths from the recorded braces.
    int state = previousBlockState() == InComment ? InComment : Start;
    // start stays 0 until the first token, so a comment carried over from the previous block is
    // coloured from the line's first character.
    int start = 0;
    QList<int> braces;
    LastToken last = LastToken::None;

    const int length = text.length();
    int i = 0;
    // The loop runs one step past the end, with ch set to a null character. That extra step lets a
    // number or name that ends the line be closed and coloured.
    while (i <= length) {
        const QChar ch = i < length ? text.at(i) : QChar();
        const QChar next = i + 1 < length ? text.at(i + 1) : QChar();
        switch (state) {
        case Start:
            start = i;
            if (isSpace(ch)) {
                ++i;
            } else if (isDigit(ch)) {
                state = InNumber;
                ++i;
            } else if (isLetter(ch) || ch == QLatin1Char('_')) {
                state = InIdentifier;
                ++i;
            } else if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
                state = InString;
                ++i;
            } else if (ch == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = InComment;
                i += 2;
            } else if (ch == QLatin1Char('/') && next == QLatin1Char('/')) {
                setFormat(i, length - i, colors[Comment]);
                i = length;
            } else if (ch == QLatin1Char('/') && last != LastToken::Value) {
                state = InRegExp;
                ++i;
            } else if (ch == QLatin1Char('(') || ch == QLatin1Char('[') || ch == QLatin1Char('{')
                       || ch == QLatin1Char('}')) {
                // Only curly braces are recorded, as offsets within the block. Parentheses and
                // square brackets get no colour.
                if (ch == QLatin1Char('{') || ch == QLatin1Char('}'))
                    braces.append(i);
                last = LastToken::Other;
                ++i;
            } else if (ch == QLatin1Char(')') || ch == QLatin1Char(']')) {
                last = LastToken::Value;
                ++i;
            } else {
                // Every other character, a dividing slash included, gets the Operator colour one
                // character at a time.
                setFormat(i, 1, colors[Operator]);
                last = LastToken::Other;
                ++i;
            }
            break;
        case InNumber:
            if (isDigit(ch)) {
                ++i;
            } else {
                // The character that ended the number is not consumed: with the state back at
                // Start, the same i is scanned again. Only digit runs are numbers, so in 3.5 the 3
                // and the 5 are two numbers and the dot is an operator.
                setFormat(start, i - start, colors[Number]);
                last = LastToken::Value;
                state = Start;
            }
            break;
        case InIdentifier:
            if (isDigit(ch) || isLetter(ch) || ch == QLatin1Char('_')) {
                ++i;
            } else {
                const QString word = text.mid(start, i - start);
                // Keywords are tested first, so a word in both lists takes the keyword colour. A
                // name that is neither gets no colour of its own but still counts as a value
                // before a slash.
                if (keywordSet.contains(word)) {
                    setFormat(start, i - start, colors[Keyword]);
                    last = LastToken::Other;
                } else {
                    if (builtInSet.contains(word))
                        setFormat(start, i - start, colors[BuiltIn]);
                    last = LastToken::Value;
                }
                state = Start;
            }
            break;
        case InString:
            // Only the quote that opened the string can close it, so a single quote inside double
            // quotes stays in the string. The i < length test keeps the past-end step from reading
            // the text.
            if (i < length && ch == text.at(start) && !isEscaped(text, i)) {
                setFormat(start, i - start + 1, colors[String]);
                last = LastToken::Other;
                state = Start;
            }
            ++i;
            break;
        case InComment:
            if (ch == QLatin1Char('*') && next == QLatin1Char('/')) {
                setFormat(start, i + 2 - start, colors[Comment]);
                state = Start;
                i += 2;
            } else {
                ++i;
            }
            break;
        case InRegExp:
            if (i < length && ch == QLatin1Char('/')
                && (i == 0 || text.at(i - 1) != QLatin1Char('\\'))) {
                setFormat(start, i - start + 1, colors[String]);
                last = LastToken::Other;
                state = Start;
            }
            ++i;
            break;
        default:
            state = Start;
            break;
        }
    }

    // An open block comment is coloured to the end of the line and handed on as InComment. Any
    // other state drops to Start, so an unclosed string or regular expression stays uncoloured and
    // does not reach the next line.
    if (state == InComment)
        setFormat(start, length - start, colors[Comment]);
    else
        state = Start;

    // Marks are laid after the syntax colours and replace them: the Marker colour as background
    // with the Text colour in front. Each search restarts one character after the last hit, so
    // overlapping hits all show; marking "aa" in "aaa" hits at 0 and at 1.
    if (!markText.isEmpty()) {
        QTextCharFormat format;
        format.setBackground(colors[Marker]);
        format.setForeground(colors[Text]);
        int k = text.indexOf(markText, 0, markCaseSensitivity);
        while (k >= 0) {
            setFormat(k, markText.length(), format);
            k = text.indexOf(markText, k + 1, markCaseSensitivity);
        }
    }

    // The user data comes back through its QTextBlockUserData base, and the cast recovers the
    // JSBlockData made on an earlier pass.
    auto *data = dynamic_cast<JSBlockData *>(currentBlockUserData());
    if (!braces.isEmpty()) {
        if (!data) {
            data = new JSBlockData;
            setCurrentBlockUserData(data);
        }
        data->bracePositions = braces;
    } else if (data) {
        data->bracePositions.clear();
    }

    // The state here is only Start or InComment, and the next block reads it through
    // previousBlockState. When the state changes, Qt colours the following block again.
    setCurrentBlockState(state);
}
