/*
 * Resolves named references that an XML stream reader meets without a declaration, using a fixed
 * table of names sorted in byte order. resolveUndeclaredEntity converts the name to Latin-1,
 * binary-searches the table with strcmp, and accepts the entry only after an exact comparison with
 * the original name. A found character comes back as itself unless it is an XML markup character,
 * which comes back as one of XML's predefined references. An unknown name yields U+FFFD instead of
 * an error. entityCount reports the table size.
 */
#include "xmlstreamentityresolver.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// One table entry: a reference name and the single UTF-16 code unit it stands for.
struct Entity
{
    // A NUL-terminated name compared with strcmp. The table must stay sorted by this byte order,
    // with upper case before lower case ("Zeta" before "aacute"), or lower_bound will miss
    // entries.
    const char *name;
    // One code unit only, so every value must lie in the Basic Multilingual Plane and becomes
    // exactly one QChar.
    char16_t value;
};

// The named character references of HTML 4.01 (Latin-1, symbols, special characters) and a few
// upper-case and other forms that data files use, sorted by name in byte order for binary search.
constexpr Entity entities[] = {
    { "AElig", 0x00C6 },   { "AMP", 0x0026 },     { "Aacute", 0x00C1 },  { "Acirc", 0x00C2 },
    { "Agrave", 0x00C0 },  { "Alpha", 0x0391 },   { "Aring", 0x00C5 },   { "Atilde", 0x00C3 },
    { "Auml", 0x00C4 },    { "Beta", 0x0392 },    { "Ccedil", 0x00C7 },  { "Chi", 0x03A7 },
    { "Dagger", 0x2021 },  { "Delta", 0x0394 },   { "ETH", 0x00D0 },     { "Eacute", 0x00C9 },
    { "Ecirc", 0x00CA },   { "Egrave", 0x00C8 },  { "Epsilon", 0x0395 }, { "Eta", 0x0397 },
    { "Euml", 0x00CB },    { "GT", 0x003E },      { "Gamma", 0x0393 },   { "Iacute", 0x00CD },
    { "Icirc", 0x00CE },   { "Igrave", 0x00CC },  { "Iota", 0x0399 },    { "Iuml", 0x00CF },
    { "Kappa", 0x039A },   { "LT", 0x003C },      { "Lambda", 0x039B },  { "Mu", 0x039C },
    { "Ntilde", 0x00D1 },  { "Nu", 0x039D },      { "OElig", 0x0152 },   { "Oacute", 0x00D3 },
    { "Ocirc", 0x00D4 },   { "Ograve", 0x00D2 },  { "Omega", 0x03A9 },   { "Omicron", 0x039F },
    { "Oslash", 0x00D8 },  { "Otilde", 0x00D5 },  { "Ouml", 0x00D6 },    { "Phi", 0x03A6 },
    { "Pi", 0x03A0 },      { "Prime", 0x2033 },   { "Psi", 0x03A8 },     { "QUOT", 0x0022 },
    { "Rho", 0x03A1 },     { "Scaron", 0x0160 },  { "Sigma", 0x03A3 },   { "THORN", 0x00DE },
    { "Tau", 0x03A4 },     { "Theta", 0x0398 },   { "Uacute", 0x00DA },  { "Ucirc", 0x00DB },
    { "Ugrave", 0x00D9 },  { "Upsilon", 0x03A5 }, { "Uuml", 0x00DC },    { "Xi", 0x039E },
    { "Yacute", 0x00DD },  { "Yuml", 0x0178 },    { "Zeta", 0x0396 },    { "aacute", 0x00E1 },
    { "acirc", 0x00E2 },   { "acute", 0x00B4 },   { "aelig", 0x00E6 },   { "agrave", 0x00E0 },
    { "alefsym", 0x2135 }, { "alpha", 0x03B1 },   { "amp", 0x0026 },     { "and", 0x2227 },
    { "ang", 0x2220 },     { "apos", 0x0027 },    { "aring", 0x00E5 },   { "asymp", 0x2248 },
    { "atilde", 0x00E3 },  { "auml", 0x00E4 },    { "bdquo", 0x201E },   { "beta", 0x03B2 },
    { "brvbar", 0x00A6 },  { "bull", 0x2022 },    { "cap", 0x2229 },     { "ccedil", 0x00E7 },
    { "cedil", 0x00B8 },   { "cent", 0x00A2 },    { "chi", 0x03C7 },     { "circ", 0x02C6 },
    { "clubs", 0x2663 },   { "cong", 0x2245 },    { "copy", 0x00A9 },    { "crarr", 0x21B5 },
    { "cup", 0x222A },     { "curren", 0x00A4 },  { "dArr", 0x21D3 },    { "dagger", 0x2020 },
    { "darr", 0x2193 },    { "deg", 0x00B0 },     { "delta", 0x03B4 },   { "diams", 0x2666 },
    { "divide", 0x00F7 },  { "eacute", 0x00E9 },  { "ecirc", 0x00EA },   { "egrave", 0x00E8 },
    { "empty", 0x2205 },   { "emsp", 0x2003 },    { "ensp", 0x2002 },    { "epsilon", 0x03B5 },
    { "equiv", 0x2261 },   { "eta", 0x03B7 },     { "eth", 0x00F0 },     { "euml", 0x00EB },
    { "euro", 0x20AC },    { "exist", 0x2203 },   { "fnof", 0x0192 },    { "forall", 0x2200 },
    { "frac12", 0x00BD },  { "frac14", 0x00BC },  { "frac34", 0x00BE },  { "frasl", 0x2044 },
    { "gamma", 0x03B3 },   { "ge", 0x2265 },      { "gt", 0x003E },      { "hArr", 0x21D4 },
    { "harr", 0x2194 },    { "hearts", 0x2665 },  { "hellip", 0x2026 },  { "iacute", 0x00ED },
    { "icirc", 0x00EE },   { "iexcl", 0x00A1 },   { "igrave", 0x00EC },  { "image", 0x2111 },
    { "infin", 0x221E },   { "int", 0x222B },     { "iota", 0x03B9 },    { "iquest", 0x00BF },
    { "isin", 0x2208 },    { "iuml", 0x00EF },    { "kappa", 0x03BA },   { "lArr", 0x21D0 },
    { "lambda", 0x03BB },  { "lang", 0x2329 },    { "laquo", 0x00AB },   { "larr", 0x2190 },
    { "lceil", 0x2308 },   { "ldquo", 0x201C },   { "le", 0x2264 },      { "lfloor", 0x230A },
    { "lowast", 0x2217 },  { "loz", 0x25CA },     { "lrm", 0x200E },     { "lsaquo", 0x2039 },
    { "lsquo", 0x2018 },   { "lt", 0x003C },      { "macr", 0x00AF },    { "mdash", 0x2014 },
    { "micro", 0x00B5 },   { "middot", 0x00B7 },  { "minus", 0x2212 },   { "mu", 0x03BC },
    { "nabla", 0x2207 },   { "nbsp", 0x00A0 },    { "ndash", 0x2013 },   { "ne", 0x2260 },
    { "ni", 0x220B },      { "not", 0x00AC },     { "notin", 0x2209 },   { "nsub", 0x2284 },
    { "ntilde", 0x00F1 },  { "nu", 0x03BD },      { "oacute", 0x00F3 },  { "ocirc", 0x00F4 },
    { "oelig", 0x0153 },   { "ograve", 0x00F2 },  { "oline", 0x203E },   { "omega", 0x03C9 },
    { "omicron", 0x03BF }, { "oplus", 0x2295 },   { "or", 0x2228 },      { "ordf", 0x00AA },
    { "ordm", 0x00BA },    { "oslash", 0x00F8 },  { "otilde", 0x00F5 },  { "otimes", 0x2297 },
    { "ouml", 0x00F6 },    { "para", 0x00B6 },    { "part", 0x2202 },    { "percnt", 0x0025 },
    { "permil", 0x2030 },  { "perp", 0x22A5 },    { "phi", 0x03C6 },     { "pi", 0x03C0 },
    { "piv", 0x03D6 },     { "plusmn", 0x00B1 },  { "pound", 0x00A3 },   { "prime", 0x2032 },
    { "prod", 0x220F },    { "prop", 0x221D },    { "psi", 0x03C8 },     { "quot", 0x0022 },
    { "rArr", 0x21D2 },    { "radic", 0x221A },   { "rang", 0x232A },    { "raquo", 0x00BB },
    { "rarr", 0x2192 },    { "rceil", 0x2309 },   { "rdquo", 0x201D },   { "real", 0x211C },
    { "reg", 0x00AE },     { "rfloor", 0x230B },  { "rho", 0x03C1 },     { "rlm", 0x200F },
    { "rsaquo", 0x203A },  { "rsquo", 0x2019 },   { "sbquo", 0x201A },   { "scaron", 0x0161 },
    { "sdot", 0x22C5 },    { "sect", 0x00A7 },    { "shy", 0x00AD },     { "sigma", 0x03C3 },
    { "sigmaf", 0x03C2 },  { "sim", 0x223C },     { "spades", 0x2660 },  { "sub", 0x2282 },
    { "sube", 0x2286 },    { "sum", 0x2211 },     { "sup", 0x2283 },     { "sup1", 0x00B9 },
    { "sup2", 0x00B2 },    { "sup3", 0x00B3 },    { "supe", 0x2287 },    { "szlig", 0x00DF },
    { "tau", 0x03C4 },     { "there4", 0x2234 },  { "theta", 0x03B8 },   { "thetasym", 0x03D1 },
    { "thinsp", 0x2009 },  { "thorn", 0x00FE },   { "tilde", 0x02DC },   { "times", 0x00D7 },
    { "trade", 0x2122 },   { "uArr", 0x21D1 },    { "uacute", 0x00FA },  { "uarr", 0x2191 },
    { "ucirc", 0x00FB },   { "ugrave", 0x00F9 },  { "uml", 0x00A8 },     { "upsih", 0x03D2 },
    { "upsilon", 0x03C5 }, { "uuml", 0x00FC },    { "weierp", 0x2118 },  { "xi", 0x03BE },
    { "yacute", 0x00FD },  { "yen", 0x00A5 },     { "yuml", 0x00FF },    { "zeta", 0x03B6 },
    { "zwj", 0x200D },     { "zwnj", 0x200C },
};

} // namespace

// The lookup is case-sensitive, so "AMP" and "amp" are separate entries that each need their own
// row in the table.
QString XmlStreamEntityResolver::resolveUndeclaredEntity(const QString &name)
{
    // toLatin1 turns a character outside Latin-1 into '?'. The lossy key only steers the search;
    // the final test compares the original QString, so such a name can never match by accident and
    // falls through to the unknown case.
    const QByteArray key = name.toLatin1();
    // The comparator takes the table entry on the left and the C string on the right, the argument
    // order std::lower_bound uses when it calls it.
    const auto less = [](const Entity &entity, const char *text) {
        return std::strcmp(entity.name, text) < 0;
    };
    // Finds the first entry whose name is not less than the key, in logarithmic time. For "amp" it
    // stops exactly at "amp"; for "am" it also stops at "amp", because no name lies between them.
    const auto it =
        std::lower_bound(std::begin(entities), std::end(entities), key.constData(), less);
    // lower_bound only gives a position. This equality test turns a near miss such as "am", or a
    // name sorting after "zwnj" (where the iterator is the end), into the unknown case.
    if (it != std::end(entities) && name == QLatin1String(it->name)) {
        // The reader parses the returned text again, where a markup character would start a tag
        // or a reference, or end an attribute value: those come back as XML's own references.
        switch (it->value) {
        // The switch tests the stored value, not the name, so "AMP" and "amp" both return "&amp;",
        // and "QUOT" and "quot" both reach the quote branch.
        case u'&':
            return QStringLiteral("&amp;");
        case u'<':
            return QStringLiteral("&lt;");
        case u'>':
            return QStringLiteral("&gt;");
        case u'"':
            return QStringLiteral("&quot;");
        case u'\'':
            return QStringLiteral("&apos;");
        default:
            // Any other character is returned as a one-character string built from the stored code
            // unit.
            return QString(QChar(it->value));
        }
    }
    // An unknown name must not make the file unreadable. U+0000 would (the reader refuses it
    // wherever it appears), so the name stands as the replacement character U+FFFD, the usual
    // mark of a character that could not be decoded.
    return QString(QChar(QChar::ReplacementCharacter));
}

// Reports how many entries the table holds; the count is fixed at compile time by the array's
// initializer.
int XmlStreamEntityResolver::entityCount()
{
    return int(std::size(entities));
}
